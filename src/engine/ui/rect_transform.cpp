/*
 * Keeps a rectangle in step with its anchors. The setters store their values and end in Place,
 * which works out the anchor point, the local position and the rectangle, and goes on to the child
 * rectangles when the rectangle has changed. Screen queries run the other way, from a point
 * through the canvas's camera into the rectangle's plane.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_to_rect.h"

Ref<Camera> CameraOfRect(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.EnclosingCanvas();
    return canvas ? canvas->EventCamera() : Ref<Camera>();
}

Vec2 AlignPoint(Align align) {
    const int index = static_cast<int>(align);
    // Relies on the order of the enum, three to a row from the top. Right is 5: x is 5 % 3 * 0.5 =
    // 1, and y is 1 - 5 / 3 * 0.5 = 0.5, the division being integral.
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    // AnchoredPosition still measures from the anchor point of the last placing, so the offset
    // survives and the rectangle moves with its new anchors.
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position(LocalPosition());
    // Subtracting would give back what was set only to within rounding.
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Place(position); }

void RectTransform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Place(AnchoredPosition());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    Place(min + _sizeDelta * _pivot);
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 delta = _sizeDelta;
    // In a parent 400 wide with anchors at 0 and 1, a length of 300 gives a delta of -100.
    delta[axis] = length - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Pin(Align point, Vec2 offset) {
    // Has to come before the anchors change. Once they coincide their span is zero, and the delta
    // alone is the size.
    _sizeDelta = Size();
    _anchorMin = _anchorMax = _pivot = AlignPoint(point);
    Place(offset);
}

void RectTransform::Stretch(Insets margins) {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.Min(), max = _rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const Vec3 world = TransformPoint(Vec3(local, 0));
    const Ref<Camera> camera = CameraOfRect(*this);
    return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

// Meets the ray with the plane of the x and y axes instead of inverting the matrix, whose z scale is often 0.
std::optional<Vec2> ScreenToRect(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), Vec::FORWARD};
    const Mat4& toWorld = rect.LocalToWorld();
    // Solves offset = x * right + y * up - t * direction by triple products, in which t drops out.
    // With right (2, 0, 0), up (0, 2, 0), direction (0, 0, 1) and offset (6, 4, 0), facing is 4
    // and the result (12, 8) / 4 = (3, 2).
    const Vec3 right(toWorld[0]), up(toWorld[1]), offset = ray.origin - Vec3(toWorld[3]);
    const float facing = glm::dot(glm::cross(right, up), ray.direction);
    if (std::abs(facing) < 1e-12f) return std::nullopt;
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)) /
           facing;
}

bool RectContains(const RectTransform& rect, Vec2 screenPoint, Insets margins, const Camera* camera) {
    const std::optional<Vec2> local = ScreenToRect(rect, screenPoint, camera);
    // Negative margins enlarge the area that counts.
    return local && margins.Shrink(rect.LocalRect()).Contains(*local);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return ScreenToRect(*this, screenPoint, CameraOfRect(*this).Get());
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, Insets margins) const {
    return RectContains(*this, screenPoint, margins, CameraOfRect(*this).Get());
}

Ref<Canvas> RectTransform::EnclosingCanvas() const {
    return parts.canvas ? parts.canvas : GetComponentInParent<Canvas>(true);
}

void RectTransform::OnEnable() { Layout::MarkDirty(*this); }

void RectTransform::OnDisable() { Layout::MarkDirty(*this); }

void RectTransform::OnParentChanged(bool keptWorldPose) {
    const Vec2 before = AnchoredPosition();
    _parentRect = Parent().As<RectTransform>();
    // With the world pose kept, the local position already suits the new parent and the offset is
    // derived from it; otherwise the old offset is applied to the new anchors. Both need
    // _parentRect to be set first.
    Place(keptWorldPose ? Vec2(LocalPosition()) - AnchorPoint() : before);
}

void RectTransform::OnChildrenChanged() {
    if (parts.layout) Layout::MarkDirty(*this);
}

Vec2 RectTransform::AnchorSpan() const {
    return _parentRect ? _parentRect->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

Vec2 RectTransform::AnchorPoint() const {
    if (!_parentRect) return Vec2(0);
    const Rect& parent = _parentRect->_rect;
    // With a parent from -200 to 200, anchors at 0 and 0.5 and a pivot of 1, the point is -200 +
    // 400 * 0.5 = 0.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place(Vec2 anchoredPosition) {
    _anchoredPosition = anchoredPosition;
    _anchorPoint = AnchorPoint();
    SetLocalPosition(Vec3(_anchorPoint + _anchoredPosition, LocalPosition().z));

    const Vec2 size = AnchorSpan() + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, so a mere move stops here. The new one must be
    // stored before the loop, because each child reads it through _parentRect.
    if (std::exchange(_rect, rect) == rect) return;
    for (Transform* child : Children())
        if (RectTransform* childRect = AsRect(child)) childRect->Place(childRect->AnchoredPosition());
    Layout::MarkDirty(*this);
}

Ref<RectTransform> RectOf(const GameObject& object) { return object.transform.As<RectTransform>(); }

Ref<RectTransform> RectOf(const Component& component) { return component.transform.As<RectTransform>(); }
