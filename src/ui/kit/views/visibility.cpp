/*
 * Ties what is shown to a viewport, to another object's activity or to another graphic's alpha.
 * The two per-frame checks run in LateUpdate, after the frame's ordinary updates.
 */
#include "ui/kit/views/visibility.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

Rect UICullingHelper::GetWorldRect(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    // Corners 0 and 2 serve as minimum and maximum, which fits a rectangle that is not rotated.
    return Rect::FromMinMax(Vec2(corners[0]), Vec2(corners[2]));
}

bool UICullingHelper::CalculateVisibility(const Ref<RectTransform>& element, const Ref<RectTransform>& viewport) {
    if (!element || !viewport) return false;
    const Rect inner = GetWorldRect(*element), outer = GetWorldRect(*viewport);
    return std::min({inner.width, inner.height, outer.width, outer.height}) > 0 && inner.Overlaps(outer);
}

void UICuller::LateUpdate() {
    const bool visible = UICullingHelper::CalculateVisibility(RTF(), Viewport());
    // _isVisible starts false, so an element that begins outside the viewport reports nothing
    // until it enters.
    if (std::exchange(_isVisible, visible) != visible) OnChangeVisible(visible);
    OnLateUpdate();
}

void VisibleTogether::OnDisable() {
    // Stopped first, so that a pending ShowNextFrame cannot switch the followers back on.
    StopAllRoutines();
    SetVisibleFollowers(false);
}

Routine VisibleTogether::ShowNextFrame() {
    co_await NextFrame();
    SetVisibleFollowers(true);
}

void VisibleTogether::SetVisibleFollowers(bool visible) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(visible);
}

void FadesWith::LateUpdate() {
    if (const Ref<Graphic> backing = GetComponent<Graphic>(); backing && leader)
        backing->SetAlpha(alpha * leader->color.a);
}
