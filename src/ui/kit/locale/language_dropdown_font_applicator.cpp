/*
 * Waits a frame after a tap, then pairs each row of the open list with the language at the same
 * index. Each font is loaded for its own row, whatever the current language is.
 */
#include "ui/kit/locale/language_dropdown_font_applicator.h"

#include <algorithm>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/text_label.h"
#include "ui/kit/locale/font_change_listener.h"

namespace {

void GiveFontOf(SystemLanguage language, TextLabel& label) {
    const auto settings = FontManagerSettings::Instance();
    const auto data = settings ? settings->LoadFontData(language) : nullptr;
    if (!data || !data->fontAsset) return;
    const auto basic =
        std::ranges::find(data->materialDataList, FontData::BASIC_MATERIAL, &FontData::MaterialData::key);
    label.SetFont(data->fontAsset);
    label.SetFontMaterial(basic != data->materialDataList.end() ? basic->material : data->fontAsset->material);
}

}  // namespace

void LanguageDropdownFontApplicator::OnPointerClick(PointerEvent&) {
    if (_languageInfos.empty()) return;
    // A second tap replaces a pass that is still waiting, so two never run side by side.
    StopRoutine(_applying);
    _applying = StartRoutine(ApplyFonts());
}

Routine LanguageDropdownFontApplicator::ApplyFonts() {
    // The dropdown builds its rows as it opens.
    co_await NextFrame();
    const auto rows = GetComponentsInChildren<Toggle>();
    for (size_t i = 0; i < std::min(rows.size(), _languageInfos.size()); ++i) {
        const Ref<TextLabel> label = rows[i]->GetComponentInChildren<TextLabel>();
        if (!label) continue;
        GiveFontOf(_languageInfos[i].language, *label);
        // The listener would otherwise put the row back into the current language's font at its
        // start or at the next change.
        Destroy(Ref<Component>(label->GetComponent<FontChangeListener>()));
    }
}
