/*
 * Holds what floor zones share: whether the player may set one off, the step onto a mat, and the
 * gauge that fills under him. Entering a mat is remembered in `_pending`, which the first call of
 * Entered or Stays that finds him able to act, with the stick let go, uses up. Charge fills a
 * gauge step by step and hands the last step to PlayAreaCompletion, which calls back once the fill
 * is over.
 */
#include "world/zones/area.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "ui/hud/player_attention.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"

// The time past `seconds` stays in `_elapsed` for the next call. With 0.1 seconds and a frame of
// 0.25, the first call leaves 0.15, so the second returns without waiting for a frame and leaves
// 0.05.
Routine Pace::Wait(float seconds, float (*frameTime)()) {
    while (_elapsed <= seconds) {
        _elapsed += frameTime();
        co_await NextFrame();
    }
    _elapsed -= seconds;
}

bool Area::IsPlayer(const Collider& other) { return other.NameContains("Player"); }

bool Area::CanReact() { return !Game().isLoading && !Game().stageChangeWait && !GameCamera().IsAway(); }

bool Area::HasLetGo() { return Stick().IsClear() && !Input::PointerHeld(); }

bool Area::HasStoppedOn(Vec3 middle, float radius) {
    // Off straight at its middle, in degrees, at which he still faces onto it.
    constexpr float FACING_ONTO_DEGREES = 45;
    const Transform& chef = *CurPlayer().transform;
    const Vec3 towards = WithY(middle - chef.Position(), 0);
    if (glm::length(towards) <= radius) return true;
    // Height is dropped on both sides, so only the turn on the floor counts. The cosine of 45
    // degrees is about 0.71: facing 30 degrees off passes with 0.87, 60 degrees off fails with
    // 0.5.
    return glm::dot(Normalized(towards), Normalized(WithY(chef.Forward(), 0))) >=
           std::cos(glm::radians(FACING_ONTO_DEGREES));
}

bool Area::IsComingBackToHim() { return GameCamera().IsAway() && !GameCamera().HoldsThePlayer(); }

void Area::Awake() {
    if (!thisTransform) thisTransform = transform;
    if (outlineTransform) _initOutlineScale = outlineTransform->LocalScale();
    areaObject = thisTransform->gameObject;
}

void Area::OnEnable() {
    if (!isOutlineTween) return;
    // The old pulse ends first and the new one starts from the scale kept in Awake, so showing the
    // zone again does not make its outline grow.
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
    // A second call before the fill is over replaces the first, so one callback is left to come.
    _pendingAreaCompletionTween.Kill();
    if (!gauge) return onComplete();
    UpdateAreaGauge(gauge, targetScaleY, FILL_SECONDS);
    _pendingAreaCompletionTween = Tweens::After(this, FILL_SECONDS, onComplete).KillWhenInactive(gameObject);
}

bool MatStep::Entered(const Collider& other) {
    if (Area::IsPlayer(other)) _pending = true;
    return Stays(other);
}

// Only once he lets go of the stick there: one who walks over a mat on his way, as off the office beside it, has its
// screen come up under his thumb and take the rest of his walk.
bool MatStep::Stays(const Collider& other) {
    if (!_pending || !Area::IsReactingTo(other) || !Area::HasLetGo()) return false;
    _pending = false;
    return true;
}

void MatStep::Answered(std::string_view what) { PlayerAttention::AnswersHisStep(what); }

Routine MatStep::GoesOnceSteeredThrough(bool (*isOpen)(), Callback<> close) {
    const auto isAnswered = [] { return !PlayerAttention::LetsKeysThroughToTheStick(); };
    // What the step opens may come up later than this starts. Without this wait, the next one
    // would take it for closed already and end the routine.
    co_await WaitUntil([=] { return isOpen() || isAnswered(); });
    co_await WaitUntil([=] { return !isOpen() || isAnswered() || PlayerAttention::IsSteeringThrough(); });
    if (isOpen() && PlayerAttention::IsSteeringThrough()) close();
}

Routine MatStep::GoesOnceWalkedOn(bool (*isOpen)(), Callback<> close) {
    const Vec3 from = CurPlayer().transform->Position();
    co_await WaitUntil([=] { return !isOpen() || Distance(CurPlayer().transform->Position(), from) > WALKED_ON; });
    if (isOpen()) close();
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
        // Asked again because the wait may have lasted many frames, and the zone may have lost him
        // meanwhile.
        if (!HoldsPlayer()) break;
        // With `full` at 1 and five steps, the targets are 0.2, 0.4, 0.6 and 0.8, and the fifth
        // step completes the gauge.
        if (step < steps) {
            UpdateAreaGauge(gauge, full * step / steps, STEP_SECONDS);
        } else {
            PlayAreaCompletion(gauge, full, onCharged);
        }
        co_await pace.Wait(STEP_SECONDS, Time::Delta);
    }
}
