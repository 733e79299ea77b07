/*
 * Gates popups on the state of the game and animates their opening. ShowEnable answers at once,
 * while ShowEnableWait suspends until the way is clear; both look at the restore, transitions and
 * the camera's focus. The fade and the growth share one per-frame loop.
 */
#include "framework/gameplay/popup_helper.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "features/shop/entitlements.h"
#include "game/game_manager.h"
#include "ui/hud/transition_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"

namespace Common::Helper {
namespace {

bool IsRestored() { return Singletons::gameManager() && Game().Purchases().isEndRestore; }

bool IsTransitioning() { return Singletons::transitionManager() && Singletons::transitionManager()->IsTransitioning(); }

// Hands `show` the share of the time that has passed, in each frame until it is over.
template <class Show>
Routine During(float duration, Show show) {
    // The share starts at 0 and stays below 1: with 0.25 s and frames of 0.1 s it is 0, 0.4 and
    // 0.8. A duration of 0 skips the loop, and the division with it.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        show(elapsed / duration);
        co_await NextFrame();
    }
}

}  // namespace

bool ShowEnable(bool forceOpen, bool isTutorial) {
    if (!IsRestored() || CafeOpening::IsPlaying() || IsTransitioning()) return false;
    return forceOpen || isTutorial || GameCamera().EnableFocus();
}

Routine ShowEnableWait() {
    if (!IsRestored()) {
        co_await WaitUntil(IsRestored);
        // The extra second applies only when the restore was still pending.
        co_await WaitForSeconds(1);
    }
    // Existence is tested first, so the camera is not asked for its focus before there is one.
    co_await WaitWhile([] { return !Singletons::followCamera() || IsTransitioning() || !GameCamera().EnableFocus(); });
}

bool IsPassing() {
    if (IsTransitioning()) return true;
    const Ref<FollowCamera> camera = Singletons::followCamera();
    return camera && (camera->IsLerp() || camera->IsFocusing());
}

Routine ShowPopup(Ref<CanvasGroup> group, Ref<Transform> contents, Curve curve) {
    constexpr float FADE_SECONDS = 0.15f, GROW_SECONDS = 0.25f;
    // The contents keep their present scale until the fade is over, then start growing from zero.
    if (group) co_await Co_ChangeCanvasAlpha(group, 0, 1, FADE_SECONDS);
    co_await Co_ChangeScale(contents, curve, Vec::ZERO, Vec::ONE, GROW_SECONDS);
}

Routine Co_ChangeCanvasAlpha(Ref<CanvasGroup> group, float begin, float end, float duration) {
    co_await During(duration, [&](float time) { group->alpha = Lerp(begin, end, time); });
    // The loop ends short of 1, so the exact end value is set here, also for a duration of 0.
    group->alpha = end;
}

Routine Co_ChangeScale(Ref<Transform> target, Curve curve, Vec3 begin, Vec3 end, float duration) {
    // The lambda can refer to the parameters, as they live in this coroutine's frame while it
    // awaits the loop.
    co_await During(duration, [&](float time) { target->SetLocalScale(Lerp(begin, end, curve.Evaluate(time))); });
    target->SetLocalScale(end);
}

bool IsPointerOverUIObject() { return IsPointerOverUIObject(Input::PointerPosition()); }

bool IsPointerOverUIObject(Vec2 screenPoint) { return EventSystem::IsOverInterface(screenPoint); }

}  // namespace Common::Helper
