#pragma once

#include <vector>

#include "engine/ui/event_system.h"
#include "ui/kit/locale/font_data.h"

// On the language dropdown: shows each entry of the open list in the font of the language that it names.
class LanguageDropdownFontApplicator : public Component, public PressHandler {
public:
    // The languages in the order of the list's entries.
    void Init(std::vector<FontManagerSettings::LanguageInfo> languageInfos) {
        _languageInfos = std::move(languageInfos);
    }

    void OnPointerClick(PointerEvent& event) override;

private:
    Routine ApplyFonts();

    std::vector<FontManagerSettings::LanguageInfo> _languageInfos;
    RoutineHandle _applying;
};
