#pragma once

#include "engine/ui/controls/selectable.h"

// Clicks when a finger lands and lifts on it.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(PointerEvent&) override {
        if (BeginUse()) onClick.Raise();
    }
};
