#pragma once

#include "engine/ui/controls/selectable.h"

// A value in a range, shown by a fill and a handle that each travel across their parent. One without a raycast target
// is a gauge.
class Slider : public Selectable, public DragHandler {
public:
    // Both are optional.
    Ref<RectTransform> fillRect, handleRect;
    // Rightwards or upwards.
    Axis axis = AXIS_X;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void OnEnable() override {
        Selectable::OnEnable();
        ShowValue();
    }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void ShowValue();

    float _value = 0, _min = 0, _max = 1;
};
