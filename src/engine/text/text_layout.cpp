/*
 * Breaks shaped text into lines, finds the scale at which they fit the box, and places glyphs,
 * sprites, rules and link areas. Lines works at full size in a box divided by the scale, so trying
 * a scale means breaking the text again but not shaping it again. LayOutText cuts the lines short
 * if asked, then passes them from top to bottom to one Typesetter, which applies the scale.
 * Clusters stay in reading order until the Typesetter reorders each line for display.
 */
#include "engine/text/text_layout.h"

#include <unicode/ubidi.h>

#include <algorithm>

namespace {

// Lines have the same proportions in every font, so that a fallback glyph never moves its neighbours. With these,
// capitals and digits sit in the middle of their line. All are fractions of the font size.
constexpr float ASCENT = 0.95f;
constexpr float DESCENT = 0.25f;
constexpr float LINE_HEIGHT = ASCENT + DESCENT;
constexpr float LINE_MIDDLE = LINE_HEIGHT / 2 - DESCENT;
// The empty top and bottom of a text may stick out of its box.
constexpr float BLANK_HEIGHT = 0.2f;
constexpr float UNDERLINE_HEIGHT = -0.14f;
constexpr float STRIKE_HEIGHT = 0.3f;
constexpr float RULE_THICKNESS = 0.07f;

// A box made from a text's own measure must hold it, whatever the rounding.
constexpr float FIT_TOLERANCE = 1.0005f;
// Each step halves the range of scales, so seven leave 1/128 of it: about 0.004 for a range from
// 0.5 to 1.
constexpr int SHRINK_STEPS = 7;

// The clusters from begin up to, but not including, end, without the blanks that close the line.
// Width and font size are at full size, before any scale.
struct Line {
    int begin = 0, end = 0;
    float width = 0;
    float fontSize = 0;
    bool endsInEllipsis = false;
};

// The lines of a text at its full size, in a box that is enlarged by as much as the text will be shrunk.
class Lines {
public:
    Lines(const ShapedText& text, const TextBox& box, float scale)
        : _text(&text), _room(box.size / scale * FIT_TOLERANCE), _spacing(box.lineSpacing) {
        // Counted first, so that the list grows once.
        const int count = static_cast<int>(text.clusters.size());
        const float room = box.wrap ? _room.x : TextBox::UNLIMITED;
        int lines = 0;
        for (int begin = 0; begin < count; ++lines) begin = EndOfLine(begin, room);
        _lines.reserve(lines);
        for (int begin = 0; begin < count;) {
            const int end = EndOfLine(begin, room);
            _lines.push_back(Measure(begin, end));
            begin = end;
        }
    }

    const std::vector<Line>& All() const { return _lines; }
    float Step(const Line& line) const { return line.fontSize * LINE_HEIGHT * _spacing; }

    // Line spacing counts between lines but not below the last: two lines of size 10 at a spacing
    // of 1.5 are 18 + 12 = 30 tall.
    Vec2 Size() const {
        Vec2 size(0, 0);
        for (const Line& line : _lines)
            size = {std::max(size.x, line.width),
                    size.y + (&line == &_lines.back() ? line.fontSize * LINE_HEIGHT : Step(line))};
        return size;
    }

    bool Fit() const { return !_brokeWord && Size().x <= _room.x && !TooTall(); }

    // Drops lines from the bottom until the rest is low enough, but keeps the first even where it
    // is too tall. Lines that are merely too wide, as in unwrapped text, get an ellipsis as well.
    void CutShort() {
        while (_lines.size() > 1 && TooTall()) {
            _lines.pop_back();
            _lines.back().endsInEllipsis = true;
        }
        for (Line& line : _lines)
            if (line.endsInEllipsis || line.width > _room.x) EndInEllipsis(line);
    }

private:
    // A line of size 10 is 12 tall, yet passes in a box of 10, as 2 of it may stick out.
    bool TooTall() const { return !_lines.empty() && Size().y - BLANK_HEIGHT * _lines.front().fontSize > _room.y; }

