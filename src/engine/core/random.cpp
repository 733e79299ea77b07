/*
 * Draws numbers and points from one 64-bit state. Each draw advances it, so the same seed and the
 * same order of calls repeat the same results.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    // In 64 bits, as the full int range overflows an int. Reversed bounds count down: Range(5, 2)
    // gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    const auto steps = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float RandomGenerator::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

// The top 24 bits fit a float exactly, so it cannot round up to 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Value() * 2 * PI;
    // The root spreads points evenly over the area, not crowded at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Retries points in the cube's corners, so the number of draws varies.
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SqrLength(point) <= 1) return point;
    }
}

RandomGenerator& Random::Shared() {
    struct SharedGenerator {
        RandomGenerator generator{Runtime::Current().Options().seed};
    };
    return PerRun<SharedGenerator>().generator;
}
