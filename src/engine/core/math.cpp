/*
 * Works out the scalar, vector, rotation and box functions of the header. Small templates at the
 * top serve the float, Vec2 and Vec3 overloads alike. A vector too short to normalize becomes
 * exactly zero, and the rotation builders test for that zero to choose a fallback. Nothing is kept
 * between calls: damping leaves its velocity with the caller.
 */
#include "engine/core/math.h"

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class V>
V UnitOrZero(const V& v) {
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : V(0);
}

template <class V>
V Limited(const V& v, float maxLength) {
    // Comparing squares spares the root for vectors within the limit. (3, 4) limited to 2.5 has 25
    // > 6.25 and becomes (1.5, 2).
    return glm::dot(v, v) > maxLength * maxLength ? UnitOrZero(v) * maxLength : v;
}

// A critically damped spring that never passes its target.
template <class V>
V Damp(const V& current, const V& target, V& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smoothTime of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = current - target;
    // This is the spring's exact solution, not a small-step estimate, so long frames stay stable.
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: omega 2, decay 0.368, offset -10,
    // impulse -10, so the result is 10 - 7.36 = 2.64 and the velocity 7.36.
    const V impulse = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - impulse * omega) * decay;
    const V next = (offset + impulse) * decay;
    // A negative product means that the step crossed to the far side of the target, so it stops
    // there.
    if (glm::dot(offset, next) >= 0) return target + next;
    velocity = V(0);
    return target;
}

float WrapDegrees(float radians) {
    const float degrees = radians * RAD_TO_DEG;
    // Floats near 360 are about 0.00003 apart, so a tiny negative angle plus 360 could round to
    // 360 itself, outside the promised range.
    if (std::abs(degrees) < 1e-4f) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value: 1000 and 1000.0005 match. Against 0 only
    // values up to the smallest normal float match.
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Floor, unlike truncation, wraps negatives upwards: -30 in 360 gives 330. The clamp catches
    // rounding, so the result may equal the length.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 3, a value of 4 has passed the top by 1 and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

float DeltaAngle(float from, float to) {
    // The shorter way round, in (-180, 180]: 350 to 10 gives 20, and 10 to 350 gives 340, then
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float Length(const Vec2& v) { return glm::length(v); }
float Length(const Vec3& v) { return glm::length(v); }
float SqrLength(const Vec2& v) { return glm::dot(v, v); }
float SqrLength(const Vec3& v) { return glm::dot(v, v); }
float Distance(const Vec2& a, const Vec2& b) { return glm::distance(a, b); }
float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
Vec2 Normalized(const Vec2& v) { return UnitOrZero(v); }
Vec3 Normalized(const Vec3& v) { return UnitOrZero(v); }
Vec2 ClampLength(const Vec2& v, float maxLength) { return Limited(v, maxLength); }
Vec3 ClampLength(const Vec3& v, float maxLength) { return Limited(v, maxLength); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for 0 matters when maxStep is negative, where the first test fails and the division
    // would be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

// Needs no unit vectors, and stays precise for nearly parallel ones, where an arc cosine would
// not.
float Angle(const Vec3& a, const Vec3& b) { return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * RAD_TO_DEG; }

namespace {

// What glm::angleAxis gives, without its sine and cosine for no turn at all, as most of a pose's angles are: the sine
// of a zero is that zero, with its sign, and its cosine is 1. Otherwise both come from one call, which gives what the
// two calls would, bit for bit, for every float.
Quat AboutAxis(float radians, const Vec3& axis) {
    const float half = radians * 0.5f;
    if (half == 0) return Quat(1.f, axis * half);
    float sine = 0, cosine = 1;
    sincosf(half, &sine, &cosine);
    return Quat(cosine, axis * sine);
}

}  // namespace

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    return AboutAxis(radians.y, Vec3(0, 1, 0)) * AboutAxis(radians.x, Vec3(1, 0, 0)) *
           AboutAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the turned forward axis; its horizontal length falls to 0 as it points straight
    // up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    const bool vertical = level < 1e-4f;
    // Here turning and rolling share one axis and cannot be told apart, so y takes the whole turn
    // and z is 0.
    if (vertical) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat();
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was parallel to forward or zero. World up is used instead, or the z axis when forward
    // is itself nearly vertical; the sign of z.y keeps x pointing right both ways.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.y) > 0.9f ? Vec3(0, 0, z.y) : Vec3(0, -1, 0)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute w keeps the angle
    // within 0 to 180.
    return 2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * RAD_TO_DEG;
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale first, then rotation, then position, without multiplying
    // whole matrices.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(const Vec3& point) const { return Overlaps({point, point}); }

void Bounds::Encapsulate(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Gives the box around all eight moved corners without visiting them. A size of (2, 4, 6)
    // turned 90 degrees about y becomes (6, 4, 2). The matrix must be affine, as w is dropped.
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}
