#pragma once

#include <string>
#include <vector>

#include "content/kit/model.h"
#include "engine/render/assets.h"

// Ways to make sprites out of drawings, models and other sprites. Nothing is read or painted until it is drawn.

inline constexpr float ICON_SIZE = 128;

// assets/icons/<name>.svg. What is drawn there in #40C060, #90E0A0 and #208040 takes the tint, its light and its shade.
SpritePtr Drawing(std::string name, Color tint = Color::Hex(0x40C060), Vec2 size = Vec2(ICON_SIZE), float border = 0);
// A model seen from the front, `pitch` degrees from above and turned by `yaw`.
SpritePtr Photo(std::function<Model()> recipe, float pitch = 28, float yaw = 25);

// With the dark rim that makes an icon read on any ground. The picture shrinks to make room for it.
SpritePtr Outlined(SpritePtr picture);
// Washed out, for what is disabled or locked.
SpritePtr Greyed(SpritePtr picture);
// Half way to grey, keeping its hue: what cannot be paid for yet, still in its own colour.
SpritePtr Paled(SpritePtr picture);

// A square picture in a collage, in shares of the whole, from its bottom left corner.
struct CollagePiece {
    SpritePtr picture;
    float size = 1;
    Vec2 centre{0.5f, 0.5f};
};
// Later pieces lie on top.
SpritePtr Collage(std::vector<CollagePiece> pieces, float size = ICON_SIZE);

// The finished icons that views use: outlined, and for drawings shared within the run.
SpritePtr Icon(const std::string& name, Color tint = Color::Hex(0x40C060));
SpritePtr ModelIcon(std::function<Model()> recipe, float pitch = 28, float yaw = 25);
// An icon with a smaller one on its lower right corner.
SpritePtr Badged(SpritePtr icon, SpritePtr badge);
