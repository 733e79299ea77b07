// Popups that open by themselves take their turn after a tutorial's lead, never over it.
#include "engine/io/preferences.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "services/ads/ad_gate_keeper.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

using enum EPopupView;

class PopupTurns : public Play {
protected:
    // A first stage on which only the wheel's lead is still to be shown, which begins as soon as the screen is free.
    void SetUp() override {
        game.Launch([] {
            saves::OpenForBusiness().WithoutGuide().OnStage(1).WithTutorial(ETutorialType::Roulette)();
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
            Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
        });
    }

    static bool IsVipOfferShown() {
        const Ref<GameObject> view = GameObject::Find("VIPPackSubscriptionView");
        return view && view->ActiveInHierarchy();
    }
    static bool IsAnyOfferShown() { return Hud().Popups().IsActiveType(PREMIUM) || IsVipOfferShown(); }
};

// One asked for in the very frame in which the lead is queued, when nothing else holds the screen yet, and the VIP
// plan's, which shows itself a moment after it is asked for, asked for while the lead shows.
TEST_F(PopupTurns, OffersAskedForAsALeadBeginsOrShowsWaitForItsEndAndThenShowInTurn) {
    game.RunUntil([] { return TutorialManager::WaitingCount() > 0; }, 30);
    Hud().Offers().OpenPopupOffer(PREMIUM);

    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }, 5);
    Hud().Offers().OpenPopupOffer(VIPSUBSCRIPTIONPACK);
    game.RunFor(3);
    for (int step = 0; step < 2; ++step) {
        const float waited = game.RunUntil([this] { return game.TutorialTap().has_value() || IsAnyOfferShown(); }, 10);
        EXPECT_FALSE(IsAnyOfferShown()) << "an offer showed over the lead after " << waited << " s";
        game.TapTheTutorialHand();
    }
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    EXPECT_FALSE(IsAnyOfferShown());

    RouletteManager::Instance().View()->Hide();
    game.RunUntil([] { return Hud().Popups().IsActiveType(PREMIUM); }, 10);
    EXPECT_FALSE(IsVipOfferShown()) << "one at a time";
    Hud().Offers().ClosePopup(PREMIUM);
    game.RunUntil(IsVipOfferShown, 10);
}

// The wheel's lead, which comes by itself, and the staff draw's, which the staff screen asks for once as it opens.
class TutorialTurns : public Play {
protected:
    void SetUp() override {
        game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
        game.Launch(saves::OpenForBusiness()
                        .WithoutGuide()
                        .OnStage(1)
                        .WithTutorial(ETutorialType::Roulette)
                        .WithTutorial(ETutorialType::Draw));
    }

    static bool IsPlaying(ETutorialType type) { return TutorialManager::IsPlayingType(type); }
    static void OpenStaffScreen() {
        Hud().Screens().StaffUIOpenNoTransition(true);
        ASSERT_TRUE(Hud().Popups().IsActiveType(EPopupView::STAFF));
    }
};

// The wheel's lead is first in line but waits for the staff screen to close, which the draw's lead is there to lead
// through: the draw's goes first, and the wheel's follows once the screen has closed.
TEST_F(TutorialTurns, ALeadOnItsOwnScreenGoesBeforeOneThatWaitsForThatScreen) {
    game.RunUntil([] { return TutorialManager::WaitingCount() > 0; }, 30);
    ASSERT_FALSE(TutorialManager::IsPlaying());
    OpenStaffScreen();
    EXPECT_TRUE(game.Eventually([] { return IsPlaying(ETutorialType::Draw); }, 5));
    EXPECT_FALSE(IsPlaying(ETutorialType::Roulette));

    TutorialManager::Close(ETutorialType::Draw);
    game.RunFor(1);
    EXPECT_FALSE(IsPlaying(ETutorialType::Roulette)) << "not over the staff screen";
    Hud().Screens().StaffUICloseNoTransition();
    EXPECT_TRUE(game.Eventually([] { return IsPlaying(ETutorialType::Roulette); }, 5));
}