    // Returns where the next line begins. For "aa bb" with clusters 10 wide and a room of 35, the
    // sum reaches 40 at the first b, which may start a line, so the line ends before it.
    int EndOfLine(int begin, float room) {
        const int count = static_cast<int>(_text->clusters.size());
        int lastBreak = begin;
        float width = 0;
        for (int i = begin; i < count; ++i) {
            const TextCluster& cluster = _text->clusters[i];
            if (cluster.endsParagraph) return i + 1;
            if (cluster.mayStartLine) lastBreak = i;
            width += cluster.advance;
            // Blanks may hang over the edge, since Measure leaves them out. The first cluster is
            // taken however wide it is, or the constructor's loop would never move on.
            if (width <= room || cluster.blank || i == begin) continue;
            _brokeWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
        return count;
    }

    Line Measure(int begin, int end) const {
        Line line{begin, end};
        while (line.end > begin && _text->clusters[line.end - 1].blank) --line.end;
        for (int i = begin; i < line.end; ++i) line.width += _text->clusters[i].advance;
        // An empty line is as tall as the line break that makes it.
        for (int i = begin; i < std::max(line.end, begin + 1); ++i)
            line.fontSize = std::max(line.fontSize, _text->styles[_text->clusters[i].style].size);
        return line;
    }

    void EndInEllipsis(Line& line) const {
        const float ellipsis = _text->ellipsisAdvance * line.fontSize;
        // With a room of 100, an ellipsis of 10 and a line of 95, a last cluster of 8 has to go:
        // 87 + 10 fits. Blanks go too, so that the ellipsis touches a word.
        while (line.end > line.begin && (line.width + ellipsis > _room.x || _text->clusters[line.end - 1].blank))
            line.width -= _text->clusters[--line.end].advance;
        line.width += ellipsis;
        line.endsInEllipsis = true;
    }

    const ShapedText* _text;
    Vec2 _room;
    float _spacing;
    std::vector<Line> _lines;
    bool _brokeWord = false;
};

// Bisects between a scale taken as fitting and one that is too large. If no middle fits, the
// smallest scale comes back untested, so the caller must still ask Fit.
float LargestScaleThatFits(const ShapedText& text, const TextBox& box) {
    if (box.smallestScale >= 1 || Lines(text, box, 1).Fit()) return 1;
    float fits = box.smallestScale, tooLarge = 1;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (fits + tooLarge) / 2;
        (Lines(text, box, middle).Fit() ? fits : tooLarge) = middle;
    }
    return fits;
}

// Writes lines into a layout from left to right.
class Typesetter {
public:
    Typesetter(const ShapedText& text, TextLayout& layout) : _text(text), _layout(layout) {
        _levels.reserve(text.clusters.size());
        _order.reserve(text.clusters.size());
    }

    void Set(const Line& line, Vec2 start) {
        _pen = start;
        const bool rightToLeft = _text.clusters[line.begin].paragraphLevel % 2 == 1;
        // The ellipsis stands where reading stops. In a right-to-left line that is the left end,
        // so it must be set before the pen moves.
        if (line.endsInEllipsis && rightToLeft) SetEllipsis(line);
        for (int index : VisualOrder(line)) Set(_text.clusters[line.begin + index]);
        if (line.endsInEllipsis && !rightToLeft) SetEllipsis(line);
    }

private:
    // Into lists that every line of the text shares.
    const std::vector<int32_t>& VisualOrder(const Line& line) {
        _levels.clear();
        for (int i = line.begin; i < line.end; ++i) _levels.push_back(_text.clusters[i].level);
        _order.resize(_levels.size());
        // Gives the index within the line for each place from the left: levels 0, 0, 1, 1 become
        // 0, 1, 3, 2.
        ubidi_reorderVisual(_levels.data(), static_cast<int32_t>(_levels.size()), _order.data());
        return _order;
    }

