#include "features/boosts/floor_offer.h"

#include "engine/core/time.h"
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
    _shownAt = Time::FrameCount();
    PlaceLabel();
}

void FloorOffer::OnDisable() {
    _disappearTween.Kill();
    Tweens::Kill(ADObjectTransform);
    if (particleBalloon) particleBalloon->Stop();
}

void FloorOffer::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !MayAnswer()) return;
    // Met as it shows, it came up under him rather than was walked up to.
    const bool isUnderHim = Time::FrameCount() - _shownAt <= 1;
    StopRoutine("TriggerEnter");
    StartRoutine("TriggerEnter", TriggerEnter(isUnderHim));
}

// One that he walks on from closes as he steps off (`MatStep::Answered`).
void FloorOffer::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    StopRoutine("TriggerEnter");
    ClosePopup();
}

// One that came up where he stands waits for him to step: he has not asked for it, and its popup would come by itself,
// as the next screen after whatever he closes. It opens for one who stops on it, and not for one who stops on his way
// across it, at its far rim; he may step back onto it.
Routine FloorOffer::TriggerEnter(bool awaitsAStep) {
    if (awaitsAStep) co_await WaitUntil([] { return !Stick().IsClear(); });
    co_await WaitUntil([this] { return HasLetGo() && HasStoppedOn(transform->Position(), Radius()); });
    if (!MayAnswer()) co_return;
    co_await WaitUntil(CanReact);
    PauseTween();
    OpenPopup();
    MatStep::Answered(gameObject->Name());
}

void FloorOffer::PlaceLabel() { PlaceLabelFor(GameCamera().GetRotationY(), GameCamera().GetRotation()); }

void FloorOffer::PlaceLabelFor(int cameraYaw, Vec3 cameraAngles) {
    TR_BoostInfoText->SetLocalPosition(cameraYaw == _turnedYaw ? TURNED_OFFSET_POSITION : ROTATION_45_OFFSET_POSITION);
    TR_BoostInfoText->SetEulerAngles(cameraAngles);
}
