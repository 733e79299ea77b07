/*
 * Fits a panel to the usable part of the screen by setting its anchors. Update measures the
 * surroundings each time but calls Refresh only when they differ from the last fit; a changed
 * ratio or switch is not among them and needs a Refresh of its own. Refresh stores the measurement
 * first, since UsableArea reads it.
 */
#include "engine/ui/safe_area.h"

#include "engine/render/screen.h"

void ExcludedTarget::Apply(float topInset, float bottomInset) {
    if (!_target) return;
    if (!std::exchange(_hasCachedBaseState, true)) {
        _baseAnchoredPosition = _target->AnchoredPosition();
        _baseOffsetMin = _target->OffsetMin();
        _baseOffsetMax = _target->OffsetMax();
    }
    const Vec2 up(0, topInset), down(0, -bottomInset);
    switch (_mode) {
        case ExcludedTargetMode::TopAnchored: return _target->SetAnchoredPosition(_baseAnchoredPosition + up);
        case ExcludedTargetMode::BottomAnchored: return _target->SetAnchoredPosition(_baseAnchoredPosition + down);
        case ExcludedTargetMode::VerticalStretch:
            return _target->SetOffsets(_baseOffsetMin + down, _baseOffsetMax + up);
    }
}

void SafeArea::Update() {
    if (Measure() != _fittedTo) Refresh();
}

void SafeArea::Refresh() {
    _fittedTo = Measure();
    const Rect area = UsableArea();
    RectTransform& panel = *RectOf(*this);
    // On a screen 2400 high, an area from 60 to 2280 gives anchors 0.025 and 0.95. In a parent
    // 1200 high the targets then get insets of 60 and 30.
    panel.SetAnchors(area.Min() / _fittedTo.screenSize, area.Max() / _fittedTo.screenSize);
    panel.SetOffsets(Vec2(0), Vec2(0));

    const float height = _fittedTo.parentHeight;
    // Also keeps targets from caching a base state before the parent has a height.
    if (height <= 0) return;
    for (ExcludedTarget& target : excludedTargets)
        target.Apply((1 - panel.AnchorMax().y) * height, panel.AnchorMin().y * height);
}

SafeArea::Surroundings SafeArea::Measure() const {
    const Ref<RectTransform> parent = RectOf(*this)->ParentRect();
    return {Screen::SafeArea(), Screen::Size(), parent ? parent->Size().y : 0};
}

Rect SafeArea::UsableArea() const {
    const Rect& safe = _fittedTo.safeArea;
    const Vec2 screen = _fittedTo.screenSize;
    if (!upper && !under) return {0, 0, screen.x, screen.y};
    const float top = upper ? screen.y - (screen.y - safe.Max().y) * upperRatio : screen.y;
    const float bottom = under ? safe.y * underRatio : 0;
    return {safe.x, bottom, safe.width, top - bottom};
}
