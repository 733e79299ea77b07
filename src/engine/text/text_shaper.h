#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/text/font_asset.h"
#include "engine/text/font_library.h"
#include "engine/text/markup.h"

struct UBiDi;
struct UBreakIterator;
struct hb_buffer_t;

struct ShapedGlyph {
    const FontFace* face;
    uint32_t id;
    // From the left end of its cluster.
    Vec2 offset;
};

// The smallest piece that a line can be broken or reordered at: a letter with its marks, a ligature or a sprite.
struct TextCluster {
    int style = 0;
    int firstGlyph = 0, glyphCount = 0;
    float advance = 0;
    // Embedding levels of the cluster and of its paragraph; odd is right to left.
    uint8_t level = 0, paragraphLevel = 0;
    bool blank = false;
    bool endsParagraph = false;
    bool mayStartLine = false;
};

// A text as glyphs in reading order, not yet broken into lines.
struct ShapedText {
    std::vector<MarkupStyle> styles;
    std::vector<TextLink> links;
    std::vector<TextCluster> clusters;
    std::vector<ShapedGlyph> glyphs;
    // What stands in for the end of a text that is cut short, at size 1.
    ShapedGlyph ellipsis{};
    float ellipsisAdvance = 0;
    bool lacksGlyphs = false;
};

// Picks a face, a script and a direction for every character, and turns the characters into glyphs.
class TextShaper {
public:
    // The side of an inline sprite and the extra room of a bold letter, as fractions of the font size.
    static constexpr float SPRITE_SIZE = 1.2f;
    static constexpr float BOLD_WEIGHT = 0.022f;

    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    ShapedText Shape(StyledText styled, const FontAsset& font);
    FontLibrary& Fonts() { return _fonts; }

private:
    struct Unit;
    struct Job;

    void ChooseFaces(Job& job);
    void FindDirections(Job& job);
    void FindLineBreaks(Job& job);
    void ShapeRun(Job& job, int begin, int end);
    void ShapeEllipsis(Job& job);

    FontLibrary _fonts;
    // What is known of each unit of the text being shaped, kept for the next.
    std::vector<Unit> _units;
    hb_buffer_t* _buffer;
    UBiDi* _bidi;
    std::map<std::string, UBreakIterator*> _lineBreakers;
};
