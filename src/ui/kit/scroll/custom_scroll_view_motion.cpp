/*
 * Moves the content and reacts when it moves. Offset and SetOffset turn both scroll directions
 * into one number that grows towards the end of the data, and scrolling and snapping work in it. A
 * finished drag starts SnapAfterDrag, which picks the item nearest the middle and has
 * ScrollToIndex glide there. _pendingSnap holds the wait after the drag and _animation the glide,
 * and StopSnapAnimation ends both.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/scroll_rect.h"
#include "ui/kit/scroll/custom_scroll_view.h"

namespace {

// A faster scroll takes over from a snap.
constexpr float SNAP_BREAKING_SPEED = 5;
constexpr float LOOP_EXPAND_THRESHOLD = 0.9f, LOOP_SHRINK_THRESHOLD = 0.5f;
constexpr int LOOP_MULTIPLIER_STEP = 2;

}  // namespace

void CustomScrollView::ScrollToIndex(int index, bool animated) {
    if (!_isInitialized || _itemTypes.empty()) return;
    const int last = TotalItemCount() * (enableDynamicContentExpansion ? _loopContentMultiplier : 1) - 1;
    // Puts the item's centre in the middle of the container. With a 600 viewport, items of 100 and
    // spacing 10, item 2 of a list has its centre at 520, which gives offset 220.
    const float offset = std::max(_layout.CalculateItemPosition(Clamp(index, 0, last)).y - ContainerLength() / 2, 0.f);
    // _pendingSnap is left running, because SnapAfterDrag calls this method from inside it.
    _animation.Stop();
    if (animated)
        _animation = StartRoutine(Glide(offset));
    else
        SetOffset(offset);
}

void CustomScrollView::ScrollReset() { content->SetAnchoredPosition(Vec2(0)); }

void CustomScrollView::StopSnapAnimation() {
    _animation.Stop();
    _pendingSnap.Stop();
}

bool CustomScrollView::CheckAndWrapContentPosition() {
    const float length = _layout.CalculateTotalContentSize().y;
    if (length <= 0 || std::abs(Offset()) <= length) return false;
    // Goes back by one length a call, keeping the sign: with length 1000, 1200 becomes 200 and
    // -1200 becomes -200.
    SetOffset(Offset() - std::copysign(length, Offset()));
    return true;
}

float CustomScrollView::Offset() const { return IsVertical() ? ScrollPosition().y : -ScrollPosition().x; }

void CustomScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition(IsVertical() ? Vec2(ScrollPosition().x, offset) : Vec2(-offset, ScrollPosition().y));
}

float CustomScrollView::ContainerLength() const { return ConvertNormalizedSize(RectOf(scrollRect)->Size()).y; }

void CustomScrollView::OnScrollValueChanged() {
    if (Length(scrollRect->velocity) > SNAP_BREAKING_SPEED) _animation.Stop();
    if (!std::exchange(_isScrolling, true)) OnScrollStarted.Raise();
    // Runs first, since a new multiplier changes the layout that the visible items are chosen
    // from.
    if (enableDynamicContentExpansion) CheckAndExpandLoopContent();
    RefreshVisibleItems();
    ApplyFocusScaling();
}

void CustomScrollView::OnEndDrag() {
    if (!enableSnap || _itemTypes.empty()) return;
    scrollRect->StopMovement();
    _pendingSnap.Stop();
    _pendingSnap = StartRoutine(SnapAfterDrag());
}

void CustomScrollView::CheckAndExpandLoopContent() {
    const float length = ConvertNormalizedSize(content->Size()).y;
    const float ratio = length > 0 ? (Offset() + ContainerLength()) / length : 0;
    const bool forward = Offset() > std::exchange(_lastScrollPosition, Offset());
    // With content 3000 and container 600, offset 2150 on the way forward gives 2750 / 3000 = 0.92
    // and adds two cycles. Standing still counts as not forward.
    if (forward && ratio > LOOP_EXPAND_THRESHOLD)
        _loopContentMultiplier += LOOP_MULTIPLIER_STEP;
    else if (!forward && ratio < LOOP_SHRINK_THRESHOLD && _loopContentMultiplier > DEFAULT_LOOP_MULTIPLIER)
        _loopContentMultiplier -= LOOP_MULTIPLIER_STEP;
    else
        return;
    Relayout();
}

void CustomScrollView::ApplyFocusScaling() {
    if (!enableFocusScaling) return;
    const float half = ContainerLength() / 2;
    const float pitch = _config.scrollAxisItemSize + _config.primarySpacing;
    const float focus = Offset() + half + pitch * static_cast<float>(focusIndexPosition);
    for (const Ref<ScrollItemComponent>& item : _visibleItems) {
        const float distance = std::abs(_layout.CalculateItemPosition(item->dataIndex).y - focus);
        // Distance 0 gives focusScale and half the container gives unfocusScale; a quarter lies
        // midway.
        item->transform->SetLocalScale(Lerp(focusScale, unfocusScale, InverseLerp(0, half, distance)));
    }
}

Routine CustomScrollView::SnapAfterDrag() {
    co_await NextFrame();
    if (_visibleItems.empty()) co_return;
    const float middle = Offset() + ContainerLength() / 2;
    const Ref<ScrollItemComponent> nearest = std::ranges::min(_visibleItems, {}, [&](const auto& item) {
        return std::abs(_layout.CalculateItemPosition(item->dataIndex).y - middle);
    });
    ScrollToIndex(nearest->dataIndex, true);
}

Routine CustomScrollView::Glide(float toOffset) {
    const float from = Offset();
    for (float elapsed = 0; elapsed < snapDuration;) {
        elapsed += Time::Delta();
        SetOffset(Lerp(from, toOffset, snapCurve.Evaluate(elapsed / snapDuration)));
        co_await NextFrame();
    }
    // The last step may evaluate the curve past its end, so the exact target is set here. With a
    // snapDuration of 0 this is the whole move.
    SetOffset(toOffset);
}
