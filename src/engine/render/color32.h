/*
 * Packs a float colour into four bytes and tints and premultiplies on the bytes, with each result
 * rounded to the nearest step.
 */
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"

// A colour in four bytes, as pixels and vertices hold it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr Color32 Premultiplied() const { return {Scale(r, a), Scale(g, a), Scale(b, a), a}; }
    constexpr Color32 operator*(Color32 o) const { return {Scale(r, o.r), Scale(g, o.g), Scale(b, o.b), Scale(a, o.a)}; }
    bool operator==(const Color32&) const = default;

private:
    // NaN fails the comparison and gives 0 instead of reaching the cast, which would be undefined.
    // 0.5 gives 127.5 + 0.5 = 128.
    static constexpr uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
    }
    // The 127 rounds to nearest: 128 * 255 + 127 = 32767, which divides to 128, so a factor of 255
    // changes nothing.
    static constexpr uint8_t Scale(unsigned value, unsigned factor) { return (value * factor + 127) / 255; }
};
