#include "content/text/fonts.h"

#include "content/kit/palette.h"
#include "engine/scene/resources.h"
#include "ui/kit/locale/font_data.h"

namespace {

using enum SystemLanguage;

// Latin letters and digits look the same in every language.
constexpr const char* HOUSE_FAMILY = "Quicksand";

struct LanguageFont {
    SystemLanguage language;
    // For shaping, and the locale table's column, whose "LANGUAGE_" text names the language in the list.
    const char* tag;
    const char* column;
    const char* family = "Noto Sans";
};

// In the order of the settings' language list.
constexpr LanguageFont FONTS[] = {
    {English, "en", "en"},
    {Korean, "ko", "ko", "Noto Sans CJK KR"},
    {Japanese, "ja", "ja", "Noto Sans CJK JP"},
    {ChineseSimplified, "zh-Hans", "zh_simp", "Noto Sans CJK SC"},
    {ChineseTraditional, "zh-Hant", "zh_trad", "Noto Sans CJK TC"},
    {German, "de", "de"},
    {French, "fr", "fr"},
    {Spanish, "es", "es"},
    {Portuguese, "pt", "po"},
    {Italian, "it", "it"},
    {Turkish, "tr", "tu"},
    {Indonesian, "id", "id_"},
    {Russian, "ru", "ru"},
    {Thai, "th", "th", "Noto Sans Thai"},
    {Arabic, "ar", "ar", "Noto Sans Arabic"},
};

constexpr Color EDGE = palette::INK;
constexpr TextOutline OUTLINE{EDGE, 0.11f};
constexpr TextShadow SHADOW{EDGE, {0, -0.07f}};

FontData MakeFontData(const LanguageFont& font) {
    const FontAsset asset{
        .name = EnumName(font.language), .families = {HOUSE_FAMILY, font.family}, .language = font.tag};
    return {.fontAsset = std::make_shared<FontAsset>(asset),
            .language = font.language,
            .materialDataList = {{"basic", {}}, {"outline", {.outline = OUTLINE}}, {"shadow", {OUTLINE, SHADOW}}}};
}

}  // namespace

void RegisterFonts() {
    // Every language with a font is offered: each has its translation in assets/locale.
    FontManagerSettings settings;
    for (const LanguageFont& font : FONTS) settings.supportedLanguageInfos.push_back({font.language, font.column});
    Resources::Add<FontManagerSettings>(FontManagerSettings::PATH,
                                        [=] { return std::make_shared<FontManagerSettings>(settings); });
    for (const LanguageFont& font : FONTS)
        Resources::Add<FontData>(settings.FontDataPath(font.language),
                                 [font] { return std::make_shared<FontData>(MakeFontData(font)); });
}
