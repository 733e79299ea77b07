#include "world/zones/area.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/player_move.h"
#include "world/player/screen/joystick.h"

Routine Pace::Wait(float seconds, float (*frameTime)()) {
    while (_elapsed <= seconds) {
        _elapsed += frameTime();
        co_await NextFrame();
    }
    _elapsed -= seconds;
}

bool Area::IsPlayer(const Collider& other) { return other.NameContains("Player"); }

bool Area::CanReact() { return !Game().isLoading && !Game().stageChangeWait && !GameCamera().IsAway(); }

void Area::Awake() {
    if (!thisTransform) thisTransform = transform;
    if (outlineTransform) _initOutlineScale = outlineTransform->LocalScale();
    areaObject = thisTransform->gameObject;
}

void Area::OnEnable() {
    if (!isOutlineTween) return;
    Tweens::Kill(outlineTransform);
    Tweens::Scale(outlineTransform, _initOutlineScale * Vec3(tweenScale, tweenScale, 1), tweenTime)
        .From(_initOutlineScale)
        .Eased(Ease::OutSine)
        .Yoyo()
        .KillWhenInactive(gameObject);
}

Tween Area::UpdateAreaGauge(const Ref<Transform>& gauge, float targetScaleY, float duration) {
    if (!gauge) return {};
    Tweens::Kill(gauge);
    return Tweens::Scale(gauge, Tweens::Y, targetScaleY, duration);
}

void Area::PlayAreaCompletion(const Ref<Transform>& gauge, float targetScaleY, Callback<> onComplete) {
    constexpr float FILL_SECONDS = 0.1f;
    _pendingAreaCompletionTween.Kill();
    if (!gauge) return onComplete();
    UpdateAreaGauge(gauge, targetScaleY, FILL_SECONDS);
    _pendingAreaCompletionTween = Tweens::After(this, FILL_SECONDS, onComplete).KillWhenInactive(gameObject);
}

namespace {

// A player heads onto a mat who walks at its middle, at up to this slant off straight at it, in degrees.
constexpr float ONTO_THE_MAT = 45;

// Where he steers, rather than where he faces yet, since he turns towards the stick as he walks.
bool IsOwnStepOnto(Vec3 middle) {
    if (Stick().IsClear()) return true;
    constexpr float AT_ITS_MIDDLE = 1e-2f;
    const Player& player = CurPlayer();
    const Vec3 steered = WithY(player.playerMove->moveVector, 0);
    const Vec3 heading = glm::length(steered) > AT_ITS_MIDDLE ? steered : WithY(player.transform->Forward(), 0);
    const Vec3 towards = WithY(middle - player.transform->Position(), 0);
    if (glm::length(towards) < AT_ITS_MIDDLE || glm::length(heading) < AT_ITS_MIDDLE) return true;
    return glm::dot(glm::normalize(heading), glm::normalize(towards)) >= std::cos(glm::radians(ONTO_THE_MAT));
}

}  // namespace

bool MatStep::Entered(const Collider& other, Vec3 middle) {
    if (Area::IsPlayer(other)) _pending = true;
    return Stays(other, middle);
}

bool MatStep::Stays(const Collider& other, Vec3 middle) {
    if (!_pending || !Area::IsReactingTo(other) || !IsOwnStepOnto(middle)) return false;
    _pending = false;
    return true;
}

bool MatStep::Left(const Collider& other) {
    if (!Area::IsPlayer(other)) return false;
    _pending = false;
    return true;
}

Routine Area::Charge(Ref<Transform> gauge, float full, int steps, Callback<> onCharged) {
    constexpr float STEP_SECONDS = 0.1f;
    Pace pace;
    for (int step = 1; step <= steps && HoldsPlayer(); ++step) {
        // The player cannot step off while the camera is away, so what the gauge opens waits for it to be back.
        if (!CanReact()) co_await WaitUntil([] { return CanReact(); });
        if (!HoldsPlayer()) break;
        if (step < steps) {
            UpdateAreaGauge(gauge, full * step / steps, STEP_SECONDS);
        } else {
            PlayAreaCompletion(gauge, full, onCharged);
        }
        co_await pace.Wait(STEP_SECONDS, Time::Delta);
    }
}
