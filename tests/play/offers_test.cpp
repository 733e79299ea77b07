// The packs' popups, their chains through the first days, and what buying from them grants.
#include <fstream>

#include "app/user/user.h"
#include "engine/io/json.h"
#include "engine/render/screen.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/shop/entitlements.h"
#include "features/shop/in_app_product_registration.h"
#include "features/shop/offer_manager.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "features/shop/vip_pack_subscription_popup_view.h"
#include "game/session/feature_hooks.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "support/saves.h"
#include "support/shop_play.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "world/player/skins/skin_manager.h"

namespace {

using enum EProductName;
using K = EPopupView;

constexpr double HOUR = 3600, DAY = 24 * HOUR;
constexpr int VIP_SKIN = 15;

class Offers : public ShopPlay {
protected:
    Offers() { game.PlayShippedStaff(); }

    // An offer that follows another waits for the quiet spell after it, and each that comes by itself two minutes of
    // play after the last that came so, which may be a camera visit to a guest who has come meanwhile.
    void AwaitPopup(EPopupView kind) {
        constexpr double RIVALS = 2;
        game.RunUntil([kind] { return Hud().Popups().IsActiveType(kind); },
                      OfferPopups::QUIET_SECONDS + RIVALS * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 20);
    }

    // The first offer of the day, closed, and the discount that follows it, showing.
    void ToTheDiscountedAdsFreeOffer() {
        Hud().Offers().OfferAfterIntertial();
        AwaitPopup(K::ADSFREEPACK);
        game.Tap("ADSFREEPACK/Close");
        Hud().Offers().OfferAfterIntertial();
        AwaitPopup(K::ADSFREEPACK_15PERCENT);
    }

    bool ButtonShows(std::string_view name) {
        const Ref<GameObject> button = game.FindByPath(name);
        return button && button->ActiveInHierarchy();
    }

    // The parameters of each report of that name.
    std::vector<Json> Reports(std::string_view name) {
        std::vector<Json> reports;
        std::ifstream file(game.DataFolder() / "analytics_cloud.jsonl");
        for (std::string line; std::getline(file, line);)
            if (const Json report = *ParseJson(line); report["name"] == name) reports.push_back(report["params"]);
        return reports;
    }
};

TEST_F(Offers, TheFirstDayLeadsFromTheAdsFreePackToItsDiscountAndThenToTheStarterPack) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    Hud().Offers().OfferAfterIntertial();
    AwaitPopup(K::ADSFREEPACK);
    EXPECT_TRUE(game.Shows("$6.99"));
    game.Tap("ADSFREEPACK/Close");
    EXPECT_FALSE(Hud().Popups().IsActiveType(K::ADSFREEPACK));
    EXPECT_TRUE(ButtonShows("AdsFreeOffer"));
    EXPECT_FALSE(ButtonShows("AdsFreeOffer/Time")) << "the full-price offer has no end";

    Hud().Offers().OfferAfterIntertial();
    AwaitPopup(K::ADSFREEPACK_15PERCENT);
    EXPECT_TRUE(game.Shows("-15%"));
    EXPECT_TRUE(game.Shows("$5.99"));
    EXPECT_TRUE(game.Shows("4h 59m"));
    game.PressBack();
    game.RunFor(0.5f);
    EXPECT_FALSE(Hud().Popups().IsActiveType(K::ADSFREEPACK_15PERCENT));
    EXPECT_TRUE(ButtonShows("AdsFreeOffer/Time"));

    // Its five hours run out while the game is closed, and the starter pack takes its place.
    Restart(6 * HOUR);
    EXPECT_FALSE(ButtonShows("AdsFreeOffer"));
    ASSERT_TRUE(ButtonShows("StarterOffer"));
    EXPECT_TRUE(ButtonShows("StarterOffer/Discount"));
    game.Tap("OfflineReward/Get");
    AwaitCalm();
    game.Tap("StarterOffer");
    AwaitPopup(K::STARTERPACK_TIMEDEAL);
    EXPECT_TRUE(game.Shows("10000"));
}

// An upgrade's popup hides the side column with the offers' buttons; once it is back, the countdown goes on.
TEST_F(Offers, AnOffersCountdownGoesOnAfterItsButtonWasHidden) {
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    ToTheDiscountedAdsFreeOffer();
    game.PressBack();
    game.RunFor(0.5f);
    const Ref<TextLabel> time = game.FindByPath("AdsFreeOffer/Time")->GetComponentInChildren<TextLabel>();
    const std::string before = time->Text();

    Hud().rightButtons->SetActive(false);
    game.Step();
    Hud().rightButtons->SetActive(true);
    game.RunFor(3);
    EXPECT_NE(time->Text(), before);
}

