#pragma once

#include "engine/ui/controls/selectable.h"

// A switch that each click turns over.
class Toggle : public Selectable {
public:
    // Active only in that state. Both are optional.
    Ref<GameObject> shownWhenOn, shownWhenOff;
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override {
        Selectable::OnEnable();
        SetIsOnWithoutNotify(_isOn);
    }
    void OnPointerClick(PointerEvent& event) override;

private:
    bool _isOn = false;
};
