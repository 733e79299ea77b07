/*
 * Checks the path from marked-up text to glyphs: ParseMarkup splits off the styles, TextShaper
 * picks faces and glyphs, LayOutText places them in a box, and PaintText turns them into pixels.
 * Widths depend on the font, so the tests give a box the measured width of some words instead of
 * fixed numbers. The last parts check the distance field of a simple shape and the finished
 * bitmaps.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/distance_field.h"
#include "engine/text/text_picture.h"
#include "support/engine/allocation_count.h"
#include "support/engine/engine_test.h"

namespace {

using testing::ElementsAre;

constexpr float SIZE = 20;
// Height of one line at SIZE, so a box this high has room for exactly one.
constexpr float LINE = 24;

class TextLayoutTest : public EngineTest {
protected:
    ShapedText Shape(std::string_view markup) { return PerRun<TextShaper>().Shape(ParseMarkup(markup, SIZE), font); }
    float Width(std::string_view markup) { return MeasureText(Shape(markup), {}).x; }
    TextLayout Lay(std::string_view markup, TextBox box = {.size = {1000, 1000}}) {
        return LayOutText(Shape(markup), box);
    }

    static std::vector<int> GlyphsPerLine(const TextLayout& layout) {
        std::vector<int> counts;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            // Glyphs come line by line with y pointing up, so a new line shows as a drop. Half of
            // SIZE, 10, lies well below the 24 of a line step and leaves room for small offsets
            // within a line. Blank lines have no glyphs and get no entry.
            if (i == 0 || layout.glyphs[i - 1].origin.y - layout.glyphs[i].origin.y > SIZE / 2) counts.push_back(0);
            ++counts.back();
        }
        return counts;
    }

    FontAsset font;
};

TEST(Markup, TagsNestOverlapAndMayStayOpen) {
    // A closing tag ends the last open tag of its own kind, whatever was opened in between, and
    // tags left open last to the end of the text. The sprite takes one character, U+FFFC, at index
    // 8.
    const StyledText styled = ParseMarkup(
        "a<color=#FF0000>b<size=50%>c</color>d<size=16><b>e</size>f<link=\"x\">g<u>h</link><sprite=4><s>i</s>j", SIZE);
    const auto at = [&](int i) { return styled.styles.at(styled.styleAt.at(i)); };

    EXPECT_EQ(styled.text, u"abcdefgh\uFFFCij");
    EXPECT_EQ(at(0).color, std::nullopt);
    EXPECT_EQ(at(2).color, Color::Hex(0xFF0000));
    EXPECT_EQ(at(3).color, std::nullopt);
    // Half of 20 is 10 for c and d, then 16 for e; closing that size brings back 10 for f,
    // although the bold opened after it stays on.
    EXPECT_THAT((std::vector{at(1).size, at(3).size, at(4).size, at(5).size}), ElementsAre(20, 10, 16, 10));
    EXPECT_TRUE(at(8).bold && at(8).underline);
    EXPECT_EQ(at(8).sprite, 4);
    EXPECT_EQ(at(8).link, MarkupStyle::NONE);
    EXPECT_EQ(styled.links.at(at(7).link).id, "x");
    EXPECT_TRUE(at(9).strike && at(9).bold && !at(8).strike && !at(10).strike);
}

TEST(Markup, WhatIsMalformedStaysAsText) {
    // These are all plain ASCII, so widening them byte by byte gives the expected UTF-16.
    for (const std::string_view text : {"1 < 2 > 0", "<>", "</>", "<color=#12>", "<size=-3>", "<size=nan>", "<size=%>",
                                        "<sprite=x>", "<sprite=-1>", "<b", "</b>", "<link>", "<b=1>", "<blink>"})
        EXPECT_EQ(ParseMarkup(text, SIZE).text, std::u16string(text.begin(), text.end()));
    // The first bracket stays as text, the tag right after it still works, and the invalid byte
    // becomes the replacement character.
    EXPECT_EQ(ParseMarkup("<<b>a\xFF", SIZE).text, u"<a\uFFFD");
    // With false, tags are not read at all.
    EXPECT_EQ(ParseMarkup("<b>", SIZE, false).text, u"<b>");
}

TEST_F(TextLayoutTest, EveryScriptFindsAFace) {
    for (const char* text : {"Café ğİ", "Привет", "안녕", "こんにちは", "你好嗎", "สวัสดี", "مرحبا", "🍔❤️", "★→×…"})
        EXPECT_FALSE(Shape(text).lacksGlyphs) << text;
    EXPECT_TRUE(Shape("\U0010FFFD").lacksGlyphs);
    EXPECT_TRUE(font.HasCharacter(U'é'));
    // The font itself has no Korean, yet the loop above found glyphs for it: shaping falls back to
    // other faces, while HasCharacter answers for this font alone.
    EXPECT_FALSE(font.HasCharacter(U'안'));
}

TEST_F(TextLayoutTest, AnEmojiSequenceIsOneColouredGlyph) {
    // Joined emoji, a skin tone, a variation selector and a pair of flag letters: several code
    // points each, but one cluster with a colour picture.
    for (const char* emoji : {"👩‍🍳", "👍🏽", "❤️", "🇰🇷"}) {
        const ShapedText text = Shape(emoji);
        ASSERT_EQ(text.clusters.size(), 1u) << emoji;
        EXPECT_FALSE(text.glyphs[0].face->Picture(text.glyphs[0].id).pixels.Empty()) << emoji;
    }
}

TEST_F(TextLayoutTest, ArabicJoinsAndRunsLeftwardsAroundItsNumbers) {
    // The middle letter of three takes its joined form, a different glyph from the letter standing
    // alone.
    EXPECT_NE(Shape("ممم").glyphs.at(1).id, Shape("م").glyphs.at(0).id);

    const TextLayout layout = Lay("م 12 و");
    std::vector<uint32_t> fromTheLeft, expected;
    for (const auto& glyph : layout.glyphs) fromTheLeft.push_back(glyph.id);
    // From left to right the last letter comes first and the first letter last, while the digits
    // of 12 keep their order. Spaces leave no glyph.
    for (const char* character : {"و", "1", "2", "م"}) expected.push_back(Shape(character).glyphs.at(0).id);
    EXPECT_EQ(fromTheLeft, expected);
}

TEST_F(TextLayoutTest, ArabicOpeningWithALatinNameStillReadsFromTheRightAndStartsThere) {
    const TextBox left{.size = {1000, 1000}, .alignment = {0, 0.5f}};
    const TextLayout arabic = Lay("Bun م", left);
    ASSERT_EQ(arabic.glyphs.size(), 4u);
    // The Latin word comes first in the text, yet the line as a whole runs from the right, so the
    // Arabic letter ends up leftmost.
    EXPECT_EQ(arabic.glyphs.front().id, Shape("م").glyphs.at(0).id);
    // An alignment of 0 means the start of the reading direction: here the n ends at the right
    // edge, 1000, while the purely Latin text below starts at x = 0.
    EXPECT_NEAR(arabic.glyphs.back().origin.x + Width("n"), 1000, 1);

    EXPECT_EQ(Lay("Bun", left).glyphs.front().origin.x, 0);
    const TextLayout centred = Lay("م", {.size = {1000, 1000}});
    EXPECT_NEAR(centred.glyphs.front().origin.x, (1000 - Width("م")) / 2, 1);
}

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
    // Each room is a little too narrow for the whole text. Korean breaks at its space, Thai
    // between words though it has no spaces, and the Japanese full stop may not open a line, so it
    // takes the character before it along, giving 4 and 4.
    const struct {
        const char *text, *room;
        std::vector<int> glyphsPerLine;
    } cases[] = {
        {"one two seven", "one two sev", {6, 5}}, {"one\n\ntwo\n", "one two", {3, 3}},
        {"돈을 주우세요", "돈을 주우세", {2, 4}}, {"ありがとう。はい", "ありがとう", {4, 4}},
        {"ภาษาไทยงาม", "ภาษาไทยงา", {7, 3}},
    };
    for (const auto& [text, room, glyphsPerLine] : cases) {
        const TextLayout layout = Lay(text, {.size = {Width(room), 1000}});
        EXPECT_EQ(GlyphsPerLine(layout), glyphsPerLine) << text;
        EXPECT_FALSE(layout.overflows) << text;
    }
    // The blank line counts, but the newline at the end opens no further one.
    EXPECT_FLOAT_EQ(MeasureText(Shape("one\n\ntwo\n"), {}).y, 3 * LINE);
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndReportsWhatCannotFit) {
    TextBox box{.size = {Width("Congratulations") * 0.7f, 1000}, .smallestScale = 0.5f};
    const TextLayout shrunk = Lay("Congratulations", box);
    // A single word cannot wrap, so it has to shrink to the 0.7 of its width that the box offers,
    // which the limit of 0.5 allows.
    EXPECT_NEAR(shrunk.scale, 0.7f, 0.01f);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);

    box.smallestScale = 0.9f;
    EXPECT_TRUE(Lay("Congratulations", box).overflows);
    // Two lines need 48 of height and the box has 24.
    EXPECT_TRUE(Lay("a\nb", {.size = {100, LINE}}).overflows);
    EXPECT_TRUE(Lay("a b", {.size = {0, 0}, .ellipsis = true}).overflows);
    EXPECT_FALSE(Lay("", {.size = {0, 0}}).overflows);
}

TEST_F(TextLayoutTest, AnEllipsisEndsTheLastLineThatFits) {
    for (const bool wrap : {true, false}) {
        const float room = Width("one two");
        const ShapedText text = Shape("one two seven ten");
        const TextLayout layout = LayOutText(text, {.size = {room, LINE}, .wrap = wrap, .ellipsis = true});
        EXPECT_EQ(layout.lineCount, 1);
        EXPECT_EQ(layout.glyphs.back().id, text.ellipsis.id);
        // The advance is given per unit of font size, hence the factor. The ellipsis has to fit
        // into the room itself, so it may push out letters that would have fitted.
        EXPECT_LE(layout.glyphs.back().origin.x + text.ellipsisAdvance * SIZE, room);
        // Cut text still counts as overflowing, with or without an ellipsis.
        EXPECT_TRUE(layout.overflows);
    }
}

// A text is shaped and laid out again at each change of it, as the guide's words and the counters are: a long one, on
// one line or on several, takes no more allocations than a short one.
TEST_F(TextLayoutTest, ALongTextAllocatesNoMoreThanAShortOne) {
    if (!AreAllocationsCounted()) GTEST_SKIP() << "allocations are not counted in this build";
    const auto allocations = [&](std::string_view markup, TextBox box) {
        // The first pass lets buffers that are kept between calls grow to size; only the second
        // one is counted.
        Lay(markup, box);
        const AllocationsSince again;
        Lay(markup, box);
        return again.Count();
    };
    std::string words = "Pick up the <b>money</b>";
    const TextBox line{}, lines{.size = {300, 1000}};
    // Measured before the loop below makes words longer, as both lambda calls read the same
    // string.
    const size_t shortOnALine = allocations(words, line), shortOnLines = allocations(words, lines);
    for (int i = 0; i < 5; ++i) words += " and the <b>food</b>, 1,234";
    EXPECT_EQ(allocations(words, line), shortOnALine);
    EXPECT_EQ(allocations(words, lines), shortOnLines);
}

TEST(DistanceFieldTest, IsHalfOnTheContourAndGrowsInwards) {
    // A square one em wide with its left side at x = 0; the samples cross that side at half
    // height.
    const GlyphEdge square[] = {{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {1, 0}}, {{1, 0}, {0, 0}}};
    const GlyphImage field = DistanceField::Render(square);
    for (const float x : {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f}) {
        const glm::ivec2 pixel((Vec2(x, 0.5f) - field.min) * DistanceField::PIXELS_PER_EM);
        // The value is 0.5 on the contour and moves by 0.5 over a distance of REACH, upwards
        // inside (x > 0) and downwards outside.
        EXPECT_NEAR(field.pixels.At(pixel.x, pixel.y).a / 255.f, 0.5f + x / DistanceField::REACH / 2, 0.03f) << x;
    }
}

}  // namespace

class TextPictureTest : public TextLayoutTest {
protected:
    // The painted pixels' columns, from the first to the last.
    static std::pair<int, int> InkedColumns(const Bitmap& picture) {
        // Starting from reversed bounds lets the first inked pixel set both. A picture without ink
        // keeps last at -1, which the check for blank text relies on.
        int first = picture.Width(), last = -1;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.At(x, y).a > 128) first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }
};

TEST_F(TextPictureTest, PaintsOutlinedLettersCentredAndShrinksThemToFit) {
    const TextPicture look{.fontSize = 40, .color = Color::WHITE, .outline = {Color::BLACK, 0.15f}};
    const Bitmap word = PaintText("Hello", font, look, 400, 80);
    const auto [first, last] = InkedColumns(word);
    EXPECT_NEAR((first + last) / 2.0, 200, 4);
    // A letter's middle is its fill, its edge the outline.
    bool white = false, black = false;
    for (const Color32 pixel : word.Pixels()) {
        // Exact matches find only pixels fully covered by one colour, not the blends along the
        // edges.
        white |= pixel == Color32(255, 255, 255, 255);
        black |= pixel == Color32(0, 0, 0, 255);
    }
    EXPECT_TRUE(white && black);

    const Bitmap tight = PaintText("Hello there, and welcome", font, look, 200, 50);
    const auto [left, right] = InkedColumns(tight);
    EXPECT_GE(left, 0);
    EXPECT_LT(right, 200);
    // Guards against shrinking too far, and a blank picture fails here too, since -1 - 200 is
    // negative.
    EXPECT_GT(right - left, 100);
    EXPECT_EQ(InkedColumns(PaintText("", font, look, 100, 40)).second, -1);
}
