#pragma once

#include <vector>

#include "content/kit/synth.h"

// The recipe of a sound that is not music.
struct Effect {
    float seconds = 0;
    Synth::Kind kind = Synth::Kind::Once;
    float loudness = 0;
    void (*play)(Synth&) = nullptr;

    float Seconds() const { return seconds; }
    std::vector<float> Render() const;
};

namespace Effects {

extern const Effect FANFARE, COINS, POP, COIN_TICK, CAR_HORN, BIN, SPARKLE, WHEEL_TICK, WHEEL_CHIME;
extern const Effect MACHINE_RUNNING, DINING_ROOM;

}  // namespace Effects
