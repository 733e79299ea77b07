#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

// What the tags in force say about a stretch of text.
struct MarkupStyle {
    static constexpr int NONE = -1;

    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool underline = false;
    bool strike = false;
    int link = NONE;
    int sprite = NONE;
};

// A `<link="id">words</link>` of a text. The words are given as they stand between the tags.
struct TextLink {
    std::string id;
    std::string words;
};

// A text with its tags taken out. An inline sprite is one object-replacement character.
struct StyledText {
    std::u16string text;
    std::vector<int> styleAt;
    std::vector<MarkupStyle> styles;
    std::vector<TextLink> links;
};

// Reads <color>, <size>, <sprite>, <link>, <b>, <u> and <s>. Anything that is not a well-formed tag stays as text.
StyledText ParseMarkup(std::string_view markup, float fontSize, bool readTags = true);

// The characters of a UTF-8 text; a broken sequence gives the replacement character.
std::u32string DecodeUtf8(std::string_view text);