// Offers due together, here the gems after the first rewarded ad and the ads-free pack after the first interstitial,
// come one at a time, a moment after the screen that held them back has closed, and the second only once the quiet
// spell after the first is over. The player may still open an offer of his own meanwhile.
TEST_F(Offers, OffersThatComeByThemselvesComeOneAtATimeWithAQuietSpellBetween) {
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    const auto shown = [] {
        int count = 0;
        for (const EPopupView kind : {K::JEWEL25, K::ADSFREEPACK}) count += Hud().Popups().IsActiveType(kind);
        return count;
    };
    AwaitCalm();
    game.Tap("OpenSettings");
    // Past the first moments after the launch, which are the player's.
    game.RunFor(PlayerAttention::PLAY_AFTER_A_LAUNCH);
    Game().Hooks().CompleteRewardAd(0);
    Hud().Offers().OfferAfterIntertial();
    game.RunFor(2);
    EXPECT_EQ(shown(), 0) << "over the settings";
    game.Tap("Settings/Close");
    game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS - 1);
    EXPECT_EQ(shown(), 0) << "the moment the settings closed";
    // Or two minutes of play after a camera visit to a guest who came while the launch's first moments kept it back,
    // which waits for the play that the settings, a screen of the player's own, leave him.
    game.RunUntil([&] { return shown() > 0; },
                  5 + PlayerAttention::PLAY_AFTER_HIS_OWN_SCREEN + PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
    game.RunFor(1);
    EXPECT_EQ(shown(), 1);
    const EPopupView second = Hud().Popups().IsActiveType(K::JEWEL25) ? K::ADSFREEPACK : K::JEWEL25;
    game.PressBack();

    game.RunFor(OfferPopups::QUIET_SECONDS - 5);
    EXPECT_EQ(shown(), 0) << "within the quiet spell";
    // Or two minutes of play after a camera visit that came by itself meanwhile.
    game.RunUntil([&] { return Hud().Popups().IsActiveType(second); },
                  10 + PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
    game.PressBack();
    game.RunFor(1);
    game.Tap("AdsFreeOffer");
    game.RunFor(0.5f);
    EXPECT_TRUE(Hud().Popups().IsActiveType(K::ADSFREEPACK)) << "the player's own tap opens it at once";
}

// What is left of the spell outlasts a relaunch: an offer due at the next launch waits for it.
TEST_F(Offers, TheQuietSpellOutlastsARelaunch) {
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    Hud().Offers().OfferAfterIntertial();
    AwaitPopup(K::ADSFREEPACK);
    game.PressBack();
    game.RunFor(OfferPopups::QUIET_SECONDS / 2);

    Restart(0);
    OfferManager::OfferEndSegway();
    EXPECT_FALSE(
        game.Eventually([] { return Hud().Popups().IsActiveType(K::PREMIUM); }, OfferPopups::QUIET_SECONDS / 2 - 10));
    game.RunUntil([] { return Hud().Popups().IsActiveType(K::PREMIUM); }, 20);
}

// The junior pack's offer runs out while the ads-free pack's waits for its turn: the next draw offer, which its end
// asks for, still follows once that one has shown.
TEST_F(Offers, TheChainOfDrawOffersGoesOnWhenItsNextIsDueWhileAnotherOfferWaits) {
    Begin();
    AwaitPopup(K::DRAW_JUNIOR);
    game.PressBack();
    Hud().Offers().OfferAfterIntertial();
    game.RunFor(1);
    game.AdvanceCalendar(7 * HOUR);
    OfferManager::DrawOfferCheck();
    AwaitPopup(K::ADSFREEPACK);
    EXPECT_FALSE(OfferManager::IsRunning(OfferManager::OfferInfoType::DRAW_JUNIOR));
    game.PressBack();
    AwaitPopup(K::DRAW_SENIOR);
}

TEST_F(Offers, BuyingFromAnOfferGrantsItOnceCountsAsAClickOnItAndEndsItsButton) {
    // Under the collection the junior pack's offer, asked for at the launch, goes ahead of the discount.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Begin();
    ToTheDiscountedAdsFreeOffer();
    const int jewels = Game().Wallets().Jewel();

    BuyThroughTheSheet("ADSFREEPACK_15PERCENT/Buy");
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + InAppProductRegistration::AD_FREE_JEWEL_COUNT);
    EXPECT_TRUE(User::NoAds());
    EXPECT_FALSE(Hud().Popups().IsActiveType(K::ADSFREEPACK_15PERCENT));
    EXPECT_FALSE(ButtonShows("AdsFreeOffer"));
    EXPECT_FALSE(AnalyticsHelper::Offering().IsAds15Offering);
    const std::vector<Json> sales = Reports("transaction");
    ASSERT_FALSE(sales.empty());
    EXPECT_EQ(sales.back()["transactionSystem"], "IAP_Ads15");
    EXPECT_EQ(sales.back()["offerID"], "Ads15");

    // No ads-free offer opens for an owner, now or after a relaunch.
    Hud().Offers().OfferAfterIntertial();
    game.RunFor(1);
    EXPECT_FALSE(Hud().Popups().IsActiveType(K::STARTERPACK_TIMEDEAL));
    Restart(0);
    EXPECT_TRUE(User::NoAds());
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + InAppProductRegistration::AD_FREE_JEWEL_COUNT);
}

