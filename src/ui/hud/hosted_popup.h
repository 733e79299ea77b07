#pragma once

#include <string_view>

#include "engine/scene/transform.h"

// Base of a popup's view that has more to do than appear and vanish. It sits on the object that the host registers.
class HostedPopup : public Component {
public:
    // `value` is what the request gave.
    virtual void Open(int /*value*/) { gameObject->SetActive(true); }
    // Called only while it shows.
    virtual void Close() { gameObject->SetActive(false); }
    // For a view that shows a countdown which the HUD keeps.
    virtual void RefreshTimer(std::string_view /*time*/) {}
};
