#pragma once

#include <array>
#include "ui/kit/locale/font_data.h"
#include "ui/kit/views/ui_base.h"

class Button;
class SNSFollowPopupItemView;
class Dropdown;
class TextLabel;

// The settings screen: sound, haptics, the language, and a way out for a player who is stuck.
class SettingView : public UIBase {
public:
    static constexpr int INDEX_SOUND = 0, INDEX_HAPTIC = 1, INDEX_WEBINDEXING = 2;

    // One switch, and the row's icon for each state where the icon tells the state too.
    struct Setting {
        Ref<Button> button;
        Ref<GameObject> on, off;
        Ref<GameObject> onIcon{}, offIcon{};

        explicit operator bool() const { return button && on && off; }
    };

    // The web-indexing row stays hidden.
    std::array<Setting, 3> settings;
    // The restore asks the store again for what the player owns, and applies it.
    Ref<Button> closeButton, escapeButton, restoreButton;
    Ref<Dropdown> language;
    Ref<TextLabel> versionText;
    // The social pages, each of which pays once for its first opening.
    std::vector<Ref<SNSFollowPopupItemView>> _followItemViews;
    LINKS(settings, closeButton, escapeButton, restoreButton, language, versionText, _followItemViews)

    void Awake() override;
    void OnEnable() override;

    void OnButtonEvent(Ref<Button> button) override;
    void RefreshLanguageDropdown();
    void BrightDataAgree(bool agree);

private:
    void RefreshSettingViews() const;
    void ChooseLanguage(int index);
    void OnClickFollowRow(Ref<SNSFollowPopupItemView> row);

    std::vector<FontManagerSettings::LanguageInfo> _languageInfos;
    bool _lockedButtons = false;
};
