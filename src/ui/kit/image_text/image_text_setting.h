#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

NAMED_ENUM(ImageTextTheme, None, Theme01, Theme02, Theme03);

// Also a glyph's index in its theme.
enum class CharacterType { _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, Comma, Period, Plus, Minus, None = 1000 };

// One glyph of a theme.
struct ImageMetaData {
    std::string characterImagePath;
    Vec2 pivot{0.5f, 0};
    Vec2 size{100, 100};
};

struct ImageTextThemeData {
    ImageTextTheme theme = ImageTextTheme::None;
    std::vector<ImageMetaData> characterImageMetaDatas;

    int GetImagePathCounts() const { return static_cast<int>(characterImageMetaDatas.size()); }
    // A glyph that the theme lacks has the default pivot and size.
    Vec2 GetProperPivot(CharacterType character) const { return Glyph(character).pivot; }
    Vec2 GetProperSize(CharacterType character) const { return Glyph(character).size; }
    const std::string& GetProperPath(CharacterType character) const { return Glyph(character).characterImagePath; }

private:
    const ImageMetaData& Glyph(CharacterType character) const;
};

// The looks in which numbers can be printed with pictures.
struct ImageTextSetting {
    static constexpr const char* PATH = "Varnholt/ImageText/ImageTextSetting";

    // Throws when the settings are missing.
    static const ImageTextSetting& Instance();

    // By position: Theme01 is the first entry. Null when there is none.
    const ImageTextThemeData* ThemeData(ImageTextTheme theme) const;

    // Each printer has pools of its own instead of sharing the manager's.
    bool setInnerObjectPool = false;
    std::string baseImageTextPrefabPath;
    std::vector<ImageTextThemeData> datas;
};
