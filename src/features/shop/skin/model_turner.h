#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

// Turns a model about the vertical when the player drags across its area, from where the drag began.
class ModelTurner : public Component, public DragHandler {
public:
    static constexpr float DEGREES_PER_UNIT = 0.3f;

    Ref<Transform> model;
    // Turned by drags up and down rather than across.
    bool isVertical = false;
    LINKS(model)

    void Awake() override;
    void OnDragPossible(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    // Back to the turn that it had when it was made.
    void ResetTurn();

private:
    float Along(Vec2 position) const { return isVertical ? position.y : position.x; }
    void RememberBase();

    Vec2 _downRotatePos{0};
    Quat _downRotate{}, _baseRotate{};
    bool _hasBase = false;
};
