/*
 * Brings a paged list to rest on a page and reports that page's index. Init measures a page and
 * the spacing and has to run before ResetItemNormals, which turns them into the normalized
 * position of each page that the other methods steer by. A released or coasting list starts Snap,
 * while GoItemPos jumps or runs GoTo; both routines share _motion, so a drag or a new GoItemPos
 * stops whichever runs.
 */
#include "ui/kit/scroll/snap_scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace {

constexpr float JUMP_SECONDS = 0.25f;
constexpr float AT_REST = 1e-4f;

}  // namespace

void SnapScrollView::Init() {
    if (std::exchange(_isInited, true)) return;
    Layout::UpdateNow();
    _itemWidth = RTF_Item->Size().x;
    _padding = (viewport->Size().x - _itemWidth) / 2;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0;
    onValueChanged.Add(this, [this](Vec2 position) {
        const bool onItsPage =
            _itemIndex < TotalItemCount() && std::abs(position.x - _itemNormlas[_itemIndex]) < AT_REST;
        // Resting on its page must not count, or the end of a snap could start the next one.
        if (!_motion && !_isOnDrag && !onItsPage && std::abs(velocity.x) <= snapLimitVelocity) StartSnap();
    });
}

void SnapScrollView::ResetItemNormals() {
    Layout::UpdateNow();
    const float width = content->Size().x, travel = width - viewport->Size().x, pitch = _itemWidth + _spacing;
    _itemNormlas.clear();
    // Page 300, spacing 20 and viewport 400 give padding 50; three pages make content 1040 and
    // travel 640, so the positions are 0, 0.5 and 1. With a pitch of 0 the loop would never end.
    for (float offset = 0; pitch > 0 && offset < width - 2 * _padding; offset += pitch)
        _itemNormlas.push_back(travel > 0 ? offset / travel : 0);
}

void SnapScrollView::GoItemPos(int index, bool immediate) {
    if (index < 0 || index >= TotalItemCount()) return;
    _motion.Stop();
    StopMovement();
    if (immediate) {
        SetHorizontalNormalizedPosition(_itemNormlas[index]);
        SetItemIndex(index);
    } else {
        _motion = StartRoutine(GoTo(index));
    }
}

void SnapScrollView::SetItemIndex(int index) {
    if (std::exchange(_itemIndex, index) != index) OnChangeItemIndexEvent.Raise(index);
}

void SnapScrollView::OnBeginDrag(PointerEvent& event) {
    // _isOnDrag stays false here, which makes OnEndDrag ignore the same drag.
    if (dragLock) return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    _motion.Stop();
    ScrollRect::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(PointerEvent& event) {
    if (!std::exchange(_isOnDrag, false)) return;
    ScrollRect::OnEndDrag(event);
    // A faster release coasts until the listener from Init sees the speed fall to
    // snapLimitVelocity.
    if (!inertia || (velocity.x >= -snapThreshold && velocity.x < snapThreshold)) StartSnap();
}

void SnapScrollView::StartSnap() {
    if (_itemNormlas.empty()) return;
    StopMovement();
    _motion = StartRoutine(Snap());
}

Routine SnapScrollView::Snap() {
    const float position = NormalizedPosition().x;
    const auto nearest =
        std::ranges::min_element(_itemNormlas, {}, [&](float page) { return std::abs(page - position); });
    // Copied, since a handler of the index event may refill _itemNormlas and leave the iterator
    // dangling.
    const float target = *nearest;
    SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
    co_await Glide(target, snapLimitDuration);
    OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::GoTo(int index) {
    // The index changes only on arrival, unlike in Snap, so a stopped move leaves it as it was.
    co_await Glide(_itemNormlas.at(index), JUMP_SECONDS);
    SetItemIndex(index);
}

Routine SnapScrollView::Glide(float to, float seconds) {
    const float from = NormalizedPosition().x;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetHorizontalNormalizedPosition(LerpUnclamped(from, to, curve.Evaluate(elapsed / seconds)));
        co_await NextFrame();
    }
    SetHorizontalNormalizedPosition(to);
}
