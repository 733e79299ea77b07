/*
 * Slides a pair of doors over the screen and away again, or fades a cover in and out. Closing
 * leaves the transition flag set, and the opening that follows clears it when it ends. An opening
 * asked for during a closing is kept and started by the closing's completion. A fade sets the same
 * flag for its own length.
 */
#include "ui/hud/transition_manager.h"

#include <utility>
#include "engine/tween/ui_tweens.h"

namespace {

struct Swing {
    float delay, seconds;
    Vec3 degrees;
};

constexpr float LEAN_SECONDS = 0.25f, LEAN_DEGREES = 12;
// Delays count from the start of the closing, and from the second row on each swing starts as the
// one before ends: 0.5 + 0.1 = 0.6. The times are fixed, so the doors' own time does not stretch
// them.
constexpr Swing WOBBLE[] = {{0, LEAN_SECONDS, {0, 0, LEAN_DEGREES}},
                            {0.5f, 0.1f, {0, 0, -LEAN_DEGREES}},
                            {0.6f, 0.1f, {0, 0, 7}},
                            {0.7f, 0.1f, {0, 0, -3}},
                            {0.8f, 0.1f, {1, 0, 0}},
                            {0.9f, 0.1f, {0, 0, 0}}};

Tween SlideTo(const Ref<RectTransform>& part, float x, float time) {
    return Tweens::Slide(part, Tweens::X, x, time).Unscaled();
}

}  // namespace

void TransitionManager::TransitionClose(float time, bool isEventMap) {
    const Doors& doors = isEventMap ? eventDoors : stageDoors;
    // The left door stands for its pair, since both directions move it together with the others.
    if (Tweens::IsTweening(doors.left)) return;
    _isTransitioning = _isClosing = true;
    for (const auto& part : {doors.left, doors.right, doors.leftIcon, doors.rightIcon})
        part->gameObject->SetActive(true);

    // Each icon stops half its width from zero: a width of 200 gives 100 and -100.
    const float halfIcon = doors.leftIcon->Size().x / 2;
    SlideTo(doors.right, 0, time);
    SlideTo(doors.leftIcon, halfIcon, time);
    SlideTo(doors.rightIcon, -halfIcon, time);
    SlideTo(doors.left, 0, time).OnComplete(this, [this, isEventMap] {
        // Cleared first, or TransitionOpen would only store the request again. The exchange
        // empties the request, so that it is not replayed after a later closing.
        _isClosing = false;
        if (const auto openTime = std::exchange(_pendingOpenTime, std::nullopt)) TransitionOpen(*openTime, isEventMap);
    });
    for (const Swing& swing : WOBBLE)
        Tweens::LocalRotate(doors.rightDeco, swing.degrees, swing.seconds).Delay(swing.delay).Unscaled();
}

void TransitionManager::TransitionOpen(float time, bool isEventMap) {
    if (_isClosing) {
        // A later request replaces an earlier one, so the last time given counts.
        _pendingOpenTime = time;
        return;
    }
    // The doors that are shut are the ones to open, whichever the caller names.
    const Doors& named = isEventMap ? eventDoors : stageDoors;
    const Doors& other = isEventMap ? stageDoors : eventDoors;
    // The other pair is taken only when it is active and the named one is not. With both or
    // neither active, the name decides.
    const Doors& doors = other.left->gameObject->ActiveSelf() && !named.left->gameObject->ActiveSelf() ? other : named;
    if (Tweens::IsTweening(doors.left)) return;
    _isTransitioning = true;

    SlideTo(doors.right, OPEN_X, time);
    SlideTo(doors.leftIcon, -OPEN_X, time);
    SlideTo(doors.rightIcon, OPEN_X, time);
    // The reference is to a member of this manager, not to a local, so it still holds when the
    // slide ends.
    SlideTo(doors.left, -OPEN_X, time).OnComplete(this, [this, &doors] {
        for (const auto& part : {doors.left, doors.right, doors.leftIcon, doors.rightIcon})
            part->gameObject->SetActive(false);
        _isTransitioning = false;
    });
    Tweens::LocalRotate(doors.rightDeco, Vec3(0, 0, -LEAN_DEGREES), LEAN_SECONDS).Unscaled();
}

void TransitionManager::Fade(bool covering, float time) {
    if (Tweens::IsTweening(fadeCanvasGroup)) return;
    // Touches stop as soon as covering begins. On the way out they stay blocked until FadeOn's
    // completion.
    if (covering) fadeCanvasGroup->blocksRaycasts = true;
    fadeCanvasGroup->alpha = covering ? 0 : 1;
    FadeOn(covering, time);
}

void TransitionManager::ClearFade(float time) {
    Tweens::Kill(fadeCanvasGroup);
    // The time shrinks with the cover that is left, which keeps the speed: at alpha 0.4, a time of
    // 0.5 becomes 0.2 seconds.
    FadeOn(false, time * fadeCanvasGroup->alpha);
}

void TransitionManager::FadeOn(bool covering, float time) {
    _isTransitioning = true;
    Tweens::Fade(fadeCanvasGroup, covering ? 1 : 0, time).Unscaled().OnComplete(this, [this, covering] {
        fadeCanvasGroup->blocksRaycasts = covering;
        _isTransitioning = false;
    });
}
