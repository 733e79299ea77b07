#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_asset.h"
#include "engine/text/markup.h"
#include "engine/ui/graphic.h"

struct ShapedText;
struct TextBox;
struct TextLayout;

// A text that fills its rectangle, on the screen or in the world. Nothing is shaped until it is drawn or measured.
// Tags: <color=#RRGGBB>, <size=24>, <size=70%>, <sprite=N>, <link="id">, <b>, <u>, <s>.
class TextLabel final : public Graphic {
public:
    static constexpr float DEFAULT_OUTLINE_WIDTH = 0.11f;
    static constexpr float WORLD_UNITS_PER_LABEL_UNIT = 0.01f;

    TextLabel();
    ~TextLabel() override;

    // A label on a world canvas of its own, in its object's x-y plane, a hundred of its units to the metre.
    static Ref<TextLabel> CreateInWorld(std::string name, const Ref<Transform>& parent, Vec2 size,
                                        int sortingOrder = 0);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // Goes up with every SetText, even one that changes nothing.
    uint32_t WriteCount() const { return _writeCount; }
    // Keeps what was worked out for the last `count` texts that it showed, for a label whose text comes back to the
    // same few, as a count does: each of them is then shaped and measured once, not at every change.
    void KeepEarlierTexts(int count);
    // Off, tags show as they are written.
    void SetRichText(bool readTags) { ChangeShape(_richText, readTags); }
    // What <sprite=N> shows.
    void SetInlineSprites(std::vector<SpritePtr> sprites);

    // Never null; setting null gives the default font.
    FontHandle Font() const;
    void SetFont(FontHandle font) { ChangeShape(_font, std::move(font)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { ChangeShape(_fontSize, size); }
    // The text takes the largest size in the range at which it fits. `largest` becomes its font size.
    void SetAutoSize(float smallest, float largest);

    void SetAlignment(Align alignment) { ChangeLayout(_alignment, alignment); }
    void SetWrap(bool wrap) { ChangeLayout(_wrap, wrap); }
    // What does not fit is cut short with an ellipsis instead of spilling out.
    void SetEllipsis(bool ellipsis) { ChangeLayout(_ellipsis, ellipsis); }
    void SetLineSpacing(float factor) { ChangeLayout(_lineSpacing, factor); }

    const TextMaterial& FontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(const TextMaterial& fontMaterial) { _fontMaterial = fontMaterial; }
    // These hold whatever the font's material says. Lengths are fractions of the font size.
    void SetOutline(Color outlineColor, float width = DEFAULT_OUTLINE_WIDTH) { _outline = {outlineColor, width}; }
    void SetShadow(Color shadowColor, Vec2 offset) { _shadow = {shadowColor, offset}; }
    // Drawn in place of the outline above until cleared with nullopt, which leaves the written one as it was.
    void OverrideOutline(std::optional<TextOutline> outline) { _outlineOverride = outline; }
    // The outline that is drawn.
    TextOutline Outline() const { return _outlineOverride.value_or(_outline.value_or(_fontMaterial.outline)); }

    // At the full font size: the width without wrapping, and the height at the present width.
    float PreferredWidth() override;
    float PreferredHeight() override;
    // The size that auto-sizing has settled on.
    float ShownFontSize();
    int LineCount();
    // The text spills out of its rectangle, is cut short, or breaks inside a word.
    bool Overflows();
    // Some character is in no installed font.
    bool LacksGlyphs();

    std::vector<TextLink> Links();
    std::optional<TextLink> LinkAt(Vec2 screenPoint);

    void Paint(DrawList& list, const Rect& rect, Color tint) override;

private:
    struct Typeset;

    template <class T>
    void ChangeShape(T& setting, T value) {
        if (setting != value) Reshape();
        setting = std::move(value);
    }
    template <class T>
    void ChangeLayout(T& setting, T value) {
        if (setting != value) Relayout();
        setting = value;
    }
    void Reshape();
    void Relayout();
    // Shows a text that differs from the one shown, taking back what was worked out for it when it was shown before.
    void SwapInText(std::string_view text);

    TextBox Box() const;
    const ShapedText& Shaped();
    const TextLayout& LaidOut();

    std::string _text;
    uint32_t _writeCount = 0;
    FontHandle _font;
    float _fontSize = 28;
    std::optional<float> _smallestSize;
    float _lineSpacing = 1;
    Align _alignment = Align::Center;
    bool _richText = true, _wrap = true, _ellipsis = false;
    std::vector<SpritePtr> _inlineSprites;
    TextMaterial _fontMaterial;
    std::optional<TextOutline> _outline, _outlineOverride;
    std::optional<TextShadow> _shadow;
    std::unique_ptr<Typeset> _typeset;
    // What was worked out for the texts shown before, the latest last.
    struct Earlier {
        std::string text;
        std::unique_ptr<Typeset> typeset;
    };
    std::vector<Earlier> _earlier;
    int _keptTexts = 0;
};
