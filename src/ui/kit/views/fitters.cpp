/*
 * Fits rectangles to the space around them: one is scaled to its parent at Start, the other has
 * its anchors moved whenever the screen's safe area changes.
 */
#include "ui/kit/views/fitters.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

void UISimpleRectMatchScaler::Start() {
    const Ref<RectTransform> rect = RectOf(*this);
    if (!rect || !rect->ParentRect()) {
        Log::Error("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: " + Name());
        return;
    }
    const Vec2 own = rect->Size(), room = rect->ParentRect()->Size(), overflow = own - room;
    // A 1200 x 800 rectangle in a 1000 x 400 parent overflows by 200 and 400, so Expand goes by
    // height and scales by 0.5.
    const bool byHeight = matchMode == EMatchMode::Expand ? overflow.x < overflow.y : matchMode == EMatchMode::Height;
    const Axis axis = byHeight ? AXIS_Y : AXIS_X;
    if (own[axis] > 0) rect->SetLocalScale(room[axis] / own[axis]);
}

void SafeAreaFitter::LateUpdate() {
    const Vec2 min = Screen::SafeArea().Min() / Screen::Size(), max = Screen::SafeArea().Max() / Screen::Size();
    const Rect safe = Rect::FromMinMax(min, max);
    // _fittedTo is empty at first, so the first call always fits the rectangle.
    if (std::exchange(_fittedTo, safe) == safe) return;
    const Vec2 x = Span(type & Left, type & Right, min.x, max.x), y = Span(type & Bottom, type & Top, min.y, max.y);
    RectOf(*this)->SetAnchors({x[0], y[0]}, {x[1], y[1]});
}

Vec2 SafeAreaFitter::Span(bool low, bool high, float safeMin, float safeMax) const {
    // With safeMin 0.05, the low side alone covers 0 to 0.05.
    if (isOuter && low != high) return low ? Vec2(0, safeMin) : Vec2(safeMax, 1);
    return {low ? safeMin : 0, high ? safeMax : 1};
}
