/*
 * Turns a string into drawn text in stages: shaping, then layout, then mesh, with the preferred
 * sizes measured from the shaped text. Setters only drop the stages that a setting affects, and
 * Shaped, LaidOut and Paint rebuild what is missing. Stages of earlier texts may be kept in
 * _earlier, so whatever invalidates the current ones must reach those too.
 */
#include "engine/ui/text_label.h"

#include "engine/core/runtime.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas.h"

namespace {

struct DefaultFont {
    FontHandle font = std::make_shared<FontAsset>();
};

}  // namespace

// What has been worked out so far. Each stage is made from the one before it when it is first needed.
struct TextLabel::Typeset {
    ShapedText shaped;
    std::optional<float> preferredWidth;
    // The height at the width of `heightSize`.
    std::optional<float> preferredHeight;
    Vec2 heightSize{0};
    std::optional<TextLayout> layout;
    // LaidOut compares this with the present size, which is how it notices a resize without being
    // told.
    Vec2 layoutSize{0};
    std::optional<TextMesh> mesh;
};

// Defined here, where Typeset is complete, because the unique_ptr members must be able to destroy
// it.
TextLabel::TextLabel() = default;
TextLabel::~TextLabel() = default;

Ref<TextLabel> TextLabel::CreateInWorld(std::string name, const Ref<Transform>& parent, Vec2 size, int sortingOrder) {
    const Ref<GameObject> object = GameObject::Create<RectTransform>(std::move(name), parent);
    // Stays inactive while it is put together, so that nothing runs on a canvas whose mode, order
    // and size are not yet set.
    object->SetActive(false);
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::World;
    canvas->sortingOrder = sortingOrder;
    RectOf(object)->SetSize(size);
    object->transform->SetLocalScale(Vec3(WORLD_UNITS_PER_LABEL_UNIT));
    const Ref<TextLabel> label = object->AddComponent<TextLabel>();
    object->SetActive(true);
    return label;
}

void TextLabel::SetText(std::string_view text) {
    ++_writeCount;
    if (text == _text) return;
    // Goes round Reshape, which would throw away the very typesets that are being kept.
    if (_keptTexts > 0) return SwapInText(text);
    _text = text;
    Reshape();
}

void TextLabel::KeepEarlierTexts(int count) {
    _keptTexts = std::max(count, 0);
    // The latest is last, so the oldest go from the front.
    if (std::ssize(_earlier) > _keptTexts) _earlier.erase(_earlier.begin(), _earlier.end() - _keptTexts);
    _earlier.reserve(_keptTexts);
}

void TextLabel::SwapInText(std::string_view text) {
    auto earlier = std::ranges::find(_earlier, text, &Earlier::text);
    // A new text takes an empty slot while there is room, else the oldest one's. Keeping two, with
    // "3" shown and "1", "2" kept, going to "1" leaves "2", "3"; going to "4" leaves the same, and
    // "1" is forgotten.
    if (earlier == _earlier.end())
        earlier = std::ssize(_earlier) < _keptTexts ? _earlier.emplace(_earlier.end()) : _earlier.begin();
    std::swap(earlier->text, _text);
    std::swap(earlier->typeset, _typeset);
    // What was shown until now becomes the latest of the earlier texts; a text that was not among them, or one that was
    // kept under older settings, is shaped anew when it is first needed.
    std::rotate(earlier, earlier + 1, _earlier.end());
    // What was swapped in belongs to another text, so its typeset must not be used for this one.
    if (_text != text) {
        _text = text;
        _typeset.reset();
    }
    MarkLayoutDirty();
}

void TextLabel::SetInlineSprites(std::vector<SpritePtr> sprites) {
    _inlineSprites = std::move(sprites);
    // Only the mesh is built from the sprites, so shaping and sizes stand and no layout is marked.
    if (_typeset) _typeset->mesh.reset();
    for (Earlier& earlier : _earlier)
        if (earlier.typeset) earlier.typeset->mesh.reset();
}

FontHandle TextLabel::Font() const { return _font ? _font : PerRun<DefaultFont>().font; }

void TextLabel::SetAutoSize(float smallest, float largest) {
    ChangeLayout(_smallestSize, std::optional(smallest));
    SetFontSize(largest);
}

