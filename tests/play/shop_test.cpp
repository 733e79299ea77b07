// The shop screen: its free gifts through the day, and its packs bought through the store.
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/iap_product_item_view.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/rolling_offer/rolling_offer_view.h"
#include "features/shop/skin/skin_room_form.h"
#include "features/shop/skin/skin_room_view.h"
#include "features/shop/time_reward/time_reward_helper.h"
#include "features/shop/time_reward/time_reward_product_view.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/draw/draw_view.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/session/wallet_set.h"
#include "platform/desktop/ads/ad_strip.h"
#include "platform/desktop/desktop_store.h"
#include "platform/platform.h"
#include "save/instance_save_data.h"
#include "statics/shop/skin.h"
#include "support/saves.h"
#include "support/shop_play.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/offer_button_view.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"

namespace {

constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

class Shop : public ShopPlay {
protected:
    void Begin(int jewels = 0) {
        ShopPlay::Begin(saves::AllBuilt().WithJewels(jewels));
        game.RunUntil([] { return Hud().Store().storeButton->IsShown(); }, 10);
    }

    // A long game offers its VIP plans as it starts, once nothing else holds the screen.
    void PastTheVipPlans() {
        if (game.Eventually([&] { return Shows("VIPPackSubscriptionView/Close"); }, 10))
            game.Tap("VIPPackSubscriptionView/Close");
        AwaitCalm();
    }

    void OpenSkinRoom() {
        PastTheVipPlans();
        game.Tap(Hud().Screens().skinButton->button);
        game.RunUntil([] {
            return Hud().Popups().IsActiveType(EPopupView::SKINROOM) &&
                   !Singletons::transitionManager()->IsTransitioning();
        });
        game.RunFor(1);
    }

