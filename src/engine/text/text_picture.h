#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/text/font_asset.h"

// Words painted into a picture, for pictures that carry their own text. The text is wrapped and centred in the
// picture, and shrinks to half its size where it would not fit; markup is not read.
struct TextPicture {
    float fontSize = 48;
    Color color = Color::WHITE;
    TextOutline outline;
};

Bitmap PaintText(std::string_view text, const FontAsset& font, const TextPicture& look, int width, int height);
