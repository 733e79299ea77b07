#pragma once

#include "engine/core/event.h"

// Connects the offer wall.
class OfferwallManager {
public:
    static OfferwallManager& Instance();

    void Initialize(Callback<> onConnectSuccess, Callback<> onConnectFailed);
};
