/*
 * Connects the settings window to the stored options, the language list and the follow rows. Awake
 * attaches the handlers once, and OnEnable brings the display up to date for each showing. A
 * toggle changes UserOptions first and then redraws all rows from it, so the view keeps no copy of
 * the states. Closing and escaping lock the buttons until the next OnEnable.
 */
#include "ui/hud/popups/setting_view.h"

#include "app/sdk/bright_data_helper.h"
#include "app/social/sns_follow_manager.h"
#include "app/social/sns_follow_popup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/text_label.h"
#include "features/shop/entitlements.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "game/game_manager.h"
#include "game/stage/stage_loader.h"
#include "platform/app_info.h"
#include "services/analytics/analytics_helper.h"
#include "statics/locale.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/audio/user_options.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/kit/locale/language_dropdown_font_applicator.h"

void SettingView::Awake() {
    // Devices that do not support data sharing do not get its row at all.
    const bool canShareData =
        BrightDataHelper::DeviceStatusEnum() != BrightDataHelper::EDeviceStatus::NotSupportedDevice;
    settings[INDEX_WEBINDEXING].button->gameObject->SetActive(canShareData);
    versionText->SetText(std::string("version ") + AppInfo::VERSION);

    // Without font settings the list is left as it is, and the dropdown offers only what the list
    // holds.
    if (const auto fonts = FontManagerSettings::Instance()) _languageInfos = fonts->supportedLanguageInfos;
    language->gameObject->AddComponent<LanguageDropdownFontApplicator>()->Init(_languageInfos);
    language->onValueChanged.Add(this, &SettingView::ChooseLanguage);
    for (const auto& row : _followItemViews)
        if (row) row->Init({this, &SettingView::OnClickFollowRow}, SNSFollowManager::GetIsFollowing);
}

void SettingView::OnEnable() {
    _lockedButtons = false;
    RefreshSettingViews();
    RefreshLanguageDropdown();
    for (const auto& row : _followItemViews)
        if (row) row->Refresh();
}

void SettingView::OnClickFollowRow(Ref<SNSFollowPopupItemView> row) {
    if (!row) return;
    // An account already followed is just opened; the reward path below is for those not followed
    // yet.
    if (SNSFollowManager::GetIsFollowing(row->SNSTypeEnum())) return SNSFollowManager::OpenSNS(row->SNSTypeEnum());
    SNSFollowManager::TryFollow(row->SNSTypeEnum(),
                                {row.Get(), [row](bool paid) {
                                     if (paid) {
                                         Common::Helper::CurrencyEffectorPlay(
                                             Hud().moneyEffector,
                                             {.count = SNSFollowManager::REWARD_ICONS, .spreadOrigin = row->transform});
                                         Sounds().PlayFXOneShot(SoundId::GetMoney, 1);
                                     }
                                     // Redrawn whether or not it paid, while the money effect and
                                     // its sound need a payment.
                                     row->Refresh();
                                 }});
}

void SettingView::OnButtonEvent(Ref<Button> button) {
    if (_lockedButtons) return;
    if (button == closeButton || button == escapeButton) {
        // Set before the window is hidden, so a further press cannot run the close or escape
        // action twice.
        _lockedButtons = true;
        gameObject->SetActive(false);
    }

    // Changes to sound and haptics are reported once, on closing, with their final values, not at
    // each toggle.
    if (button == closeButton)
        AnalyticsHelper::ChangedSetting(UserOptions::EnableSound(), UserOptions::EnableHaptic());
    else if (button == escapeButton)
        Game().Loader().PlayerEscape();
    else if (button == restoreButton)
        Game().Purchases().Restore();
    else if (button == settings[INDEX_SOUND].button)
        UserOptions::SetEnableSound(!UserOptions::EnableSound());
    else if (button == settings[INDEX_HAPTIC].button)
        UserOptions::SetEnableHaptic(!UserOptions::EnableHaptic());
    RefreshSettingViews();
}

void SettingView::RefreshSettingViews() const {
    // The order has to match the INDEX_ constants, because a row's position picks its state. There
    // are three states, so settings must not hold more rows than that.
    const std::array states{UserOptions::EnableSound(), UserOptions::EnableHaptic(), UserOptions::EnableWebIndexing()};
    for (size_t row = 0; row < settings.size(); ++row) {
        const Setting& setting = settings[row];
        setting.on->SetActive(states[row]);
        setting.off->SetActive(!states[row]);
        // The icons are optional and are switched only when a row has both.
        if (setting.onIcon && setting.offIcon) {
            setting.onIcon->SetActive(states[row]);
            setting.offIcon->SetActive(!states[row]);
        }
    }
}

void SettingView::RefreshLanguageDropdown() {
    std::vector<std::string> options;
    int selected = 0;
    for (const FontManagerSettings::LanguageInfo& info : _languageInfos) {
        // The size before the push is the index that this entry is about to get: if the current
        // language is third, two options are already in and selected becomes 2. Without a match
        // the first stays selected.
        if (info.language == FontManager::Instance().CurrentLanguage()) selected = static_cast<int>(options.size());
        options.push_back(Statics::ExtensionMethod::Locale("LANGUAGE_" + info.code));
    }
    language->SetOptions(std::move(options));
    // Set without notifying, since otherwise a mere refresh would call ChooseLanguage.
    language->SetValueWithoutNotify(selected);
}

void SettingView::ChooseLanguage(int index) {
    // The options are built one for one from _languageInfos, so the dropdown's index fits this
    // list too.
    const SystemLanguage chosen = _languageInfos.at(index).language;
    if (chosen == FontManager::Instance().CurrentLanguage()) return;
    FontManager::Instance().ChangeLanguage(chosen);
    // The language names are themselves localized, so the options are built again in the new
    // language.
    RefreshLanguageDropdown();
}

void SettingView::BrightDataAgree(bool agree) {
    UserOptions::SetEnableWebIndexing(agree);
    RefreshSettingViews();
    // Agreement ends the check that runs under this name on the game object; a refusal leaves it
    // running.
    if (agree) Game().StopRoutine("BrightDataAreaCheck");
}
