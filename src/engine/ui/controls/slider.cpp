/*
 * Holds a number within a range and places a handle and a fill to match. A press or a drag turns
 * the finger's place along the track into a fraction and then a value, which is rounded if asked,
 * clamped and shown before listeners hear of a change.
 */
#include "engine/ui/controls/slider.h"

namespace {

void AnchorAlong(RectTransform& rect, Axis axis, float from, float to) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Progress is often a count over a target of 0.
    if (std::isnan(value)) value = _min;
    // Rounded before clamping, so the ends hold even where they are not whole: 3 in a range up to
    // 2.5 gives 2.5.
    _value = Clamp(wholeNumbers ? std::nearbyint(value) : value, _min, _max);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // A value of 8 in a new range from 0 to 5 becomes 5, and listeners are told.
    SetValue(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The value jumps to the finger on the press itself, and the drag has no distance to cross
    // first.
    event.useDragThreshold = false;
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Ref<RectTransform> track = handleRect ? handleRect->ParentRect() : RectOf(*this);
    if (const std::optional<Vec2> point = track->ScreenToLocal(event.position))
        SetNormalizedValue(InverseLerp(track->LocalRect().Min()[axis], track->LocalRect().Max()[axis], (*point)[axis]));
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (handleRect) AnchorAlong(*handleRect, axis, fraction, fraction);
    if (!fillRect) return;
    AnchorAlong(*fillRect, axis, 0, fraction);
    // A fill with round ends is longer than its anchors' span, and would show a stub at zero.
    fillRect->gameObject->SetActive(fraction > 0);
}
