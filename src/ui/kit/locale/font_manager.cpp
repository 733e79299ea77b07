/*
 * Settles the language on first use and carries later changes through to everything on screen.
 * Instance runs Init, which copies the settings, gathers the supported languages and weighs an
 * earlier change against the device's language. A change stores the language, loads its font data,
 * hands font and material to the registered labels, rewrites the localised texts and only then
 * calls the other listeners, so that these find all of it in place.
 */
#include "ui/kit/locale/font_manager.h"

#include "app/app.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "framework/log/debug_logger.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/kit/locale/font_change_listener.h"
#include "ui/kit/locale/locale_helper.h"

namespace {

void LogChoice(std::string_view text) {
    DebugLogger::Log(Format("<color=#55aaff>[FontManager.InitFirstLanguage]</color> {0}", text));
}

}  // namespace

FontManager& FontManager::Instance() {
    FontManager& manager = PerRun<FontManager>();
    if (!manager._isInited) manager.Init();
    return manager;
}

SystemLanguage FontManager::CurrentLanguage() const { return App::Language(); }

FontHandle FontManager::CurrentFontAsset() const { return _currentFontData ? _currentFontData->fontAsset : nullptr; }

std::optional<TextMaterial> FontManager::CurrentFontDefaultMaterial() const {
    if (!_currentFontData || _currentFontData->materialDataList.empty()) return std::nullopt;
    return _currentFontData->materialDataList.front().material;
}

void FontManager::Init() {
    // Without settings the language list stays empty, and English becomes the only supported
    // language.
    if (const auto settings = FontManagerSettings::Instance()) _settings = *settings;
    for (const auto& info : _settings.supportedLanguageInfos) _supportedLanguageSet.insert(info.language);
    if (_supportedLanguageSet.empty()) _supportedLanguageSet.insert(SystemLanguage::English);
    InitFirstLanguage();
    // Until this is set, each call to Instance runs Init again, so nothing that Init reaches may
    // go through Instance.
    _isInited = true;
}

void FontManager::InitFirstLanguage() {
    if (App::IsChangedLanguage()) {
        LogChoice("언어 변경이력 발견.");
        return RefreshFontData();
    }
    const SystemLanguage language = Platform::Current().device->Facts().language;
    LogChoice(Format("수집한 언어 : {0}", EnumName(language)));
    // ChangeLanguage loads the font data itself, but returns at once when the language is the
    // same. That case has to load it below.
    if (Supports(language) && language != App::Language()) {
        LogChoice("언어 변경함.");
        return ChangeLanguage(language);
    }
    LogChoice(Supports(language) ? "현재 언어와 같은 언어." : "지원하지 않는 언어. 기본언어 사용");
    RefreshFontData();
}

void FontManager::RefreshFontData() {
    _currentFontData = _settings.LoadFontData(App::Language());
    if (!_currentFontData) {
        DebugLogger::LogWarning(
            Format("[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. 언어: {0}",
                   EnumName(App::Language())));
        // The app's language changes along with the font, so that texts do not stay in a language
        // without font data. If English has none either, the font data stays null and the material
        // set empty.
        App::SetLanguage(SystemLanguage::English);
        _currentFontData = _settings.LoadFontData(SystemLanguage::English);
    }
    // Cleared before the early return, or the former language's materials would still be found by
    // key.
    _materialSet.clear();
    if (!_currentFontData) return;
    for (const auto& [key, material] : _currentFontData->materialDataList) _materialSet[key] = material;
}

void FontManager::ChangeLanguage(SystemLanguage language) {
    if (language == App::Language()) return;
    if (!Supports(language)) {
        DebugLogger::LogError(
            Format("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. {0}", EnumName(language)));
        return;
    }
    LogChoice(Format("언어 변경. {0} -> {1}", EnumName(App::Language()), EnumName(language)));
    App::SetLanguage(language);
    RefreshFontData();
    // A listener's callbacks may register or unregister others.
    for (const auto& listener : std::vector(_listenerSet.begin(), _listenerSet.end())) ApplyFont(listener);
    LocaleHelper::OnChangeLanguage();
    _onFontChangeEvent.Raise();
}

void FontManager::ApplyFont(const Ref<FontChangeListener>& listener) const {
    if (!listener) return;
    listener->SetFont(CurrentFontAsset());
    // When the key is unknown the label already has its new font, and only the material is not
    // set.
    if (const auto material = _materialSet.find(listener->materialKey); material != _materialSet.end()) {
        listener->SetFontSharedMaterial(material->second);
    } else {
        DebugLogger::LogWarning(Format(
            "<color=#55ff88>[FontManager.ApplyFont]</color> {0} 오브젝트가 필요로 하는 Material 을 찾지 못했습니다. "
            "materialName: {1}",
            listener->Name(), listener->materialKey));
    }
}

void FontManager::RegisterListener(const Ref<FontChangeListener>& listener) {
    if (listener) _listenerSet.insert(listener);
}
