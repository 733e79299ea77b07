#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Lengths are fractions of the font size.
struct TextOutline {
    Color color = Color::CLEAR;
    float width = 0;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = Color::CLEAR;
    Vec2 offset{0, 0};

    bool operator==(const TextShadow&) const = default;
};

// How the letters of a font are dressed.
struct TextMaterial {
    TextOutline outline;
    TextShadow shadow;

    bool operator==(const TextMaterial&) const = default;
};

// A font: installed families in order of preference. What none of them has is drawn from the fallback families.
struct FontAsset {
    std::string name = "Default";
    std::vector<std::string> families{"Quicksand"};
    // A BCP 47 tag. It picks regional letter forms and line-breaking rules.
    std::string language = "en";
    bool bold = true;
    TextMaterial material;

    // Asks the font's own families only.
    bool HasCharacter(char32_t character) const;
};

using FontHandle = std::shared_ptr<const FontAsset>;
