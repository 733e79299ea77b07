#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

// Makes the links in the data-sharing texts work. It shares its object with the label.
class BrightDataTMPLink : public Component, public PressHandler {
public:
    // The site of the service's maker.
    std::string brightData = "https://web-indexing.example";

    void OnPointerClick(PointerEvent& event) override;
};