    void Set(const TextCluster& cluster) {
        const MarkupStyle& style = _text.styles[cluster.style];
        const float size = style.size * _layout.scale;
        const float advance = cluster.advance * _layout.scale;
        const auto band = [&](float middle, float thickness) {
            return TextLayout::Area{_pen + Vec2(0, (middle - thickness / 2) * size),
                                    _pen + Vec2(advance, (middle + thickness / 2) * size), cluster.style};
        };

        // Blanks draw no glyph but still get their rules and links, so an underline runs on
        // between words.
        for (int i = 0; i < cluster.glyphCount && !cluster.blank; ++i) {
            const ShapedGlyph& glyph = _text.glyphs[cluster.firstGlyph + i];
            _layout.glyphs.push_back({glyph.face, glyph.id, _pen + glyph.offset * _layout.scale, size, cluster.style});
        }
        if (style.sprite != MarkupStyle::NONE) _layout.sprites.push_back(band(LINE_MIDDLE, TextShaper::SPRITE_SIZE));
        if (style.underline) Extend(_layout.rules, band(UNDERLINE_HEIGHT, RULE_THICKNESS));
        if (style.strike) Extend(_layout.rules, band(STRIKE_HEIGHT, RULE_THICKNESS));
        if (style.link != MarkupStyle::NONE) Extend(_layout.links, band(LINE_MIDDLE, LINE_HEIGHT));
        _pen.x += advance;
    }

    void SetEllipsis(const Line& line) {
        const float size = line.fontSize * _layout.scale;
        const int style = _text.clusters[std::max(line.begin, line.end - 1)].style;
        if (_text.ellipsis.face) _layout.glyphs.push_back({_text.ellipsis.face, _text.ellipsis.id, _pen, size, style});
        _pen.x += _text.ellipsisAdvance * size;
    }

    // Lengthens the area that ends exactly where the next one begins, if style and top edge agree.
    // The search looks past the last entry because underlines and strikes alternate in one list.
    // Exact comparison works, as both edges come from the same sum of pen and advance.
    static void Extend(std::vector<TextLayout::Area>& areas, const TextLayout::Area& next) {
        const auto touching = std::find_if(areas.rbegin(), areas.rend(), [&](const TextLayout::Area& area) {
            return area.style == next.style && area.max == Vec2(next.min.x, next.max.y);
        });
        if (touching == areas.rend()) {
            areas.push_back(next);
        } else {
            touching->max = next.max;
        }
    }

    const ShapedText& _text;
    TextLayout& _layout;
    Vec2 _pen{0, 0};
    std::vector<UBiDiLevel> _levels;
    std::vector<int32_t> _order;
};

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextBox& box) {
    TextLayout layout;
    const float scale = layout.scale = LargestScaleThatFits(text, box);
    Lines lines(text, box, scale);
    // Asked before CutShort, after which the shortened lines could seem to fit.
    layout.overflows = !lines.Fit();
    if (layout.overflows && box.ellipsis) lines.CutShort();
    layout.lineCount = static_cast<int>(lines.All().size());
    // With an ellipsis at the end of each line, at the most.
    layout.glyphs.reserve(text.glyphs.size() + lines.All().size());

    const float height = lines.Size().y * scale;
    // The top edge of the first line, y up: a text 40 tall in a box of 100, aligned at 0.5, starts
    // at 60 * 0.5 + 40 = 70.
    float top = (box.size.y - height) * box.alignment.y + height;
    Typesetter typesetter(text, layout);
    for (const Line& line : lines.All()) {
        // What starts at the left in a left-to-right text starts at the right in a right-to-left one.
        const bool rightToLeft = text.clusters[line.begin].paragraphLevel % 2 == 1;
        // Only alignments left of the middle are mirrored: 0 becomes 1, while 0.5 and 1 stay.
        const float across = rightToLeft && box.alignment.x < 0.5f ? 1 - box.alignment.x : box.alignment.x;
        const float left = (box.size.x - line.width * scale) * across;
        typesetter.Set(line, {left, top - ASCENT * line.fontSize * scale});
        top -= lines.Step(line) * scale;
    }
    return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextBox& box) { return Lines(text, box, 1).Size(); }