    void OpenShop() {
        PastTheVipPlans();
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

    // Skipping the wait costs the price of an ad in jewels, which its button shows.
    const Ref<TextLabel> price = game.FindByPath("FreeGifts/LeftTime/GetNow")->GetComponentInChildren<TextLabel>();
    EXPECT_EQ(price->Text(), std::to_string(WalletSet::AD_JEWEL_USE_VALUE));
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

// On a stage of another region its piles of money are that stage's own money.
TEST_F(Shop, TheFreeGiftsShowTheMoneyOfTheStagePlayed) {
    constexpr int COPPER_KETTLE = 6;
    ShopPlay::Begin(saves::AllBuilt().OnStage(COPPER_KETTLE));
    game.RunUntil([] { return Hud().Store().storeButton->IsShown(); }, 10);
    OpenShop();
    const SpritePtr stagesMoney = Common::Helper::GetMoneySprite(EMoneyType::Stack, 0);
    ASSERT_NE(stagesMoney, Common::Helper::GetMoneySprite(EMoneyType::Stack, 0, false, 0));
    const Ref<TimeRewardProductItemView> first =
        game.FindByPath("FreeGifts/Gift0")->GetComponent<TimeRewardProductItemView>();
    EXPECT_EQ(first->IMG_icon->GetSprite(), stagesMoney);
}

// On a stage that pays in its own money, the screens show that money: Copper Kettle's free gifts and the cash of its
// packs' lines and pictures showed the first stage's green notes beside its pink ones, and so did the staff screen's
// income, the staff room's and the fitting room's bonuses and prices, and a level-up its notes.
class ItsMoney;
struct MoneyScreen {
    const char* name;
    void (ItsMoney::*open)();
    // How staff come, where it is not as the tests' games begin: drawn, or through the staff room.
    const char* staff = nullptr;
    // Played midway, with star levels still ahead, rather than with everything built.
    bool isMidway = false;
};
void PrintTo(const MoneyScreen& screen, std::ostream* out) { *out << screen.name; }

class ItsMoney : public Shop, public testing::WithParamInterface<MoneyScreen> {
public:
    using Shop::OpenShop;
    using Shop::OpenSkinRoom;
    void OpenStaffScreen() {
        game.RunUntil([] { return Common::Helper::ShowEnable(); });
        Hud().Screens().StaffUIOpenNoTransition(true);
        game.RunFor(1);
        const Ref<StaffView> screen = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
        ASSERT_TRUE(screen && screen->gameObject->ActiveInHierarchy());
    }
    void OpenAStaffsInformation() {
        OpenStaffScreen();
        const Ref<StaffView> screen = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
        const Ref<StaffForm> card = screen->GetStaffForm(0);
        ASSERT_TRUE(card && card->Data());
        StaffManager::Inventory()->UnlockStaff(*card->Data());
        screen->StaffInfoUIOpen(card);
        game.RunFor(1);
    }
    // The money that a gift pays flies to its counter, in more notes than the effector keeps ready: each shows the
    // stage's money in the frame in which it comes out, as it is drawn at that frame's end. A gift trail's notes
    // showed a green one among the blue.
    void FlyMoneyIn() {
        constexpr int MORE_THAN_READY = 24;
        PastTheVipPlans();
        Common::Helper::CurrencyEffectorPlay(Hud().moneyEffector, {.count = MORE_THAN_READY});
    }
    void OpenALevelUp() {
        PastTheVipPlans();
        const InstanceSaveData& record = Game().CurInstanceData();
        StarLevelHelper::AcquireExp(
            StarLevelHelper::GetNeedExp(Game().StageId(), record.stageStarLevel) - record.stageStarExp, {});
        // It comes by itself, a spacing after the plans.
        game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 30);
        game.RunFor(1);
    }
    void OpenStaffRoom() {
        PastTheVipPlans();
        Hud().Screens().hrRoomButton->onTap.Raise();
        game.RunUntil([] { return StaffRoomManager::StaffRoom()->gameObject->ActiveSelf(); }, 5);
        game.RunFor(1);
    }
};

TEST_P(ItsMoney, IsTheMoneyOfTheStagePlayed) {
    constexpr int COPPER_KETTLE = 6;
    if (GetParam().staff) game.SetRemoteConfig(Format(R"({{"AB_DRAW": "{0}"}})", GetParam().staff));
    constexpr int MIDWAY = 6;
    if (GetParam().isMidway) {
        ShopPlay::Begin(saves::StepsDone(MIDWAY).WithoutGuide().OnStage(COPPER_KETTLE));
    } else {
        ShopPlay::Begin(saves::AllBuilt().OnStage(COPPER_KETTLE));
        game.RunUntil([] { return Hud().Store().storeButton->IsShown(); }, 10);
    }
    (this->*GetParam().open)();
    std::set<SpritePtr> firstStages{Resources::Load<Sprite>("Icon/Profit")};
    for (const EMoneyType type : EnumValues<EMoneyType>())
        for (int kind = 0; kind < 3; ++kind)
            if (const SpritePtr money = Common::Helper::GetSpriteFromMoneyType(type, kind, 0))
                firstStages.insert(money);
    ASSERT_FALSE(firstStages.contains(Common::Helper::GetMoneySprite(EMoneyType::Basic)));

    // The pages of the packs stand side by side in their strip, hidden or not.
    int seen = 0;
    for (const Ref<Image>& image : game.FindAll<Image>()) {
        if (!image->IsActiveAndEnabled() || !image->GetSprite() || image->EffectiveAlpha() <= 0) continue;
        ++seen;
        EXPECT_FALSE(firstStages.contains(image->GetSprite())) << image->gameObject->Path();
    }
    EXPECT_GT(seen, 0);
    // Nor is an amount in the first stage's green: the level-up's money read "+50" in it beside pink notes.
    for (const Ref<TextLabel>& text : game.FindAll<TextLabel>()) {
        const std::string_view shown = text->Text();
        const bool isAnAmount = shown.find_first_of("+0123456789") == 0;
        if (!text->IsActiveAndEnabled() || text->EffectiveAlpha() <= 0 || !isAnAmount) continue;
        const Color color = text->color;
        EXPECT_FALSE(color.g > std::max(color.r, color.b) + 0.25f)
            << text->gameObject->Path() << " reads " << shown << " in green";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ItsMoney,
                         testing::Values(MoneyScreen{"Shop", &ItsMoney::OpenShop},
                                         MoneyScreen{"StaffScreen", &ItsMoney::OpenStaffScreen, "1"},
                                         MoneyScreen{"StaffInformation", &ItsMoney::OpenAStaffsInformation, "1"},
                                         MoneyScreen{"StaffRoom", &ItsMoney::OpenStaffRoom, "2"},
                                         MoneyScreen{"SkinRoom", &ItsMoney::OpenSkinRoom},
                                         MoneyScreen{"LevelUp", &ItsMoney::OpenALevelUp, nullptr, true},
                                         MoneyScreen{"MoneyFlyingIn", &ItsMoney::FlyMoneyIn}),
                         [](const auto& info) { return std::string(info.param.name); });

// An outfit sold for money shows on its cell the money of the wallet that pays for it: the stage played's, or the one
// that its row names. On a stage that pays in pink, a row that names the first wallet showed pink on its cell.
TEST_F(Shop, AnOutfitForMoneyShowsOnItsCellTheMoneyThatPaysForIt) {
    constexpr int COPPER_KETTLE = 6, FIRST_WALLET = 0, MONEY_OUTFIT = 11;
    ShopPlay::Begin(saves::AllBuilt().OnStage(COPPER_KETTLE));
    OpenSkinRoom();
    const Ref<SkinRoomView> room = Hud().Popups().ViewOf<SkinRoomView>(EPopupView::SKINROOM);
    const auto cell = std::ranges::find(room->SkinList(), MONEY_OUTFIT,
                                        [](const Ref<SkinRoomForm>& form) { return form->Data()->id; });
    ASSERT_NE(cell, room->SkinList().end());
    const auto moneyOf = [](int wallet) { return Common::Helper::GetMoneySprite(EMoneyType::Basic, 0, false, wallet); };
    const int stages = Game().CurMoneyIndex();
    ASSERT_NE(moneyOf(stages), moneyOf(FIRST_WALLET));
    auto& row = const_cast<Statics::Skin&>(*(*cell)->Data());
    ASSERT_EQ(row.money_index, Statics::Skin::CURRENT_WALLET);
    for (const int wallet : {Statics::Skin::CURRENT_WALLET, FIRST_WALLET}) {
        row.money_index = wallet;
        (*cell)->UpdateInfo();
        EXPECT_EQ((*cell)->imgLock->GetSprite(), moneyOf(row.MoneyIndex(stages))) << wallet;
    }
    row.money_index = Statics::Skin::CURRENT_WALLET;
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
    // Without the banner the list runs down towards the foot of the screen.
    OpenShop();
    EXPECT_EQ(Hud().Store().viewport->SizeDelta().y, listHeight + StoreView::STRIP_GAIN);
}

// The back key closes the VIP plans that a VIP page opens over the screen, and only them; a second press closes the
// shop.
TEST_F(Shop, TheBackKeyClosesTheVipPlansOverTheShopBeforeTheShop) {
    Begin();
    OpenShop();
    game.Tap("Vip/Slot2/Buy");
    game.RunUntil(VIPPackSubscriptionHelper::IsPopupShown, 2);
    game.PressKey(Key::Escape);
    game.RunFor(0.2f);
    EXPECT_FALSE(VIPPackSubscriptionHelper::IsPopupShown());
    EXPECT_TRUE(Hud().Store().IsScreenOpen());
    game.PressKey(Key::Escape);
    game.RunFor(0.2f);
    EXPECT_FALSE(Hud().Store().IsScreenOpen());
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

// Once a discounted pack is bought, its page goes back to the full price, which shows it as owned and sells it no more:
// also when the discount ran out, and the full price took its place, while the store's sheet was asking.
TEST_F(Shop, APackBoughtAtADiscountIsNotSoldAgainAtItsFullPrice) {
    Begin();
    Hud().Offers().OpenOfferButton(EnumName(EProductName::s7premiumprooff20));
    OpenShop();
    game.Tap("SuperManagement/Window/Right");
    game.RunFor(0.5f);
    game.Tap("PremiumPro/Off20/Cell/Buy");
    Hud().Offers().CloseOfferButton(EnumName(EProductName::s7premiumprooff20));
    game.Tap("StoreSheet/Buy");
    game.RunUntil([] { return !InAppPurchases().IsPurchasing(); }, 2);
    game.RunFor(0.5f);
    EXPECT_TRUE(Hud().Store().premiumProPurchaseSlot->ActiveSelf());
    EXPECT_TRUE(Shows("PremiumPro/Full/Cell/Purchased"));
    EXPECT_FALSE(Shows("PremiumPro/Full/Cell/Buy"));
}

// Every page of the pager shows its buy button whole, whichever of its pack's prices it shows.
TEST_F(Shop, EveryPageOfThePagerShowsItsBuyButtonWhole) {
    Begin();
    OpenShop();
    const Ref<GameObject> window = game.FindByPath("SuperManagement/Window");
    ASSERT_TRUE(window);
    const auto heights = [](const Ref<GameObject>& object) {
        std::pair range{FLT_MAX, -FLT_MAX};
        for (const Vec3& corner : RectOf(object)->WorldCorners())
            range = {std::min(range.first, corner.y), std::max(range.second, corner.y)};
        return range;
    };
    const auto [low, high] = heights(window);
    using enum EProductName;
    for (const EProductName shown :
         {s7premiumpro, s7premiumprooff10, s7premiumprooff20, s7adsfreepack, s7adsfreepackoff15, s7adsfreepackoff30}) {
        Hud().Store().ShowSlotOf(shown);
        game.Step(2);
        for (const Ref<IapProductItemView>& cell : window->GetComponentsInChildren<IapProductItemView>()) {
            const auto [bottom, top] = heights(cell->gameObject);
            EXPECT_GE(bottom, low) << cell->gameObject->Path() << " with " << EnumName(shown);
            EXPECT_LE(top, high) << cell->gameObject->Path() << " with " << EnumName(shown);
        }
    }
}

// A store that writes its prices in another money than the game's own list.
struct EuroStore : DesktopStore {
    std::string PriceText(std::string_view id) const override {
        const std::string dollars = DesktopStore::PriceText(id);
        return dollars.empty() ? dollars : dollars.substr(1) + " EUR";
    }
};

// The full price that a discount is set against is the store's own, as the buy buttons are.
TEST_F(Shop, ADiscountIsSetAgainstTheStoresOwnFullPrice) {
    game.BeginLaunch(saves::AllBuilt());
    Platform::Current().store = std::make_unique<EuroStore>();
    game.RunUntil([] { return Singletons::uiManager() && Hud().Store().storeButton->IsShown(); }, 15);
    AwaitRestore();
    Hud().Offers().OpenOfferButton(EnumName(EProductName::s7adsfreepackoff15));
    OpenShop();
    const Ref<GameObject> label = game.FindByPath("AdsFree/Off15/FullPrice");
    ASSERT_TRUE(label);
    const Ref<TextLabel> full = label->GetComponent<TextLabel>();
    EXPECT_EQ(full->Text(), "<s>" + InAppPurchases().PriceText(EProductName::s7adsfreepack) + "</s>");
    EXPECT_EQ(full->Text(), "<s>6.99 EUR</s>");
}

// A pack that the shop sells no longer shows among the extras to those who own it, and to no one else.
TEST_F(Shop, APackNoLongerSoldShowsOnlyToItsOwner) {
    Begin();
    ASSERT_TRUE(Buy(EProductName::x2reward));
    OpenShop();
    EXPECT_TRUE(Shows("Extras/Owned_x2reward"));
    EXPECT_FALSE(Shows("Extras/Owned_specialoffer"));
    EXPECT_FALSE(Shows("Extras/Owned_premumbundle"));
}

// However many offers run, every button of the right column stays clear of the goal button and the banner, and out
// of the middle of the screen where the chef works, on a short screen as on a tall one.
TEST_F(Shop, EveryButtonOfTheRightColumnCanBeTappedWhileOffersRun) {
    for (const glm::ivec2& size : {glm::ivec2(720, 1280), glm::ivec2(720, 960), glm::ivec2(540, 1260)}) {
        game.screenSize = size;
        Begin();
        using enum EProductName;
        for (const EProductName offer : {s7adsfreepackoff15, s7premiumprooff10, s7gem75off20, s7allinoneweek})
            Hud().Offers().OpenOfferButton(EnumName(offer));
        game.RunFor(1);
        for (const Ref<HudButton>& button : Hud().rightButtons->GetComponentsInChildren<HudButton>()) {
            EXPECT_TRUE(game.CanTap(button->button)) << button->gameObject->Path() << " at " << size.x << "x" << size.y;
            for (const Vec3& corner : RectOf(button)->WorldCorners())
                EXPECT_GT(corner.x, 0.6f * size.x) << button->gameObject->Path() << " at " << size.x << "x" << size.y;
        }
        game.Quit();
    }
}

// An offer's button that comes at the top of the right column while a finger is on the shop's button waits until the
// finger has been lifted a moment: the shop's button stays under it, and the tap opens the shop.
TEST_F(Shop, AnOffersButtonThatComesMovesNoButtonUnderAFinger) {
    Begin();
    AwaitCalm();
    const Ref<GameObject> shop = Hud().Store().storeButton->gameObject;
    const Vec2 at = OnScreen(shop).Center();
    game.FingerDown(at);
    Hud().Offers().OpenOfferButton(EnumName(EProductName::s7adsfreepackoff15));
    const auto isOfferShown = [] {
        return static_cast<bool>(Hud().Offers().offerButtonView->ButtonOf(EProductName::s7adsfreepackoff15));
    };
    game.RunFor(1);
    EXPECT_FALSE(isOfferShown()) << "under the finger";
    EXPECT_EQ(OnScreen(shop).Center(), at) << "the shop's button moved under the finger";
    game.FingerUp();
    game.RunFor(PlayerAttention::FINGER_LINGERS_SECONDS / 2);
    EXPECT_FALSE(isOfferShown()) << "as the finger has just lifted";
    EXPECT_TRUE(game.Eventually([] { return Hud().Store().IsOpen(); }, 2)) << "the tap missed the shop";
    EXPECT_TRUE(game.Eventually(isOfferShown, 2));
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

// Its close button stays on the screen, above the banner, off every other control and text of the store, and never
// grazes the card.
TEST_F(Shop, TheDrawStoresCloseButtonSitsClearOrOnTheCardsCornerAtEveryShape) {
    for (const glm::ivec2& size : PHONE_SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.screenSize = size;
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        Begin();
        StoreView::DrawStoreOpen();
        const Ref<Button> close = StoreView::BtnDrawStoreClose();
        game.RunUntil([&] { return close->gameObject->ActiveInHierarchy(); }, 3);
        const Rect button = OnScreen(close->gameObject);
        EXPECT_GE(button.Min().x, 0);
        EXPECT_LE(button.Max().x, size.x);
        EXPECT_LE(button.Max().y, size.y);
        EXPECT_GE(button.Min().y, OnScreen(FindObjectOfType<AdStrip>()->frame->gameObject).Max().y);

        // Well apart from the card, or plainly on its corner: never grazing its edge.
        const Rect card = OnScreen(StoreView::GetDrawStoreView()->_drawView->gameObject);
        const auto shared = [](float low, float high, float otherLow, float otherHigh) {
            return std::min(high, otherHigh) - std::max(low, otherLow);
        };
        const float acrossX = shared(button.Min().x, button.Max().x, card.Min().x, card.Max().x);
        const float acrossY = shared(button.Min().y, button.Max().y, card.Min().y, card.Max().y);
        const bool apart = acrossX < -8 || acrossY < -8;
        const bool onCorner = acrossX > button.width / 4 && acrossY > button.height / 4;
        EXPECT_TRUE(apart || onCorner) << acrossX << ", " << acrossY;

        const Ref<GameObject> page = StoreView::GetDrawStoreView()->page;
        const auto clear = [&](const Component& other) {
            if (!other.transform->IsChildOf(*close->transform))
                EXPECT_FALSE(button.Overlaps(OnScreen(other.gameObject))) << other.gameObject->Path();
        };
        for (const Ref<Button>& other : page->GetComponentsInChildren<Button>()) clear(*other);
        for (const Ref<TextLabel>& text : page->GetComponentsInChildren<TextLabel>()) clear(*text);
        game.Quit();
    }
}

// The shop's full screens leave the foot of the screen to the banner, which shows and can be tapped over them, and
// once ads are bought away the shop's and the fitting room's lists run down into that strip.
TEST_F(Shop, ItsScreensLeaveTheBannerItsStripAndTakeItBackOnceAdsAreBoughtAway) {
    struct Screen {
        const char* name;
        std::function<void(GameDriver&)> open;
        // What comes nearest the foot of the screen.
        std::function<Ref<GameObject>()> lowest;
        std::function<void(GameDriver&)> close;
    };
    const auto awaitScreen = [](GameDriver& game, EPopupView kind) {
        game.RunUntil(
            [kind] { return Hud().Popups().IsActiveType(kind) && !Singletons::transitionManager()->IsTransitioning(); },
            5);
        game.RunFor(0.5f);
    };
    const auto room = [] { return Hud().Popups().ViewOf<SkinRoomView>(EPopupView::SKINROOM); };
    const auto trail = [] { return Hud().Popups().ViewOf<RollingOfferView>(EPopupView::ROLLING_OFFER); };
    const Screen shop{"the shop", [&](GameDriver&) { OpenShop(); },
                      [] { return Hud().Store().screen->transform->Find("Window")->gameObject; },
                      [](GameDriver& game) { game.Tap(Hud().Store().closeButton); }};
    const Screen fittingRoom{"the fitting room",
                             [&](GameDriver& game) {
                                 AwaitCalm();
                                 game.Tap(Hud().Screens().skinButton->button);
                                 awaitScreen(game, EPopupView::SKINROOM);
                             },
                             [&] { return room()->scrSkin->gameObject; },
                             [&](GameDriver& game) {
                                 game.Tap(room()->btnClose);
                                 game.RunUntil([] { return !Hud().Popups().IsActiveType(EPopupView::SKINROOM); }, 3);
                             }};
    const Screen giftTrail{"the gift trail",
                           [&](GameDriver& game) {
                               game.RunUntil([] { return Hud().RollingOffer().button->IsShown(); }, 20);
                               AwaitCalm();
                               game.Tap("RollingOffer");
                               awaitScreen(game, EPopupView::ROLLING_OFFER);
                           },
                           [&] { return trail()->gameObject->transform->Find("Window")->gameObject; },
                           [&](GameDriver& game) { game.Tap(trail()->_btnClose); }};

    const auto bottomOf = [](const Screen& screen) { return OnScreen(screen.lowest()).Min().y; };
    std::map<std::pair<int, const char*>, float> withBanner;
    for (const glm::ivec2& size : PHONE_SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.screenSize = size;
        Begin();
        game.RunUntil([] { return static_cast<bool>(FindObjectOfType<AdStrip>()); }, 5);
        const Ref<AdStrip> banner = game.Find<AdStrip>();
        const float bannerTop = OnScreen(banner->frame->gameObject).Max().y;
        for (const Screen* screen : {&shop, &fittingRoom, &giftTrail}) {
            SCOPED_TRACE(screen->name);
            screen->open(game);
            EXPECT_TRUE(game.CanTap(banner->frame->GetChild(0)->gameObject)) << "the screen covers the banner";
            EXPECT_GE(bottomOf(*screen), bannerTop - 1) << "it runs on under the banner";
            EXPECT_LE(OnScreen(screen->lowest()).Max().y, size.y + 1) << "it runs off the top";
            withBanner[{size.x, screen->name}] = bottomOf(*screen);
            screen->close(game);
        }
        game.Quit();
    }

    // Bought in the shop while it shows: its list grows at once, and the strip stays the screens' from then on.
    game.screenSize = PHONE_SHAPES[0];
    Begin();
    OpenShop();
    BuyThroughTheSheet("Extras/NoAds/Buy");
    game.RunFor(0.5f);
    EXPECT_FALSE(FindObjectOfType<AdStrip>() && FindObjectOfType<AdStrip>()->gameObject->ActiveInHierarchy());
    const float shopWithBanner = withBanner.at({PHONE_SHAPES[0].x, shop.name});
    EXPECT_LT(bottomOf(shop), shopWithBanner - 20) << "the strip stays empty";
    game.Quit();
    for (const glm::ivec2& size : PHONE_SHAPES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.screenSize = size;
        Begin();
        for (const Screen* screen : {&shop, &fittingRoom}) {
            SCOPED_TRACE(screen->name);
            screen->open(game);
            const float before = withBanner.at({size.x, screen->name});
            EXPECT_LT(bottomOf(*screen), before - 20) << "the strip stays empty";
            EXPECT_GE(bottomOf(*screen), 0) << "it runs off the foot";
            if (screen == &shop)
                EXPECT_LE(OnScreen(shop.lowest()).Max().y, OnScreen(Hud().jewelBox).Min().y + 1)
                    << "it hides the jewels";
            screen->close(game);
        }
        game.Quit();
    }
}

}  // namespace
