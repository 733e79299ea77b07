/*
 * Turns objects about the vertical axis, applies anchor and pivot presets, tells whether a UI
 * element shows on the screen, and measures a rectangle with its children. For visibility, the
 * element and the running masks above it are projected to screen boxes through the same canvas
 * camera, and the boxes are compared. The measuring stays in world space and calls itself for each
 * child rectangle.
 */
#include "framework/extensions/transform_extensions.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

// By AnchorType; the first nine are also the pivots.
constexpr std::array<Rect, 16> ANCHORS{{{0, 1},
                                        {0, 0.5f},
                                        {0, 0},
                                        {0.5f, 1},
                                        {0.5f, 0.5f},
                                        {0.5f, 0},
                                        {1, 1},
                                        {1, 0.5f},
                                        {1, 0},
                                        {0, 0, 0, 1},
                                        {0.5f, 0, 0, 1},
                                        {1, 0, 0, 1},
                                        {0, 1, 1, 0},
                                        {0, 0.5f, 1, 0},
                                        {0, 0, 1, 0},
                                        {0, 0, 1, 1}}};

// The box on the screen around those corners that lie in front of the camera, if any does.
std::optional<Rect> ScreenRect(const RectTransform& rect, const Ref<Camera>& camera) {
    // The limits start inside out, so the first corner taken sets both. If none is taken, min.x
    // stays above max.x and the result is empty.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec3 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        // A point behind the camera projects mirrored and would stretch the box the wrong way.
        // Without a camera, the corners already serve as screen points.
        if (camera && point.z <= 0) continue;
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return min.x <= max.x ? std::optional(Rect::FromMinMax(min, max)) : std::nullopt;
}

}  // namespace

namespace TransformExtensions {

float LookAngle_OnlyYAxis(const Transform& tf, Vec3 lookTarget) {
    // Height plays no part: a way of (1, 5, 1) gives 45 degrees. A target at the same position
    // gives 0.
    const Vec3 way = lookTarget - tf.Position();
    return std::atan2(way.x, way.z) * RAD_TO_DEG;
}

void LookAt_OnlyYAxis(Transform& tf, Vec3 lookTarget) {
    tf.SetEulerAngles({0, LookAngle_OnlyYAxis(tf, lookTarget), 0});
}

void SetFullStretch(RectTransform& src) { src.Stretch(); }

// The enum and the table must keep the same order. TopStretch is 12, and its entry {0, 1, 1, 0}
// has width 1 and height 0, so the anchors are (0, 1) and (1, 1).
void SetAnchor(RectTransform& src, AnchorType type) { SetAnchor(src, ANCHORS.at(static_cast<size_t>(type))); }

void SetAnchor(RectTransform& src, const Rect& rect) { src.SetAnchors(rect.Min(), rect.Max()); }

void SetPivot(RectTransform& src, PivotType type) { src.SetPivot(ANCHORS.at(static_cast<size_t>(type)).Min()); }

}  // namespace TransformExtensions

bool RectTransformExtensions::IsVisibleOnScreen(const Ref<RectTransform>& target) {
    const Ref<Canvas> canvas = target && target->gameObject->ActiveInHierarchy() ? target->EnclosingCanvas() : nullptr;
    if (!canvas) return false;
    const Ref<Camera> camera = canvas->EventCamera();
    const std::optional<Rect> shown = ScreenRect(*target, camera);
    if (!shown || !shown->Overlaps(Rect::FromMinMax({0, 0}, Screen::Size()))) return false;

    for (Ref<Transform> above = target->Parent(); above && above != canvas->transform; above = above->Parent()) {
        const RectTransform* rect = AsRect(above.Get());
        if (!rect || !IfRunning(rect->parts.mask)) continue;
        const std::optional<Rect> window = ScreenRect(*rect, camera);
        // A mask with no corner in front of the camera has no box, and so hides the element.
        if (!window || !window->Overlaps(*shown)) return false;
    }
    return true;
}

Bounds RectTransformTool::CalculateBoundsIncludingChildren(const RectTransform& current) {
    Bounds bounds = Bounds::Around(current.Position(), Vec3(current.Size(), 0) * current.LossyScale());
    for (Transform* child : current.Children()) {
        // A child that is no rectangle is skipped with everything under it.
        if (!AsRect(child)) continue;
        const Bounds inner = CalculateBoundsIncludingChildren(*AsRect(child));
        bounds.Encapsulate(inner.min);
        bounds.Encapsulate(inner.max);
    }
    return bounds;
}
