#pragma once

#include <map>
#include <set>

#include "engine/core/event.h"
#include "ui/kit/locale/font_data.h"

class FontChangeListener;

// Chooses the player's first language and carries out a change of language: fonts first, then texts.
class FontManager {
public:
    static FontManager& Instance();

    bool IsInited() const { return _isInited; }
    SystemLanguage CurrentLanguage() const;
    // Both are empty without font data.
    FontHandle CurrentFontAsset() const;
    std::optional<TextMaterial> CurrentFontDefaultMaterial() const;

    void ChangeLanguage(SystemLanguage language);
    void ApplyFont(const Ref<FontChangeListener>& listener) const;

    // Texts that take each new font.
    void RegisterListener(const Ref<FontChangeListener>& listener);
    void UnregisterListener(const Ref<FontChangeListener>& listener) { _listenerSet.erase(listener); }
    // Callbacks for when a change of language is complete.
    void RegisteListener(Callback<> listener) { _onFontChangeEvent.Add(std::move(listener)); }
    void UnregisteListener(Owner owner) { _onFontChangeEvent.Remove(owner); }

private:
    void Init();
    void InitFirstLanguage();
    void RefreshFontData();
    bool Supports(SystemLanguage language) const { return _supportedLanguageSet.contains(language); }

    FontManagerSettings _settings{.resourceFolderName = "", .fontDataPrefix = ""};
    std::shared_ptr<const FontData> _currentFontData;
    std::map<std::string, TextMaterial> _materialSet;
    std::set<Ref<FontChangeListener>> _listenerSet;
    std::set<SystemLanguage> _supportedLanguageSet;
    Event<> _onFontChangeEvent;
    bool _isInited = false;
};
