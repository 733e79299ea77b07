#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An sRGB colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color WHITE, BLACK, CLEAR;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Red in the lowest byte, as a vertex or pixel holds it.
    uint32_t Packed() const;
    // "RRGGBB".
    std::string ToHex() const;

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
