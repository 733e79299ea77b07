#pragma once

#include "engine/tween/tweens.h"

// Swells from its resting scale and back: how the map draws the eye to something that has changed.
inline void Bounce(const Ref<Transform>& target, float rest = 1, float swollen = 1.1f) {
    constexpr float SWELL_SECONDS = 0.2f;
    Tweens::Kill(target);
    Tweens::Scale(target, swollen, SWELL_SECONDS).From(rest).Yoyo(2);
}