// ChangeShape calls this before it stores the new value, so it may only forget: anything rebuilt
// here would use the old setting. The same goes for Relayout.
void TextLabel::Reshape() {
    _typeset.reset();
    for (Earlier& earlier : _earlier) earlier.typeset.reset();
    MarkLayoutDirty();
}

void TextLabel::Relayout() {
    // The preferred width stays, being measured without the label's box. The mesh may stay too,
    // since LaidOut drops it when it replaces the layout.
    const auto forget = [](Typeset& typeset) {
        typeset.layout.reset();
        typeset.preferredHeight.reset();
    };
    if (_typeset) forget(*_typeset);
    for (Earlier& earlier : _earlier)
        if (earlier.typeset) forget(*earlier.typeset);
    MarkLayoutDirty();
}

TextBox TextLabel::Box() const {
    // Margins wider than the parent make a size negative, hence the clamp. Auto-sizing from 14 to
    // 28 gives a smallest scale of 0.5; without it the scale is 1.
    return {.size = glm::max(GetRect()->Size(), 0.0f),
            .alignment = AlignPoint(_alignment),
            .wrap = _wrap,
            .ellipsis = _ellipsis,
            .smallestScale = _smallestSize.value_or(_fontSize) / _fontSize,
            .lineSpacing = _lineSpacing};
}

const ShapedText& TextLabel::Shaped() {
    if (!_typeset) {
        ShapedText shaped = PerRun<TextShaper>().Shape(ParseMarkup(_text, _fontSize, _richText), *Font());
        _typeset = std::make_unique<Typeset>(Typeset{.shaped = std::move(shaped)});
    }
    return _typeset->shaped;
}

const TextLayout& TextLabel::LaidOut() {
    const ShapedText& shaped = Shaped();
    const Vec2 size = GetRect()->Size();
    if (!_typeset->layout || _typeset->layoutSize != size) {
        _typeset->layout = LayOutText(shaped, Box());
        _typeset->layoutSize = size;
        _typeset->mesh.reset();
    }
    return *_typeset->layout;
}

float TextLabel::PreferredWidth() {
    const ShapedText& shaped = Shaped();
    if (!_typeset->preferredWidth) _typeset->preferredWidth = MeasureText(shaped, {}).x;
    return *_typeset->preferredWidth;
}

float TextLabel::PreferredHeight() {
    const ShapedText& shaped = Shaped();
    const Vec2 size = GetRect()->Size();
    // Wrapping makes the height depend on the width, so unlike the preferred width it is tied to a
    // size.
    if (!_typeset->preferredHeight || _typeset->heightSize != size) {
        _typeset->preferredHeight = MeasureText(shaped, Box()).y;
        _typeset->heightSize = size;
    }
    return *_typeset->preferredHeight;
}

float TextLabel::ShownFontSize() { return _fontSize * LaidOut().scale; }

int TextLabel::LineCount() { return LaidOut().lineCount; }

bool TextLabel::Overflows() { return LaidOut().overflows; }

bool TextLabel::LacksGlyphs() { return Shaped().lacksGlyphs; }

std::vector<TextLink> TextLabel::Links() { return Shaped().links; }

std::optional<TextLink> TextLabel::LinkAt(Vec2 screenPoint) {
    const std::optional<Vec2> local = GetRect()->ScreenToLocal(screenPoint);
    if (!local) return std::nullopt;
    for (const TextLayout::Area& area : LaidOut().links) {
        // Link areas count from the lower left corner, the local point from the pivot. In a
        // centred 200 x 50 rectangle, (-90, 5) becomes (10, 30).
        if (Rect::FromMinMax(area.min, area.max).Contains(*local - GetRect()->LocalRect().Min()))
            return Shaped().links[Shaped().styles[area.style].link];
    }
    return std::nullopt;
}

void TextLabel::Paint(DrawList& list, const Rect& rect, Color tint) {
    // Leaves before LaidOut, as Box divides by the font size.
    if (_text.empty() || _fontSize <= 0) return;
    const TextLayout& layout = LaidOut();
    if (!_typeset->mesh) _typeset->mesh.emplace(_typeset->shaped, layout, _inlineSprites);
    // Outline and shadow are read at each draw, so their setters have nothing to invalidate.
    _typeset->mesh->Draw(list, rect.Min(), tint, {Outline(), _shadow.value_or(_fontMaterial.shadow)});
}
