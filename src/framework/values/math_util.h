#pragma once

#include <numbers>

#include "engine/core/math.h"

// Arithmetic in the precisions that the engine's single-precision helpers do not cover.
namespace MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2;
inline constexpr double TAU = std::numbers::pi * 2;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

using ::Clamp;
constexpr double Clamp01(double value) { return Clamp(value, 0, 1); }
constexpr bool IsOdd(std::integral auto value) { return value & 1; }

// Computed in the precision of t; a whole-number result is cut toward zero.
template <class T, std::floating_point Factor>
T Lerp(T a, T b, Factor t) {
    const auto value = a + (static_cast<std::common_type_t<T, Factor>>(b) - a) * Clamp(t, 0, 1);
    if constexpr (std::integral<T>)
        return Saturate<T>(value);
    else
        return value;
}

inline double Repeat(double t, double length) { return Clamp(t - std::floor(t / length) * length, 0, length); }
inline double PingPong(double t, double length) { return length - std::abs(Repeat(t, 2 * length) - length); }
template <std::integral T>
T Repeat(T point, T length, bool mirror) {
    return Saturate<T>(mirror ? PingPong(point, length) : Repeat(point, length));
}

// A whole-number quotient is cut toward zero; a real one is floored.
template <class T>
T DivRem(T a, T b, T& remainder) {
    T quotient = a / b;
    if constexpr (std::floating_point<T>) quotient = std::floor(quotient);
    remainder = a - quotient * b;
    return quotient;
}

inline float SqrDistance(const Vec3& a, const Vec3& b) { return SqrLength(a - b); }

inline Vec3 Calc_Bezier(const Vec3& start, const Vec3& middle, const Vec3& end, float factor) {
    const float rest = 1 - factor;
    return rest * rest * start + 2 * rest * factor * middle + factor * factor * end;
}

// Where the factor lies between a and b, from 0 to 1.
inline float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    if (Approximately(a, b)) return factor < a ? 0 : 1;
    return InverseLerp(a, b, factor);
}

inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return LerpUnclamped(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

// Wraps round on overflow.
constexpr int PowInt(int value, int power) {
    unsigned product = 1;
    for (int i = 0; i < power; ++i) product *= static_cast<unsigned>(value);
    return static_cast<int>(product);
}

}  // namespace MathUtil
