/*
 * Turns styled UTF-16 text into clusters of positioned glyphs, in reading order. Shape first notes
 * a face, script, style, direction and line-break mark for each UTF-16 unit, then gives each
 * stretch of agreeing units to HarfBuzz as one run. Styles must be filled in before ChooseFaces,
 * which looks for sprites in them, and all the passes must be done before the first run is shaped.
 * The units, the buffer, the bidi object and the line breakers are reused from call to call, so
 * one shaper can work on only one text at a time.
 */
#include "engine/text/text_shaper.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

constexpr UChar32 EMOJI_SELECTOR = 0xFE0F;
constexpr UChar32 ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t ELLIPSIS = 0x2026;

// Marks, selectors and the parts of an emoji sequence must be shaped with the character before them.
bool ClingsToPrevious(UChar32 character, UChar32 previous) {
    // A joiner is itself ignorable and so clings, and what follows it clings as well. Two emoji
    // with a joiner between them thus share the first one's face and can become one glyph.
    return previous == ZERO_WIDTH_JOINER || u_hasBinaryProperty(character, UCHAR_GRAPHEME_EXTEND) ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(character, UCHAR_EMOJI_MODIFIER);
}

bool IsRealScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

bool IsHangul(char16_t unit) { return ublock_getCode(unit) == UBLOCK_HANGUL_SYLLABLES; }

// The standard allows a break between any two Korean syllables, but readers expect words to stay whole.
bool SplitsKoreanWord(char16_t before, char16_t after) {
    // A break after a space stays allowed. Otherwise a Korean syllable on either side forbids it,
    // even next to a Latin letter.
    return !u_isWhitespace(before) && (IsHangul(before) || IsHangul(after));
}

}  // namespace

// What is known about one UTF-16 unit. Neighbours that agree on the first four fields are shaped together.
struct TextShaper::Unit {
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int style = 0;
    uint8_t level = 0;
    uint8_t paragraphLevel = 0;
    bool mayStartLine = false;

    bool SharesRunWith(const Unit& other) const {
        // A unit without a face agrees with nothing, so each sprite, tab or line break stands
        // alone and no run crosses a paragraph's end.
        return face && face == other.face && script == other.script && style == other.style && level == other.level;
    }
};

struct TextShaper::Job {
    const std::u16string& text;
    const FontAsset& font;
    std::vector<Unit>& units;
    ShapedText result;

    int Length() const { return static_cast<int>(text.size()); }

    // The position is that of the cluster's first unit, whose properties stand for the whole
    // cluster. Must be called before the cluster's glyphs are added, because firstGlyph is the
    // length of the glyph list at that moment.
    TextCluster& AddCluster(int position) {
        const Unit& unit = units[position];
        return result.clusters.emplace_back(TextCluster{.style = unit.style,
                                                        .firstGlyph = static_cast<int>(result.glyphs.size()),
                                                        .level = unit.level,
                                                        .paragraphLevel = unit.paragraphLevel,
                                                        .blank = u_isWhitespace(text[position]) != 0,
                                                        .endsParagraph = text[position] == u'\n',
                                                        .mayStartLine = unit.mayStartLine});
    }

    // A sprite, a tab or a control character.
    void AddClusterWithoutGlyphs(int position) {
        const MarkupStyle& style = result.styles[units[position].style];
        const float width = style.sprite != MarkupStyle::NONE ? SPRITE_SIZE : text[position] == u'\t' ? 1.0f : 0.0f;
        AddCluster(position).advance = width * style.size;
    }
};

TextShaper::TextShaper() : _buffer(hb_buffer_create()), _bidi(ubidi_open()) {}

TextShaper::~TextShaper() {
    for (const auto& [language, breaker] : _lineBreakers) ubrk_close(breaker);
    ubidi_close(_bidi);
    hb_buffer_destroy(_buffer);
}

ShapedText TextShaper::Shape(StyledText styled, const FontAsset& font) {
    // Also clears what the previous text left behind.
    _units.assign(styled.text.size(), Unit{});
    Job job{styled.text, font, _units, {}};
    job.result.styles = std::move(styled.styles);
    job.result.links = std::move(styled.links);
    if (job.text.empty()) return std::move(job.result);
    // A cluster or a glyph for each character, but for what joins or splits in a few scripts.
    job.result.clusters.reserve(job.text.size());
    job.result.glyphs.reserve(job.text.size());

    for (int i = 0; i < job.Length(); ++i) job.units[i].style = styled.styleAt[i];
    ChooseFaces(job);
    FindDirections(job);
    FindLineBreaks(job);
    // The step moves begin to the end of the run and end one past it: after a run of units 0 to 2,
    // begin is 3 and end is 4.
    for (int begin = 0, end = 1; begin < job.Length(); begin = end++) {
        while (end < job.Length() && job.units[end].SharesRunWith(job.units[begin])) ++end;
        if (job.units[begin].face) {
            ShapeRun(job, begin, end);
        } else {
            job.AddClusterWithoutGlyphs(begin);
        }
    }
    ShapeEllipsis(job);
    return std::move(job.result);
}

