/*
 * Loads the font settings, and any language's font data from a path built out of them.
 */
#include "ui/kit/locale/font_data.h"

#include "engine/core/format.h"
#include "engine/scene/resources.h"
#include "framework/log/debug_logger.h"

std::shared_ptr<const FontManagerSettings> FontManagerSettings::Instance() {
    auto settings = Resources::Load<FontManagerSettings>(PATH);
    if (!settings) {
        DebugLogger::LogError(
            "[QuellmintSettings] FontManagerSettings 파일을 로드하지 못했습니다. Resources 경로에 FontManagerSettings "
            "파일을 생성하세요.");
    }
    return settings;
}

std::string FontManagerSettings::FontDataPath(SystemLanguage language) const {
    // With the default names, English gives "Fonts/FontData_English". The resource must therefore
    // be named after the enum's own spelling.
    return Format("{0}/{1}{2}", resourceFolderName, fontDataPrefix, EnumName(language));
}

std::shared_ptr<const FontData> FontManagerSettings::LoadFontData(SystemLanguage language) const {
    return Resources::Load<FontData>(FontDataPath(language));
}
