/*
 * Defines the shared colours as compile-time constants, with functions that derive further shades
 * from them. Lighter goes through Mix towards WHITE, while Darker scales the channels directly.
 */
#pragma once

#include "engine/core/color.h"

// The colours of the world. There is no black and no pure grey: darks lean to violet and lights to cream.
namespace palette {

// Lighter mixes towards this colour, so a change here shifts the lightened shades too.
inline constexpr Color WHITE = Color::Hex(0xFFFDF8);
inline constexpr Color CREAM = Color::Hex(0xFFF0D2);
inline constexpr Color SAND = Color::Hex(0xF4D9A0);
inline constexpr Color STEEL = Color::Hex(0xCBD8E8);
inline constexpr Color SLATE = Color::Hex(0x8493B5);
inline constexpr Color CHARCOAL = Color::Hex(0x4D5073);
inline constexpr Color INK = Color::Hex(0x352B4D);

inline constexpr Color RED = Color::Hex(0xF04E4A);
inline constexpr Color WINE = Color::Hex(0xB3304F);
inline constexpr Color CORAL = Color::Hex(0xFF8268);
inline constexpr Color ORANGE = Color::Hex(0xFF9A2E);
inline constexpr Color YELLOW = Color::Hex(0xFFD83D);
inline constexpr Color GOLD = Color::Hex(0xFFC233);
inline constexpr Color LIME = Color::Hex(0x9BDB4A);
inline constexpr Color GREEN = Color::Hex(0x4CC263);
inline constexpr Color FOREST = Color::Hex(0x2B8F62);
inline constexpr Color MINT = Color::Hex(0x8FE6C4);
inline constexpr Color TEAL = Color::Hex(0x25BDB6);
inline constexpr Color SKY = Color::Hex(0x62C6FA);
inline constexpr Color BLUE = Color::Hex(0x3D8BF0);
inline constexpr Color NAVY = Color::Hex(0x34478F);
inline constexpr Color LILAC = Color::Hex(0xC6A8F7);
inline constexpr Color PURPLE = Color::Hex(0x8F5FE0);
inline constexpr Color PINK = Color::Hex(0xFF8FBC);
inline constexpr Color ROSE = Color::Hex(0xF5568F);

inline constexpr Color GLASS = Color::Hex(0xB4E8FB);
inline constexpr Color PINE = Color::Hex(0xEDBE7E);
inline constexpr Color OAK = Color::Hex(0xCE8B4E);
inline constexpr Color WALNUT = Color::Hex(0x8A5238);
inline constexpr Color KRAFT = Color::Hex(0xDDAA6E);
inline constexpr Color CRUST = Color::Hex(0xF2A544);
inline constexpr Color COCOA = Color::Hex(0x74402B);

inline constexpr Color GRASS = Color::Hex(0x93D65E);
inline constexpr Color PAVEMENT = Color::Hex(0xE9E0D6);
inline constexpr Color ASPHALT = Color::Hex(0x7B81A3);
inline constexpr Color WATER = Color::Hex(0x4FD0E8);

constexpr Color Mix(Color from, Color to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount,
            from.a + (to.a - from.a) * amount};
}

// Alpha moves towards that of WHITE as well, unlike in Darker, which keeps it.
constexpr Color Lighter(Color color, float amount = 0.35f) { return Mix(color, WHITE, amount); }

// Green fades fastest, so that a shade grows richer instead of muddy.
constexpr Color Darker(Color color, float amount = 0.2f) {
    // The default 0.2 leaves 82% of red, 77% of green and 84% of blue. Green reaches zero first,
    // at an amount of about 0.87, so larger amounts would make it negative.
    return {color.r * (1 - amount * 0.9f), color.g * (1 - amount * 1.15f), color.b * (1 - amount * 0.8f), color.a};
}

}  // namespace palette
