// The interface's colours, and the sprites that are drawn from them.
#pragma once

#include "engine/core/color.h"
#include "engine/render/assets.h"

namespace ui {

// Outlines, the empty part of a gauge, and what dims the world.
inline constexpr Color INK = Color::Hex(0x47284A);
inline constexpr Color PLUM = Color::Hex(0x74507A);
inline constexpr Color DUSK = Color::Hex(0x251650);
// Text on cream.
inline constexpr Color BROWN = Color::Hex(0x70402F);
inline constexpr Color TAUPE = Color::Hex(0xA6795C);
// Surfaces: a card on a panel, the panel, and a well sunk into it.
inline constexpr Color WHITE = Color::Hex(0xFFFEFA);
inline constexpr Color CREAM = Color::Hex(0xFFF4DC);
inline constexpr Color SAND = Color::Hex(0xF5DEB2);

inline constexpr Color GREEN = Color::Hex(0x5BCB3F);
inline constexpr Color YELLOW = Color::Hex(0xFFC426);
inline constexpr Color ORANGE = Color::Hex(0xFF9431);
inline constexpr Color RED = Color::Hex(0xF8574F);
inline constexpr Color PINK = Color::Hex(0xFA6FB2);
inline constexpr Color PURPLE = Color::Hex(0xA271F2);
inline constexpr Color BLUE = Color::Hex(0x3BA9F7);
inline constexpr Color TEAL = Color::Hex(0x27C6B5);
inline constexpr Color GRAY = Color::Hex(0xB0AEC4);

// Darker in the same hue.
Color Shade(Color color, float amount);
Color Highlight(Color color, float amount);

// The corner radius of the sprite "Round" at a border scale of 1.
inline constexpr float ROUND_RADIUS = 32;
// The thick bottom of a button, which its content keeps clear of.
inline constexpr float BUTTON_LIP = 10;

// The title band of a popup, in any colour.
SpritePtr BandSprite(Color color);

// Registers these sprites:
//   Btn_COLOUR, Btn_COLOUR2 (squarer), Btn_COLOUR3 (rounder) and Btn_COLOUR_noOutline, for Green, Gray, Yellow, Blue,
//     Pink, Red, Orange, Purple, Teal and Cream
//   Panel, Card, Well, Balloon, BalloonTail, GaugeTrack, Knob, Badge
//   white, for tinting: Round, RoundFrame, Pill, GaugeFill, Disc, Ring, Glow, Rays, Cross, Check, Chevron, Plus
void RegisterSkin();

}  // namespace ui
