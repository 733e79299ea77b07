#pragma once

#include <cstdint>

// The shape of a movement: "In" starts gently, "Out" ends gently. Every family comes as In, Out, InOut.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// An ease with its tuning. A tuning value of 0 stands for the usual one.
struct Easing {
    constexpr Easing(Ease ease, float strength = 0, float period = 0)
        : ease(ease), strength(strength), period(period) {}

    // The progress at time `t`: exactly 0 up to the start and exactly 1 from the end on.
    float operator()(float t) const;
    // The bare formula, which runs on outside 0..1 and may miss the ends by a hair.
    float Formula(float t) const;

    Ease ease;
    float strength;  // how far a back ease overshoots; the amplitude of an elastic one
    float period;    // of an elastic ease, as a share of the whole movement
};
