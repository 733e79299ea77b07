#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"

namespace ui {

// Where a new object goes: a transform, an object, or the inside of a widget.
struct Parent {
    Ref<Transform> transform;

    Parent(Ref<Transform> parent) : transform(parent) {}
    Parent(Ref<RectTransform> parent) : transform(parent) {}
    Parent(const Ref<GameObject>& parent) : transform(parent->transform) {}
};

// What all widgets can do, whatever their component. Use it through Widget.
class Node {
public:
    Ref<RectTransform> rect;
    // Takes the children and their layout: the rectangle itself, a button's face, a list's content.
    Ref<RectTransform> inside;

    Node() = default;
    Node(Parent parent, std::string name);

    operator Parent() const { return inside; }

    template <class C, class... Args>
    Ref<C> Add(Args&&... args) const {
        return rect->gameObject->AddComponent<C>(std::forward<Args>(args)...);
    }
    // Adds the component unless it is there.
    template <class C>
    Ref<C> Ensure() const {
        const Ref<C> found = rect->GetComponent<C>();
        return found ? found : Add<C>();
    }

protected:
    bool IsInRow() const;
    void FixLength(Axis axis, float length) const;
    void Float() const;
    void StretchOver(Insets margins) const;
    void Colour(Color color) const;
    void Back(std::string_view sprite, Color color) const;
    void BlockTouches() const;
    Ref<LayoutGroup> InsideLayout() const { return inside->GetComponent<LayoutGroup>(); }
};

// An object that the vocabulary has made, with its main component. It converts to a Ref of that component, of its
// rectangle or of its object, so it can be assigned to a link. Every adjustment returns the widget.
template <class T>
class Widget : public Node {
public:
    Widget() = default;
    Widget(const Node& node, Ref<T> component) : Node(node), _component(component) {}

    T* operator->() const { return &*_component; }
    template <class U>
        requires std::is_same_v<U, GameObject> || std::is_base_of_v<U, T> || std::is_base_of_v<U, RectTransform>
    operator Ref<U>() const {
        if constexpr (std::is_same_v<U, GameObject>)
            return rect->gameObject;
        else if constexpr (std::is_base_of_v<U, T>)
            return _component;
        else
            return rect;
    }

    Widget Named(std::string name) const { return rect->gameObject->SetName(std::move(name)), *this; }
    Widget Hidden() const { return rect->gameObject->SetActive(false), *this; }

    // A length that is given no longer follows the content.
    Widget Width(float width) const { return FixLength(AXIS_X, width), *this; }
    Widget Height(float height) const { return FixLength(AXIS_Y, height), *this; }
    Widget Size(float width, float height) const { return Width(width).Height(height); }

    // In a row or column: takes a share of the spare length, or the whole breadth.
    Widget Grow(float share = 1) const { return Ensure<LayoutItem>()->grow = share, *this; }
    Widget Fill() const { return Ensure<LayoutItem>()->fill = true, *this; }
    // Takes all the width that its row or column can give.
    Widget Wide() const { return IsInRow() ? Grow() : Fill(); }

    // These place it by hand, and take it out of its parent's layout.
    // Its own such point lies on that point of the parent, offset by (x, y).
    Widget Pin(Align point, float x = 0, float y = 0) const { return Float(), rect->Pin(point, {x, y}), *this; }
    // Its centre does.
    Widget At(Align point, float x = 0, float y = 0) const { return Pin(point, x, y).Pivot(Align::Center); }
    Widget At(float x, float y) const { return Pin(Align::Center, x, y); }
    Widget Stretch(Insets margins = {}) const { return StretchOver(margins), *this; }

    Widget Pivot(Align point) const { return rect->SetPivot(AlignPoint(point)), *this; }
    // Anticlockwise.
    Widget Turned(float degrees) const { return rect->SetLocalEulerAngles({0, 0, degrees}), *this; }
    Widget Scaled(float scale) const { return rect->SetLocalScale(scale), *this; }

    // For what lays its children out.
    Widget Pad(Insets padding) const { return InsideLayout()->SetPadding(padding), *this; }
    Widget Gap(float spacing) const { return InsideLayout()->SetSpacing(spacing), *this; }
    Widget Aligned(Align alignment) const { return InsideLayout()->SetAlignment(alignment), *this; }

    // Gives a box, row or column a background, such as "Card" or "Well".
    Widget On(std::string_view sprite, Color color = {}) const { return Back(sprite, color), *this; }
    Widget Tinted(Color color) const { return Colour(color), *this; }
    // Touches stop at it.
    Widget Solid() const { return BlockTouches(), *this; }
    Ref<CanvasGroup> Group() const { return Ensure<CanvasGroup>(); }

private:
    Ref<T> _component;
};

// A new object with one component.
template <class T, class... Args>
Widget<T> Make(Parent parent, std::string name, Args&&... args) {
    const Node node(parent, std::move(name));
    return {node, node.Add<T>(std::forward<Args>(args)...)};
}

}  // namespace ui
