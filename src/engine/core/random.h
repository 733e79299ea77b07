#pragma once

#include <cstdint>

#include "engine/core/math.h"

// A small seedable generator. It is a plain value: copy it to save its state, assign to restore it.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    // From `min` up to but without `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);
    // In [0, 1).
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

// The generator that game logic shares. What is only for show uses its own, so that drawing cannot change a run.
namespace Random {

RandomGenerator& Shared();
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

// Throws for an empty list.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random
