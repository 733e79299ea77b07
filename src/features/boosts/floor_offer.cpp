#include "features/boosts/floor_offer.h"

#include "engine/tween/tweens.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/screen/joystick.h"

void FloorOffer::Awake() {
    Area::Awake();
    _markerHeight = ADObjectTransform->LocalPosition().y;
}

void FloorOffer::OnEnable() {
    constexpr float BOB_HEIGHT = 1.4f, BOB_SECONDS = 1;
    if (particleBalloon) particleBalloon->Play();
    Tweens::LocalMove(ADObjectTransform, Tweens::Y, _markerHeight, BOB_SECONDS)
        .From(BOB_HEIGHT)
        .Linear()
        .Yoyo()
        .KillWhenInactive(gameObject);
    _disappearTween = Tweens::After(this, remainTime, [this] { gameObject->SetActive(false); });
    PlaceLabel();
}

void FloorOffer::OnDisable() {
    _disappearTween.Kill();
    Tweens::Kill(ADObjectTransform);
    if (particleBalloon) particleBalloon->Stop();
}

void FloorOffer::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || (!CanReact() && !IsComingBackToHim())) return;
    StopRoutine("TriggerEnter");
    StartRoutine("TriggerEnter", TriggerEnter());
}

void FloorOffer::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    StopRoutine("TriggerEnter");
    ClosePopup();
}

Routine FloorOffer::TriggerEnter() {
    co_await WaitUntil([] { return Stick().IsClear(); });
    if (!CanReact() && !IsComingBackToHim()) co_return;
    co_await WaitUntil(CanReact);
    PauseTween();
    OpenPopup();
}

void FloorOffer::PlaceLabel() {
    const bool isTurned = GameCamera().GetRotationY() == _turnedYaw;
    TR_BoostInfoText->SetLocalPosition(isTurned ? TURNED_OFFSET_POSITION : ROTATION_45_OFFSET_POSITION);
    TR_BoostInfoText->SetEulerAngles(GameCamera().GetRotation());
}