// The staff screen, opened by the office while the wheel's lead shows, asks for the draw's lead behind it. Once the
// wheel's has ended, with the screen closed by then, the draw's leaves the line, which would hold every ad break back,
// and comes at the screen's next opening.
TEST_F(TutorialTurns, ALeadAskedForBehindOneThatShowsLeavesTheLineWithItsScreenAndComesBackWithIt) {
    game.RunUntil([] { return IsPlaying(ETutorialType::Roulette); }, 30);
    OpenStaffScreen();
    game.RunFor(1);
    EXPECT_FALSE(IsPlaying(ETutorialType::Draw));
    EXPECT_EQ(TutorialManager::WaitingCount(), 2);
    Hud().Screens().StaffUICloseNoTransition();
    for (int step = 0; step < 2; ++step) game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    RouletteManager::Instance().View()->Hide();
    game.RunFor(1);
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    EXPECT_FALSE(IsPlaying(ETutorialType::Draw)) << "not without its screen";

    game.RunUntil([] { return Common::Helper::ShowEnable(); }, 5);
    OpenStaffScreen();
    EXPECT_TRUE(game.Eventually([] { return IsPlaying(ETutorialType::Draw); }, 5));
}

// The second restaurant open for business for a player who has seen neither the wheel's lead nor the delivery's, once
// the wheel's shows.
void AwaitTheWheelsLeadWithTheDeliverysToCome(GameDriver& game) {
    game.Launch(saves::OpenForBusiness()
                    .WithoutGuide()
                    .OnStage(1)
                    .WithTutorial(ETutorialType::Roulette)
                    .WithTutorial(ETutorialType::Delivery));
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Roulette); }, 30);
}

// The delivery's lead, asked for by its button while the wheel's lead shows, waits behind it; by the time the wheel's
// has ended the button has gone. The delivery's does not begin, pointing at nothing and holding the chef under its dim,
// and it does not hold the ad breaks back for as long as the button stays away: it leaves the line, and its starter,
// which sees that the button shows, asks for it again once it is back.
TEST_F(Play, ALeadWhoseButtonHasGoneByItsTurnLeavesTheLineUntilTheButtonIsBack) {
    AwaitTheWheelsLeadWithTheDeliverysToCome(game);
    // The button pops in, as the table that brings it is built, and its starter asks.
    Hud().Events().CloseDeliveryButtonUI();
    Hud().Events().OpenDeliveryButtonUI(true);
    EXPECT_FALSE(TutorialManager::Start(ETutorialType::Delivery));
    Hud().Events().CloseDeliveryButtonUI();
    for (int step = 0; step < 2; ++step) game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    RouletteManager::Instance().View()->Hide();
    game.RunFor(2);
    ASSERT_FALSE(Hud().Events().deliveryButton->IsShown());
    EXPECT_FALSE(TutorialManager::IsPlayingType(ETutorialType::Delivery));
    EXPECT_TRUE(game.CanSteer());
    EXPECT_EQ(TutorialManager::WaitingCount(), 0);
    EXPECT_TRUE(game.Eventually([] { return Game().AdGates().InterstitialReady(); }, 3)) << "a due ad break may begin";
    EXPECT_FALSE(TutorialManager::IsCompleteTutorial(ETutorialType::Delivery));

    Hud().Events().OpenDeliveryButtonUI(true);
    EXPECT_TRUE(game.Eventually([] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); },
                                TutorialManager::PAUSE_BETWEEN_LEADS + 5))
        << "once the button is back";
}

// Leads that are due together, as at a later restaurant's opening for a player who has seen none of them, come one by
// one with play between them rather than as one screen after another: the delivery's, whose button pops in as the
// wheel's lead ends, while the screen that the wheel's has led to still stands a while.
TEST_F(Play, LeadsDueTogetherComeWithPlayBetweenThem) {
    AwaitTheWheelsLeadWithTheDeliverysToCome(game);
    for (int step = 0; step < 2; ++step) game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Roulette); }, 5);
    game.RunFor(10);
    RouletteManager::Instance().View()->Hide();
    Hud().Events().CloseDeliveryButtonUI();
    Hud().Events().OpenDeliveryButtonUI(true);
    const auto isDeliveryPlaying = [] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); };
    EXPECT_FALSE(game.Eventually(isDeliveryPlaying, TutorialManager::PAUSE_BETWEEN_LEADS - 1));
    EXPECT_TRUE(game.CanSteer());
    EXPECT_EQ(TutorialManager::WaitingCount(), 1) << "it keeps its place";
    EXPECT_TRUE(game.Eventually(isDeliveryPlaying, 3));
}

}  // namespace
