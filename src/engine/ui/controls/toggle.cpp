/*
 * Turns a switch over on each accepted click, and swaps the objects for its two states before
 * listeners hear of the change.
 */
#include "engine/ui/controls/toggle.h"

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (BeginUse()) SetIsOn(!_isOn);
}
