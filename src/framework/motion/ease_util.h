#pragma once

#include <cstdint>

#include "engine/core/curve.h"

enum class EaseType {
    Linear,
    SineIn,
    SineOut,
    QuadIn,
    QuadOut,
    CubicIn,
    CubicOut,
    QuartIn,
    QuartOut,
    QuintIn,
    QuintOut,
    ExpoIn,
    ExpoOut,
    CircIn,
    CircOut,
    BackIn,
    BackOut,
    ElasticIn,
    ElasticOut,
    BounceIn,
    BounceOut
};

// The bare easing formulas: time is not clamped, and the ends are not forced to 0 and 1.
namespace EaseUtil {

float Interpolate(EaseType type, float t);
// `typeA` up to the time `p`, which is below 1, and `typeB` from there on.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p = 0.5f);

// These replace the curve's keys by at least two samples.
void ToAnimationCurve(Curve& curve, EaseType type, uint16_t keyCount);
void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, uint16_t keyCount);
void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, float p, uint16_t keyCount);

}  // namespace EaseUtil
