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

// A colour as a vertex or pixel holds it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr Color32 Premultiplied() const { return {Scale(r, a), Scale(g, a), Scale(b, a), a}; }
    constexpr Color32 operator*(Color32 o) const {
        return {Scale(r, o.r), Scale(g, o.g), Scale(b, o.b), Scale(a, o.a)};
    }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t Byte(float channel) {
        return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
    }
    static constexpr uint8_t Scale(unsigned value, unsigned factor) { return (value * factor + 127) / 255; }
};
