#pragma once

#include "app/haptics/taptic.h"

// The steady tapping that is felt while a gauge is being filled.
class HapticPulse {
public:
    void Advance(float seconds) {
        _sinceLast += seconds;
        if (_sinceLast < INTERVAL) return;
        _sinceLast = 0;
        Taptic::Light();
    }

private:
    static constexpr float INTERVAL = 0.25f;

    float _sinceLast = 0;
};
