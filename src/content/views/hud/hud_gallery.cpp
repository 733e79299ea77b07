#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "features/boosts/boost_state.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/transition_manager.h"

namespace {

void AddView(std::string name, std::function<void()> show) {
    constexpr float ENTRANCE_SECONDS = 0.6f;
    Gallery::AddView("hud/" + name, [show](GalleryRun& run) {
        show();
        run.RunFor(ENTRANCE_SECONDS);
    }).InGame();
}

void AddPopup(std::string name, EPopupView kind, int value = 0) {
    AddView(std::move(name), [=] {
        Game().Wallets().SetTicket(4);
        Hud().Popups().Open(kind, value, true);
    });
}

void ShowBusyHud() {
    Game().Wallets().SetMoney(12'340);
    Game().Wallets().SetJewel(27);
    Game().Wallets().SetToken(150);
    Game().Boosts().Cur().cleanerChargeTimer = 154;
    Hud().priceDoubleEffect->SetActive(true);
    Hud().Cleaning().OpenCleanerButton(false);
    Hud().PhoneOrders().OpenPhoneOrderButton();
    Hud().OpenFocusGoalButton();
    Hud().ActiveGuide("Create_Coffee_Machine");
    Hud().StartRoutine(Hud().Interstitials().ShowInterstitialGauge());
}

void ShowCleaner() {
    Game().Boosts().Cur().cleanerChargeTimer = 70;
    Hud().Cleaning().CleanerUIOpen();
}

}  // namespace

void RegisterHudGallery() {
    using enum ERewardType;
    AddView("busy", ShowBusyHud);
    AddView("settings", [] { Hud().OnClickSettingButton(); });
    AddView("offline", [] { Hud().OfflineReward().OfflineRewardUIOpen(2468); });
    AddView("cleaner", ShowCleaner);
    AddView("doors", [] { Singletons::transitionManager()->TransitionClose(); });
    AddView("event_doors", [] { Singletons::transitionManager()->TransitionClose(true); });
    AddView("reward", [] { RewardPopupManager::GetRewardOpen({Jewel}, {40}, true); });
    AddView("rewards", [] {
        RewardPopupManager::GetRewardOpen({Money, Jewel, Token, PlayerSpeedBuff, NoAds}, {1500, 40, 5, 10, 1}, true);
    });
    AddView("skin_unlock", [] { RewardPopupManager::SkinUnlockOpen(20, true); });
    AddPopup("new_ability", EPopupView::GET_NEW_ABILITY);
    AddPopup("notice", EPopupView::INTERSTITIAL);
    AddPopup("tickets", EPopupView::TICKET_EXCHANGE);
    AddPopup("tokens", EPopupView::TOKEN_CHANGE, 7);
    AddPopup("currency_reform", EPopupView::CURRENCY_REFORM);
    AddPopup("consent", EPopupView::BRIGHTDATA_PERMISSION);
    AddPopup("public_web_data", EPopupView::BRIGHTDATA_PUBLICWEBDATA);
    AddPopup("jewel_guide", EPopupView::JEWEL_GUIDE);
}
