// Single-precision maths. Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

namespace Vec {
inline const Vec3 ZERO{0, 0, 0};
inline const Vec3 ONE{1, 1, 1};
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
}  // namespace Vec

// Unlike std::clamp, the bounds may cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    // Only `value` decides T, so whole-number bounds work with a float. With crossed bounds,
    // Clamp(5, 10, 0) gives 10. NaN fails both tests and comes back unchanged.
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Numbers are kept out so that they take the float overloads below. Otherwise T would be int for
// two ints, and halfway from 1 to 2 would be cut to 1.
template <class T>
    requires(!std::is_arithmetic_v<T>)
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
    requires(!std::is_arithmetic_v<T>)
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Extrapolates for t outside 0 to 1: from 0 to 10, a t of 1.5 gives 15.
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. The ends may run downwards: from 10 to 0, the value 2.5
    // gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
// `velocity` is read and written: keep one variable for each damped value, pass it back on the
// next call, and start it at 0 for a value at rest.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Conversions to whole numbers saturate, and give 0 for NaN.
template <std::integral T = int>
constexpr T Saturate(long double value) {
    using Limits = std::numeric_limits<T>;
    // NaN is the one value that differs from itself.
    if (value != value) return 0;
    // The limits are tested before the cast, since casting a value out of range is undefined. As
    // an int, 3e9 gives 2147483647.
    return value <= Limits::min() ? Limits::min() : value >= Limits::max() ? Limits::max() : static_cast<T>(value);
}
// So 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }  // Half to even.
// Rounds down for negatives too, where a cast would cut towards zero: -1.5 gives -2, not -1.
inline int FloorToInt(double value) { return Saturate(std::floor(value)); }
inline int CeilToInt(double value) { return Saturate(std::ceil(value)); }

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both terms have the same sign, so the sign of b tells which limit
    // was passed.
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor of an overflowing product is 0, so differing signs mean that it fell below
    // the minimum.
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

float Length(const Vec2& v);
float Length(const Vec3& v);
float SqrLength(const Vec2& v);
float SqrLength(const Vec3& v);
float Distance(const Vec2& a, const Vec2& b);
float Distance(const Vec3& a, const Vec3& b);
// Zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);
Vec2 ClampLength(const Vec2& v, float maxLength);
// A vector within the limit comes back untouched; a longer one keeps its direction.
Vec3 ClampLength(const Vec3& v, float maxLength);
inline Vec3 WithY(const Vec3& v, float y) { return {v.x, y, v.z}; }
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);
float Angle(const Vec3& a, const Vec3& b);

// Rolls about z, then pitches about x, then turns about y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Each angle lies in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// No rotation for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec::UP);
Quat Slerp(const Quat& from, const Quat& to, float t);
// Never passes `to`: with 90 degrees to go and at most 30 allowed, it slerps by a third.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

// An axis-aligned rectangle, from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Expects min to be at most max on both axes; otherwise the size is negative, and Contains is
    // false for every point.
    static Rect FromMinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The lower edges belong to the rectangle and the upper ones do not, so rectangles side by
    // side never both claim a point. With x 0 and width 10, a point at x = 10 is outside.
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        // Strict tests: rectangles that only share an edge do not overlap.
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
    // Compares exactly, without a tolerance.
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    // The default is a single point at the origin, not an empty box. To enclose a set of points,
    // begin with both corners at the first one, or the origin is enclosed too.
    Vec3 min{0}, max{0};

    // `size` is the full extent, not half of it: a size of 2 around 0 runs from -1 to 1.
    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(const Vec3& point) const;
    // Inline, as the search for triggers' visitors asks it for every pair that it tries.
    bool Overlaps(const Bounds& other) const {
        // Unlike Rect, boxes that only touch do overlap, which also lets Contains pass a point as
        // a box of no size.
        return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y && other.min.y <= max.y &&
               other.max.z >= min.z && other.min.z <= max.z;
    }
    void Encapsulate(const Vec3& point);
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};

    // The direction is not normalized, so distance counts in its lengths: along (0, 0, 2), a
    // distance of 3 lies 6 units away.
    Vec3 At(float distance) const { return origin + direction * distance; }
};
