#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_asset.h"
#include "platform/system_language.h"

// The font of one language, and its materials by name. The first material is the default.
struct FontData {
    static constexpr std::string_view BASIC_MATERIAL = "basic";

    struct MaterialData {
        std::string key;
        TextMaterial material;
    };

    FontHandle fontAsset;
    SystemLanguage language = SystemLanguage::Unknown;
    std::vector<MaterialData> materialDataList;
};

// Which languages the game offers, and where their fonts are.
struct FontManagerSettings {
    static constexpr const char* PATH = "FontManagerSettings";

    struct LanguageInfo {
        SystemLanguage language;
        // The language's name is the text of "LANGUAGE_" + code.
        std::string code;
    };

    // Logs an error and gives null when the settings are missing.
    static std::shared_ptr<const FontManagerSettings> Instance();

    std::string FontDataPath(SystemLanguage language) const;
    std::shared_ptr<const FontData> LoadFontData(SystemLanguage language) const;

    std::string resourceFolderName = "Fonts";
    std::string fontDataPrefix = "FontData_";
    // In the order of the language list.
    std::vector<LanguageInfo> supportedLanguageInfos;
};
