#pragma once

#include "engine/scene/component.h"

// Says what the game records, and goes when the player has accepted that.
class ConsentForm : public Component {
public:
    static constexpr const char* PATH = "Platform/ConsentForm";

    Callback<> accepted;

    void Accept() {
        Destroy(gameObject);
        std::exchange(accepted, {})();
    }
};
