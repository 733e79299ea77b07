#pragma once

#include "engine/ui/event_system.h"

// A control: it can be switched off, and shows when it is pressed. Touches reach it through any raycast target on or
// below its object.
class Selectable : public Component, public PressHandler {
public:
    // Tinted while pressed or switched off. Optional.
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.9f, 0.88f, 0.92f};
    Color disabledTint{0.78f, 0.76f, 0.82f};
    // Its top edge sinks by `sinkDepth` while pressed. Optional.
    Ref<RectTransform> sinkingPart;
    float sinkDepth = 0;

    // A press that lands within this long of its showing, in unscaled time, is no click: the finger was on its way to
    // what stood there before, or the player had not yet seen it come.
    double settleSeconds = 0;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Also asks the canvas groups around it.
    bool AcceptsInput() const;
    bool IsPressed() const { return _pressed; }
    // Shown too lately for a press that lands now to count.
    bool IsSettling() const;

    // An override must call these.
    void OnEnable() override;
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(PointerEvent&) override;
    void OnPointerUp(PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(PointerEvent&) override { SetPressed(false); }
    void OnPointerEnter(PointerEvent&) override { SetPressed(AcceptsInput()); }

protected:
    // For a click: false when it must be ignored, else announces the use.
    bool BeginUse() const;

private:
    void SetPressed(bool pressed);
    void ShowState();

    bool _interactable = true, _pressed = false, _isEarlyPress = false;
    double _shownAt = 0;
};
