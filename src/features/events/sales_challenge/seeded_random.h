#pragma once

#include <array>
#include <cstdint>

// The subtractive generator that replays a rival's sales: the same seed gives the same sequence on every run, so a
// rival's score never needs to be stored.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    // From `lo` up to but without `hi`; `lo` when they are equal. Needs lo <= hi.
    int32_t Next(int32_t lo, int32_t hi);

private:
    static constexpr int32_t MBIG = 2147483647;

    int32_t Step();
    double Sample() { return Step() * (1.0 / MBIG); }

    std::array<int32_t, 56> _seedArray{};
    int _next = 0, _partner = 21;
};
