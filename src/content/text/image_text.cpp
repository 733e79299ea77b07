/*
 * Draws the characters of picture numbers as SVG strokes and registers them as sprites in three
 * colour looks, along with a cell template and the settings. The settings list a path and size for
 * each character, and the sprites are registered under the same paths; both come from GlyphPath,
 * so they cannot drift apart. A new stroke or look added to the tables reaches both.
 */
#include "content/text/image_text.h"

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "ui/kit/image_text/image_text_cell.h"

namespace {

constexpr const char* CELL_PATH = "Varnholt/ImageText/Cell";
constexpr float CELL_HEIGHT = 100;

struct Look {
    ImageTextTheme theme;
    // Written 0xRRGGBB, since they are printed as six hex digits into SVG colours.
    uint32_t top, bottom, edge;
};

constexpr Look LOOKS[] = {
    {ImageTextTheme::Theme01, 0xFFF07A, 0xFFA726, 0x7A3B12},
    {ImageTextTheme::Theme02, 0xD4FF8A, 0x3DC24B, 0x17552B},
    {ImageTextTheme::Theme03, 0xFFD0EC, 0xF252A8, 0x6B1A55},
};

// A glyph is one fat stroke along a path, y down.
struct Stroke {
    const char* name;
    // In SVG units, and also the cell's width in the settings.
    float width;
    const char* path;
};

// In the order of CharacterType. The middle of a comma or period sits on the bottom edge of its cell.
constexpr Stroke STROKES[] = {
    {"0", 72, "M36 17C8 17 8 79 36 79C64 79 64 17 36 17Z"},
    {"1", 56, "M17 29L37 17V79"},
    {"2", 72, "M18 30C24 10 56 14 53 35C51 48 32 60 18 79H55"},
    {"3", 72, "M19 23C36 8 68 26 36 46C72 52 50 92 18 74"},
    {"4", 76, "M50 79V17L16 61H60"},
    {"5", 72, "M52 17H23L20 44C66 30 66 94 18 75"},
    {"6", 72, "M48 17C10 20 8 79 36 79C62 79 62 44 37 44C28 44 20 50 18 57"},
    {"7", 68, "M16 17H52L28 79"},
    {"8", 72, "M36 45C12 42 16 17 36 17C56 17 60 42 36 45C8 48 12 79 36 79C60 79 64 48 36 45Z"},
    {"9", 72, "M24 79C62 76 64 17 36 17C10 17 10 52 35 52C44 52 52 46 54 39"},
    {"Comma", 36, "M20 29Q21 38 15 46"},
    {"Period", 34, "M17 28V29"},
    {"Plus", 68, "M16 49H52M34 31V67"},
    {"Minus", 58, "M16 49H42"},
};

// Strokes the path three times: the edge moved down by 5, the edge in place, and the face. At 15
// over 26, the face leaves a rim of 5.5 on each side. The gradient is measured on the glyph, not
// on the path's bounding box, since a box without height, as for Minus, would leave the stroke
// unpainted.
std::string GlyphSvg(const Stroke& stroke, const Look& look) {
    return Format(
        R"svg(<svg width="{0}" height="{1}"><defs>
        <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="15" x2="0" y2="80">
        <stop offset="0" stop-color="#{3:X6}"/><stop offset="1" stop-color="#{4:X6}"/></linearGradient></defs>
        <g fill="none" stroke-linecap="round" stroke-linejoin="round">
        <path d="{2}" stroke="#{5:X6}" stroke-width="26" transform="translate(0 5)"/>
        <path d="{2}" stroke="#{5:X6}" stroke-width="26"/>
        <path d="{2}" stroke="url(#face)" stroke-width="15"/></g></svg>)svg",
        stroke.width, CELL_HEIGHT, stroke.path, look.top, look.bottom, look.edge);
}

std::string GlyphPath(const Stroke& stroke, const Look& look) {
    return Format("Varnholt/ImageText/{0}/{1}", EnumName(look.theme), stroke.name);
}

// The image sits on a child, so moving or resizing it leaves the cell's own rect alone.
Ref<GameObject> BuildCell(Ref<Transform> parent) {
    const auto cell = GameObject::Create<RectTransform>("Cell", parent)->AddComponent<ImageTextModuleOnCanvas>();
    const auto inner = GameObject::Create<RectTransform>("Glyph", cell->transform);
    RectOf(inner)->Pin(Align::Bottom);
    cell->imageText = inner->AddComponent<Image>();
    cell->punctuationControlModule = inner->AddComponent<PunctuationControlModule>();
    return cell->gameObject;
}

std::shared_ptr<ImageTextSetting> MakeSetting() {
    auto setting = std::make_shared<ImageTextSetting>();
    setting->baseImageTextPrefabPath = CELL_PATH;
    for (const Look& look : LOOKS) {
        // The reference holds for this turn; the next emplace_back may move the elements.
        ImageTextThemeData& data = setting->datas.emplace_back(ImageTextThemeData{.theme = look.theme});
        for (const Stroke& stroke : STROKES)
            data.characterImageMetaDatas.push_back(
                {.characterImagePath = GlyphPath(stroke, look), .size = {stroke.width, CELL_HEIGHT}});
    }
    return setting;
}

}  // namespace

void RegisterImageText() {
    Resources::AddTemplate(CELL_PATH, BuildCell);
    Resources::Add<ImageTextSetting>(ImageTextSetting::PATH, MakeSetting);
    for (const Look& look : LOOKS)
        for (const Stroke& stroke : STROKES)
            Resources::Add<const Sprite>(GlyphPath(stroke, look),
                                         [stroke, look] { return Sprite::FromSvg(GlyphSvg(stroke, look)); });
}
