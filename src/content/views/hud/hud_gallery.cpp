#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "features/boosts/boost_area.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/floor_offers.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/transition_manager.h"
#include "world/player/player.h"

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

void ShowAdObjects() {
    using enum BoostAreaType;
    Vec3 place = Game().curPlayer->transform->Position() + Vec3(-4.5f, 0, -3.5f);
    for (const BoostAreaType type : {MoneyBoost, PlayerMoveSpeed, PlayerCapacity}) {
        const Ref<FloorOffer> offer = FloorOffers::Of(type).Nearest();
        offer->transform->SetPosition(place);
        offer->boostInfoText->SetText(type == MoneyBoost ? "1.25K" : "180%");
        offer->gameObject->SetActive(true);
        place += Vec3(2, 0, -2);
    }
    BoostPopups& popups = Hud().Area<BoostPopups>();
    popups.PlayerMoveSpeedBoostReward(BoostState::BoostTime, 1);
    popups.foodEatSpeedBoostADButton->Show(false);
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
    AddView("ad_objects", ShowAdObjects);
    AddView("money_ad", [] { Hud().Area<BoostPopups>().MoneyBoostUIOpen(2); });
    AddView("speed_ad", [] { Hud().Area<BoostPopups>().PlayerMoveSpeedBoostUIOpen(1); });
    AddView("capacity_ad", [] { Hud().Area<BoostPopups>().PlayerCapacityBoostUIOpen(); });
    AddView("ride_ad", [] { Hud().Area<BoostPopups>().SegwayADExperienceUIOpen(); });
    AddPopup("new_ability", EPopupView::GET_NEW_ABILITY);
    AddPopup("notice", EPopupView::INTERSTITIAL);
    AddPopup("tickets", EPopupView::TICKET_EXCHANGE);
    AddPopup("tokens", EPopupView::TOKEN_CHANGE, 7);
    AddPopup("currency_reform", EPopupView::CURRENCY_REFORM);
    AddPopup("consent", EPopupView::BRIGHTDATA_PERMISSION);
    AddPopup("public_web_data", EPopupView::BRIGHTDATA_PUBLICWEBDATA);
    AddPopup("jewel_guide", EPopupView::JEWEL_GUIDE);
}
