#pragma once

#include <array>
#include <optional>

#include "engine/scene/transform.h"

class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class LayoutItem;
class RectMask;

// Indexes a Vec2.
enum Axis { AXIS_X, AXIS_Y };

// The nine named points of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AlignPoint(Align align);

// Margins, given as one for all sides, as (horizontal, vertical), or one by one.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
    }
};

// A transform with a rectangle, hung between two anchors in its parent's rectangle. Make its object with
// `GameObject::Create<RectTransform>`. It starts as 100 x 100 in its parent's centre.
class RectTransform final : public Transform {
public:
    // The interface components on this object, which enter themselves when they awake. One of each kind counts.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasScaler> scaler;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<RectMask> mask;
        Ref<LayoutGroup> layout;
        Ref<LayoutItem> layoutItem;
        Ref<ContentSizeFitter> fitter;
    };

    Parts parts;

    // Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    // The fraction of its own rectangle at which its position lies.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot, measured from the anchors. It follows when the position is set in any other way.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // How much larger it is than the span between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    // The lower left and upper right corners, each measured from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (1.f - _pivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    // Around the pivot.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    // Whatever the anchors are.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);
    // Puts both anchors and the pivot on one point of the parent, keeping the size.
    void Pin(Align point, Vec2 offset = {});
    void Stretch(Insets margins = {});

    // Bottom left, top left, top right, bottom right. Under an overlay canvas the world is the screen, in pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenCenter() const { return LocalToScreen(_rect.Center()); }
    // Empty while it is seen edge-on or scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint, Insets margins = {}) const;

    // The nearest canvas on or above it, enabled or not.
    Ref<Canvas> EnclosingCanvas() const;
    Ref<RectTransform> ParentRect() const { return _parentRect; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnParentChanged(bool keptWorldPose) override;
    void OnChildrenChanged() override;

private:
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Place(Vec2 anchoredPosition);

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{100};
    Rect _rect{-50, -50, 100, 100};
    Ref<RectTransform> _parentRect;
    // As of the last placing.
    Vec2 _anchoredPosition{0}, _anchorPoint{0};
};

// The rectangle of an object, or of a component's object. Empty when it has a plain transform.
Ref<RectTransform> RectOf(const GameObject& object);
Ref<RectTransform> RectOf(const Component& component);
template <class T>
Ref<RectTransform> RectOf(const Ref<T>& holder) {
    return holder ? RectOf(*holder) : Ref<RectTransform>();
}

// The same without a handle, for walks of the tree.
inline RectTransform* AsRect(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

// The part, while it is enabled on an active object.
template <class T>
T* IfRunning(const Ref<T>& part) {
    return part && part->IsActiveAndEnabled() ? part.Get() : nullptr;
}
