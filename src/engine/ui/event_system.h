// Turns touches into calls on the components under them. A call goes to the topmost object under the finger, or to its
// nearest ancestor with an enabled component of the handler's kind.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"

// One finger, from its press to its release. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0}, delta{0}, pressPosition{0};
    PointerHit pressHit;
    bool dragging = false;
    // Clear it in OnPointerDown to be dragged from the first pixel on.
    bool useDragThreshold = true;
};

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    // Wherever the finger lifts, and also when another object's drag takes the finger over.
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
    // The finger that pressed it has left it, or come back.
    virtual void OnPointerExit(PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    // After OnPointerUp, when the finger lifted on it.
    virtual void OnPointerClick(PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // At the press, before it is known whether a drag will follow.
    virtual void OnDragPossible(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

// On a camera: sends the touches that no graphic stops to the colliders that the camera sees.
class ColliderRaycaster final : public Component {
public:
    uint32_t layerMask = ~0u;

    void OnEnable() override;
    void OnDisable() override;

    // The object is empty when there is none.
    PointerHit Raycast(Vec2 screenPoint) const;

private:
    RosterSlot _slot;
};

namespace EventSystem {

// Pixels that a finger moves before it drags.
inline constexpr float DRAG_THRESHOLD = 10;

// Canvases and raycasters call this.
void Start();

// Replaces `hits` with every raycast target under the point, topmost first.
void RaycastAll(Vec2 screenPoint, std::vector<PointerHit>& hits);
bool IsOverInterface(Vec2 screenPoint);
// The topmost graphic, else the nearest collider, else nothing.
PointerHit TopHit(Vec2 screenPoint);
// The object whose press handlers a press at the point would reach.
Ref<GameObject> PressTargetAt(Vec2 screenPoint);
// The object whose press handlers a press on this one reaches: it or its nearest ancestor with one.
Ref<GameObject> PressTargetOf(const Ref<GameObject>& object);
// Presses and lifts a finger on the target's press handlers, at once, as a tap at the point would.
void TapAt(const Ref<GameObject>& target, Vec2 screenPoint);

// Raised when the player works a button, toggle or dropdown: the place for a click sound.
Event<>& ControlUsed();

}  // namespace EventSystem