void TextShaper::ChooseFaces(Job& job) {
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    UChar32 previous = 0;
    for (int begin = 0, end = 0; begin < job.Length(); begin = end) {
        UChar32 character;
        // Moves end by two units for a surrogate pair, so both halves get the same face and
        // script.
        U16_NEXT(job.text.data(), end, job.Length(), character);
        const bool isSprite = job.result.styles[job.units[begin].style].sprite != MarkupStyle::NONE;
        if (isSprite || u_charType(character) == U_CONTROL_CHAR) {
            // Forgetting the face also makes the next character choose its own, even if it is a
            // mark.
            face = nullptr;
        } else if (!face || !ClingsToPrevious(character, previous)) {
            // A heart such as U+2764 is plain text by itself and becomes an emoji only when the
            // selector follows it.
            const bool isEmoji = u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION) ||
                                 (end < job.Length() && job.text[end] == EMOJI_SELECTOR);
            face = isEmoji ? _fonts.EmojiFace(character) : nullptr;
            if (!face) face = _fonts.FaceFor(job.font, character);
            if (!face) face = _fonts.LastResort(job.font);
        }
        const hb_script_t own = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        // Digits, spaces and punctuation have no script of their own and keep the one before them,
        // so "abc 123" is not split by script.
        if (IsRealScript(own)) script = own;
        for (int i = begin; i < end; ++i) {
            job.units[i].face = face;
            job.units[i].script = script;
        }
        previous = character;
    }
}

void TextShaper::FindDirections(Job& job) {
    // A text with a letter of a right-to-left script reads from the right, even where it opens with a number or a
    // Latin name.
    const bool rightToLeft = std::ranges::any_of(job.text, [](UChar unit) {
        const UCharDirection direction = u_charDirection(unit);
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    });
    UErrorCode status = U_ZERO_ERROR;
    // With a right-to-left letter anywhere, every paragraph gets level 1; in Hebrew the letters
    // then have level 1 and numbers level 2. An odd level means right to left.
    ubidi_setPara(_bidi, job.text.data(), job.Length(), rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr, &status);
    // The units keep level 0, so the text is set from left to right.
    if (U_FAILURE(status)) return;
    for (int i = 0; i < job.Length(); ++i) {
        job.units[i].level = ubidi_getLevelAt(_bidi, i);
        ubidi_getParagraph(_bidi, i, nullptr, nullptr, &job.units[i].paragraphLevel, &status);
    }
}

void TextShaper::FindLineBreaks(Job& job) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator*& breaker = _lineBreakers[job.font.language];
    if (!breaker) breaker = ubrk_open(UBRK_LINE, job.font.language.c_str(), nullptr, 0, &status);
    // The empty entry stays in the map, so a later call tries to open the breaker again.
    if (!breaker) throw std::runtime_error("No line-breaking rules for " + job.font.language);

    // The breaker refers to the text without owning it, so a reused one must get the new text
    // before it is asked for anything.
    ubrk_setText(breaker, job.text.data(), job.Length(), &status);
    // Each boundary lies before the unit at its index. The first one found is past 0, so the unit
    // before it exists.
    for (int at = ubrk_next(breaker); at != UBRK_DONE && at < job.Length(); at = ubrk_next(breaker))
        job.units[at].mayStartLine = !SplitsKoreanWord(job.text[at - 1], job.text[at]);
}

void TextShaper::ShapeRun(Job& job, int begin, int end) {
    const Unit& run = job.units[begin];
    const bool rightToLeft = run.level % 2 == 1;
    hb_buffer_clear_contents(_buffer);
    // HarfBuzz gets the whole text and is told which part to shape. It can then see the letters
    // around the run, which Arabic joining needs, and its cluster values are positions in the
    // whole text, as AddCluster expects.
    hb_buffer_add_utf16(_buffer, reinterpret_cast<const uint16_t*>(job.text.data()), job.Length(), begin, end - begin);
    hb_buffer_set_direction(_buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(_buffer, run.script);
    hb_buffer_set_language(_buffer, hb_language_from_string(job.font.language.c_str(), -1));
    hb_shape(run.face->Shaper(), _buffer, nullptr, 0);
    // HarfBuzz returns a right-to-left run from left to right. Clusters must be in reading order
    // for line breaking; the Typesetter turns them round again line by line.
    if (rightToLeft) hb_buffer_reverse_clusters(_buffer);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
    const MarkupStyle& style = job.result.styles[run.style];
    const float scale = run.face->ShaperUnit() * style.size;
    for (unsigned i = 0; i < count; ++i) {
        // Glyphs with the same cluster value belong together, as a letter and its mark do. A bold
        // cluster starts with extra room, since TextMesh thickens its letters.
        if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster)
            job.AddCluster(static_cast<int>(glyphs[i].cluster)).advance = style.bold ? BOLD_WEIGHT * style.size : 0;
        TextCluster& cluster = job.result.clusters.back();
        // Offsets count from the cluster's start. A base letter of 0.6 em at size 20 brings the
        // advance to 12, so a mark after it starts at 12 plus its own, often negative, offset.
        const Vec2 offset = Vec2(cluster.advance, 0) + Vec2(places[i].x_offset, places[i].y_offset) * scale;
        job.result.glyphs.push_back({run.face, glyphs[i].codepoint, offset});
        // Glyph 0 is what a font shows for a character it does not have.
        job.result.lacksGlyphs |= glyphs[i].codepoint == 0;
        cluster.advance += static_cast<float>(places[i].x_advance) * scale;
        ++cluster.glyphCount;
    }
}

void TextShaper::ShapeEllipsis(Job& job) {
    const FontFace* face = _fonts.FaceFor(job.font, ELLIPSIS);
    if (!face) return;
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(face->Shaper(), ELLIPSIS, &glyph);
    // Kept for a size of 1, as each cut line multiplies it by its own font size.
    job.result.ellipsis = {face, glyph, {0, 0}};
    job.result.ellipsisAdvance =
        static_cast<float>(hb_font_get_glyph_h_advance(face->Shaper(), glyph)) * face->ShaperUnit();
}
