/*
 * Loads the settings and finds themes and glyphs by their enum position, with null or a default
 * glyph for a position out of range.
 */
#include "ui/kit/image_text/image_text_setting.h"

#include "engine/scene/resources.h"

const ImageMetaData& ImageTextThemeData::Glyph(CharacterType character) const {
    static const ImageMetaData DEFAULT;
    const size_t index = ToInt(character);
    return index < characterImageMetaDatas.size() ? characterImageMetaDatas[index] : DEFAULT;
}

const ImageTextSetting& ImageTextSetting::Instance() {
    const auto setting = Resources::Load<ImageTextSetting>(PATH);
    if (!setting) throw std::runtime_error(std::string("Missing resource ") + PATH);
    return *setting;
}

const ImageTextThemeData* ImageTextSetting::ThemeData(ImageTextTheme theme) const {
    // Theme02 gives index 1. None gives -1, which wraps to the largest size_t and fails the check
    // below.
    const size_t index = ToInt(theme) - 1;
    return index < datas.size() ? &datas[index] : nullptr;
}
