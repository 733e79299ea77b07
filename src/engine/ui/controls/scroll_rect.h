#pragma once

#include "engine/ui/event_system.h"

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Lets the player drag and fling `content` within `viewport`, its parent. It runs on unscaled time.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content, viewport;
    bool horizontal = false, vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    // Seconds that the spring back from beyond an end takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of a fling's speed that is left after a second.
    float decelerationRate = 0.135f;
    // In canvas units a second.
    Vec2 velocity{0};
    // Raised late in each frame in which the content has moved or been resized, with the normalised position.
    Event<Vec2> onValueChanged;

    LINKS(content, viewport)

    // 0 shows the content's left or bottom end and 1 its right or top end. Pending layout is done first.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(AXIS_X, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(AXIS_Y, position); }
    void SetNormalizedPosition(Axis axis, float position);
    // Moves no further than it takes to show a descendant of the content whole.
    void Reveal(const RectTransform& part);
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return _finger.has_value(); }
    // Ignores the rest of the present drag.
    void EndDrag() { _finger.reset(); }

    void OnDisable() override;
    void LateUpdate() override;
    void OnDragPossible(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    bool Scrolls(Axis axis) const { return axis == AXIS_X ? horizontal : vertical; }
    Rect ContentBounds() const;
    Vec2 WayBack(Vec2 move = {}) const;
    void Move(Vec2 move);
    void MoveWithinEnds(Vec2 move) { Move(move + WayBack(move)); }
    void Coast(float seconds);

    std::optional<int> _finger;
    Vec2 _grabPoint{0}, _grabbedPosition{0}, _lastPosition{0};
    Rect _lastBounds;
};
