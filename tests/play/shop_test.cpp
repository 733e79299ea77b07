// The shop screen: its free gifts through the day, and its packs bought through the store.
#include "engine/ui/controls/scroll_rect.h"
#include "features/shop/entitlements.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/time_reward/time_reward_helper.h"
#include "game/session/wallet_set.h"
#include "support/saves.h"
#include "support/shop_play.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"

namespace {

constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

class Shop : public ShopPlay {
protected:
    void Begin(int jewels = 0) {
        ShopPlay::Begin(saves::AllBuilt().WithJewels(jewels));
        game.RunUntil([] { return Hud().Store().storeButton->IsShown(); }, 10);
    }

    // A long game offers its VIP plans as it starts, once nothing else holds the screen.
    void OpenShop() {
        if (game.Eventually([&] { return Shows("VIPPackSubscriptionView/Close"); }, 10))
            game.Tap("VIPPackSubscriptionView/Close");
        AwaitCalm();
        game.Tap("Shop");
        game.RunUntil([] { return Hud().Store().IsOpen(); }, 2);
        game.RunFor(0.3f);
    }

    // After that long away, past the welcome back.
    void ComeBackToTheShop(double secondsAway) {
        game.Relaunch(secondsAway);
        game.RunUntil([] { return Hud().Store().storeButton->IsShown(); }, 10);
        if (game.Eventually([&] { return Shows("OfflineReward/Get"); }, 3)) game.Tap("OfflineReward/Get");
        OpenShop();
    }

    bool Shows(std::string_view path) { return static_cast<bool>(game.FindByPath(path)); }
};

TEST_F(Shop, TheFreeGiftsComeOneAfterAnotherAndAWaitCanBeSkippedForJewels) {
    Begin(10);
    OpenShop();
    const int money = game.Money();
    const int first = TimeRewardHelper::GetAmount(1), second = TimeRewardHelper::GetAmount(2);
    ASSERT_TRUE(Shows("FreeGifts/Gift0/Get"));
    EXPECT_FALSE(Shows("FreeGifts/Gift1/Get"));
    game.Tap("FreeGifts/Gift0/Get");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Money(), money + first);
    EXPECT_TRUE(Shows("FreeGifts/Gift0/Got"));
    EXPECT_TRUE(game.Shows("19:5"));

    // Skipping the wait costs the price of an ad in jewels.
    game.Tap("FreeGifts/LeftTime/GetNow");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Money(), money + first + second);
    EXPECT_EQ(Game().Wallets().Jewel(), 10 - WalletSet::AD_JEWEL_USE_VALUE);

    // Waited out while the game is closed: the third is free at once.
    ComeBackToTheShop(HOUR);
    EXPECT_TRUE(Shows("FreeGifts/Gift2/Get"));
    EXPECT_TRUE(Shows("FreeGifts/Gift1/Got")) << "claimed earlier the same day";

    // A new day starts the chain again.
    ComeBackToTheShop(DAY);
    EXPECT_TRUE(Shows("FreeGifts/Gift0/Get"));
}

TEST_F(Shop, APackBoughtInTheShopIsGrantedAndThenShowsAsOwned) {
    Begin();
    OpenShop();
    const int jewels = Game().Wallets().Jewel();
    BuyThroughTheSheet("Gems/Grid/Gem25/Buy");
    game.RunFor(0.5f);
    EXPECT_EQ(Game().Wallets().Jewel(), jewels + 25);
    EXPECT_TRUE(Shows("Gems/Grid/Gem25/Buy")) << "gems can be bought again";

    const float listHeight = Hud().Store().viewport->SizeDelta().y;
    BuyThroughTheSheet("Extras/NoAds/Buy");
    game.RunFor(0.5f);
    EXPECT_TRUE(Shows("Extras/NoAds/Purchased"));
    EXPECT_FALSE(Shows("Extras/NoAds/Buy"));

    game.PressKey(Key::Escape);
    game.RunFor(0.2f);
    EXPECT_FALSE(Hud().Store().IsOpen());
    // Without the banner the list runs down to the foot of the screen.
    OpenShop();
    EXPECT_EQ(Hud().Store().viewport->SizeDelta().y, listHeight + StoreView::BANNER_ROOM);
}

TEST_F(Shop, TheSlotOfARunningDiscountTakesThePlaceOfTheFullPrice) {
    Begin();
    Hud().Offers().OpenOfferButton(EnumName(EProductName::s7adsfreepackoff15));
    OpenShop();
    Hud().Store().scroll->Reveal(*RectOf(*Hud().Store().adsFreePack15PerPurchaseSlot));
    EXPECT_TRUE(Hud().Store().adsFreePack15PerPurchaseSlot->ActiveSelf());
    EXPECT_FALSE(Hud().Store().adsFreePackPurchaseSlot->ActiveSelf());
    Hud().Offers().CloseOfferButton(EnumName(EProductName::s7adsfreepackoff15));
    EXPECT_TRUE(Hud().Store().adsFreePackPurchaseSlot->ActiveSelf());
    EXPECT_FALSE(Hud().Store().adsFreePack15PerPurchaseSlot->ActiveSelf());
}

// However many offers run, every button of the right column stays clear of the goal button and the banner, on a
// short screen as on a tall one.
TEST_F(Shop, EveryButtonOfTheRightColumnCanBeTappedWhileOffersRun) {
    for (const glm::ivec2& size : {glm::ivec2(720, 1280), glm::ivec2(720, 960)}) {
        game.screenSize = size;
        Begin();
        using enum EProductName;
        for (const EProductName offer : {s7adsfreepackoff15, s7premiumprooff10, s7gem75off20, s7allinoneweek})
            Hud().Offers().OpenOfferButton(EnumName(offer));
        game.RunFor(1);
        for (const Ref<HudButton>& button : Hud().rightButtons->GetComponentsInChildren<HudButton>())
            EXPECT_TRUE(game.CanTap(button->button)) << button->gameObject->Path() << " at " << size.y;
        game.Quit();
    }
}

// The staff collection's draw store holds the game back as the shop screen does: no interstitial, no popup over it.
TEST_F(Shop, TheDrawStoreCountsAsTheShopBeingOpen) {
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    Begin();
    ASSERT_TRUE(StoreView::GetDrawStoreView());
    StoreView::DrawStoreOpen();
    game.RunUntil(StoreView::IsDrawStoreOpen, 2);
    EXPECT_TRUE(Hud().IsStoreOpen());
    EXPECT_FALSE(Hud().Store().IsScreenOpen());

    StoreView::DrawStoreClose();
    game.RunUntil([] { return !StoreView::IsDrawStoreOpen(); }, 2);
    EXPECT_FALSE(Hud().IsStoreOpen());
}

}  // namespace