TEST_F(Offers, EachPackGrantsWhatItsPopupPromises) {
    struct Case {
        EProductName product;
        int money, jewels;
        const char* system;
        const char* itemType;
    };
    const Case cases[] = {
        {s7gem350off40, 0, 350, "IAP_Jewel355_30Off", "Jewel30Off350"},
        {s7starterpacktd, 10000, 0, "IAP_STARTERPACK_TIMEDEAL", "STARTERPACK_TIMEDEAL"},
        {boosters, 3000, 0, "IAP_Boosters2", "Boosters"},
        {s7premiumprooff20, 0, 55, "IAP_PremiumPro20", "PremiumPro20"},
        {premiumpro, 5000, 25, "IAP_PremiumPro", "PremiumPro"},
        {s9charpacks, 0, 20, "IAP_DrawSeniorPack", "Draw_Senior"},
    };
    Begin();
    for (const Case& sale : cases) {
        SCOPED_TRACE(EnumName(sale.product));
        const int money = game.Money(), jewels = Game().Wallets().Jewel();
        InAppProductRegistration::ApplyProduct(sale.product);
        EXPECT_EQ(game.Money(), money + sale.money);
        EXPECT_EQ(Game().Wallets().Jewel(), jewels + sale.jewels);
        const Json last = Reports("transaction").back();
        EXPECT_EQ(last["transactionSystem"], sale.system);
        EXPECT_EQ(last["itemGainedID"], sale.itemType);
        EXPECT_EQ(last["offerID"], "None");
    }
    // Where there are no staff to draw, the pack's draws are logged as going nowhere.
    game.log.TakeErrors("draw is null");
    EXPECT_EQ(OfferManager::DrawPackCount(), 1);
    EXPECT_TRUE(Game().Purchases().hasPremiumPackageAnyOne);

    // A lane of the reward track comes with its outfit.
    InAppProductRegistration::ApplyProduct(battlepass4t2);
    EXPECT_TRUE(Skins().HasSkin(22));
    EXPECT_TRUE(Game().Purchases().hasBattlePath2[3]);
}

TEST_F(Offers, AVipPlanGivesItsFirstJewelsOnceAndKeepsItsOutfitThroughARestore) {
    Begin();
    const int jewels = Game().Wallets().Jewel();
    VIPPackSubscriptionPopupView::Open();
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shows("$4.99"));
    EXPECT_TRUE(game.Shows("$12.99"));
    BuyThroughTheSheet("Weekly/Buy");
    game.RunUntil([] { return Game().Wallets().Jewel() > 0; }, 2);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + InAppProductRegistration::VIP_JEWEL_COUNT);
    EXPECT_TRUE(VIPPackSubscriptionHelper::HasAllInOneProduct2());
    EXPECT_TRUE(Skins().HasSkin(VIP_SKIN));
    EXPECT_EQ(Game().Boosts().subscritionPriceDouble, 2);
    EXPECT_FALSE(VIPPackSubscriptionHelper::TryGetJewels(InAppProductRegistration::VIP_JEWEL_COUNT, true));

    Game().Purchases().Restore();
    game.RunUntil([&] { return game.Shows("have been restored"); }, 2);
    EXPECT_TRUE(Skins().HasSkin(VIP_SKIN));

    // Three days away are collected at the next launch, three jewels for each.
    Restart(3 * DAY);
    game.RunFor(1);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + 4 * InAppProductRegistration::VIP_JEWEL_COUNT);
}

TEST_F(Offers, TheVipPopupClosesWithoutGrantingAndClosesItselfForAnOwner) {
    Begin();
    const int jewels = Game().Wallets().Jewel();
    VIPPackSubscriptionPopupView::Open();
    game.RunFor(0.5f);
    game.Tap("VIPPackSubscriptionView/Close");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.FindByPath("VIPPackSubscriptionView"));
    EXPECT_EQ(Game().Wallets().Jewel(), jewels);

    ASSERT_TRUE(Buy(EProductName::s7allinonemonth));
    VIPPackSubscriptionPopupView::Open();
    game.RunFor(0.5f);
    EXPECT_FALSE(game.FindByPath("VIPPackSubscriptionView"));
}

}  // namespace
