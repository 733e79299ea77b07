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
    const char* tag;
    const char* family = "Noto Sans";
};

constexpr LanguageFont FONTS[] = {
    {English, "en"},
    {French, "fr"},
    {German, "de"},
    {Indonesian, "id"},
    {Italian, "it"},
    {Portuguese, "pt"},
    {Russian, "ru"},
    {Spanish, "es"},
    {Turkish, "tr"},
    {Arabic, "ar", "Noto Sans Arabic"},
    {Thai, "th", "Noto Sans Thai"},
    {Japanese, "ja", "Noto Sans CJK JP"},
    {Korean, "ko", "Noto Sans CJK KR"},
    {ChineseSimplified, "zh-Hans", "Noto Sans CJK SC"},
    {ChineseTraditional, "zh-Hant", "Noto Sans CJK TC"},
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
    // A language is offered once assets/locale has its translation.
    const FontManagerSettings settings{.supportedLanguageInfos = {{English, "en"}, {Korean, "ko"}}};
    Resources::Add<FontManagerSettings>(FontManagerSettings::PATH,
                                        [=] { return std::make_shared<FontManagerSettings>(settings); });
    for (const LanguageFont& font : FONTS)
        Resources::Add<FontData>(settings.FontDataPath(font.language),
                                 [font] { return std::make_shared<FontData>(MakeFontData(font)); });
}
