/*
 * Plays the delivery event through the running game: it taps the HUD button, the ad, purchase and
 * close buttons as a player would, then checks the reward track, the view and the wallets. The
 * track holds the place reached, the season and the period's end, and the view shows it; both are
 * asked of DeliveryManager afresh at each use, so the helpers still work after a relaunch. A test
 * begins with Begin, which waits out the opening transition, and Open or a tap on the button must
 * come before ClaimByAd. Remote settings go in before Begin. The last test needs no scene and
 * works on bare track objects.
 */
#include "app/user/user.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/events/delivery/delivery_manager.h"
#include "features/events/delivery/delivery_rewards.h"
#include "features/events/delivery/delivery_view.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/transition_manager.h"

namespace {

// The event runs for two days and then rests for one, so a whole cycle is 2880 + 1440 = 4320
// minutes.
constexpr int ON_MINUTES = 2880, OFF_MINUTES = 1440;
// Turns minutes into seconds, the unit in which Relaunch and AdvanceCalendar are given time here.
constexpr double MINUTE = 60;

class DeliveryPlay : public Play {
protected:
    DeliveryPlay() { game.PlayShippedStaff(); }

    void Begin(const PreparedSave& save = saves::AllBuilt()) {
        game.Launch(save);
        game.RunUntil([] { return !Singletons::transitionManager()->IsTransitioning(); });
    }

    // Needs the event switched on: Data() is null otherwise, which is why the test with the event
    // off calls Data() itself.
    static DeliveryRewards& Track() { return *DeliveryManager::Data(); }
    static Ref<DeliveryView> View() { return DeliveryManager::View(); }
    static Ref<HudButton> Button() { return Hud().Events().deliveryButton; }
    // The view and the delivery boy can each be busy alone, so both must be at rest before the
    // next tap or check.
    static bool Idle() { return !View()->IsBusy() && !View()->_deliveryBoy->IsBusy(); }

    void Open() {
        game.Tap(Button()->button);
        ASSERT_TRUE(DeliveryManager::IsViewShown());
        game.RunUntil(Idle, 10);
    }

    // Makes one claim and returns once the track has moved and the animations are over. A claim
    // that ends a season puts the place back to 0 and raises the season, so a change in either
    // counts.
    void ClaimByAd() {
        const int before = Track().Current(), season = Track().Season();
        game.Tap(View()->BTN_AD);
        game.WatchAd();
        game.RunUntil([&] { return (Track().Current() != before || Track().Season() != season) && Idle(); }, 15);
    }
};

TEST_F(DeliveryPlay, TheFirstOpeningDrivesInOnceAndEachAdClaimsTheNextBubble) {
    Begin();
    ASSERT_TRUE(Button()->IsShown());
    EXPECT_TRUE(game.Shows("d "));
    game.Tap(Button()->button);
    EXPECT_TRUE(View()->IsBusy());
    EXPECT_FALSE(View()->RTF_Buttons->gameObject->ActiveSelf());
    // RunUntil gives back the time it took; more than 3 seconds shows that the drive was played
    // and not skipped.
    const float intro = game.RunUntil(Idle, 10);
    EXPECT_GT(intro, 3);
    EXPECT_TRUE(Track().SeenCutscene);
    // The goal is one ahead of the track's place: place 0 has goal 1, and after one claim place 1
    // has goal 2.
    EXPECT_EQ(View()->_deliveryBoy->CurrentGoal(), 1);

    const int money = Game().Wallets().MainMoney();
    ClaimByAd();
    EXPECT_EQ(Game().Wallets().MainMoney(), money + Track().GetRewards()[0]->RewardAmount());
    EXPECT_EQ(View()->_rewardBubbles[0]->Status(), ERewardStatus::Rewarded);
    EXPECT_EQ(View()->_rewardBubbles[1]->Status(), ERewardStatus::Rewardable);
    EXPECT_EQ(View()->_deliveryBoy->CurrentGoal(), 2);

    // A second opening places the van at once.
    game.Tap(View()->BTN_Close);
    EXPECT_FALSE(DeliveryManager::IsViewShown());
    game.Relaunch();
    game.RunUntil([] { return !Singletons::transitionManager()->IsTransitioning(); });
    EXPECT_EQ(Track().Current(), 1);
    game.Tap(Button()->button);
    // Checked right after the tap with no time run, so even a short drive would fail here.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(View()->_deliveryBoy->CurrentGoal(), 2);
}

TEST_F(DeliveryPlay, TheButtonsFirstPopInPointsAtItUntilItIsPressed) {
    Begin(saves::AllBuilt().WithTutorial(ETutorialType::Delivery));
    // As the table zone does when the table that reaches the threshold is built.
    Hud().Events().CloseDeliveryButtonUI();
    Hud().Events().OpenDeliveryButtonUI(true);
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::Delivery); }, 10);
    EXPECT_FALSE(game.CanSteer());
    game.RunFor(1.5f);
    // A lead lifts the button onto its own overlay, so the button's parent at this moment is the
    // tutorial view.
    const Ref<TutorialView> lead = Button()->transform->Parent()->GetComponent<TutorialView>();
    ASSERT_TRUE(lead);
    EXPECT_EQ(TextsUnderTheHand(*lead, *Button()->gameObject), std::vector<std::string>{}) << "the countdown shows";
    EXPECT_TRUE(game.Shows("A special delivery has come"));

    // Where the finger touches is what opens the track.
    game.TapTheTutorialHand();
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::Delivery); }, 2);
    EXPECT_TRUE(DeliveryManager::IsViewShown());
}

TEST_F(DeliveryPlay, TheFirstSeasonLeadsToTheSecondAndBuyingAllEndsThePeriodUntilTheBreakIsOver) {
    Begin();
    Open();
    // The sides are noted before the season changes, to compare the same positions afterwards.
    std::vector<bool> mirrored;
    for (const Ref<RewardBubbleUI>& bubble : View()->_rewardBubbles) mirrored.push_back(bubble->IsFlip());
    while (Track().Season() == 1) ClaimByAd();
    for (size_t i = 0; i < mirrored.size(); ++i) {
        const Ref<RewardBubbleUI>& bubble = View()->_rewardBubbles[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(bubble->RTF_Idle->LocalScale().x < 0, mirrored[i]) << "the new season's bubble keeps its side";
        // A mirrored bubble has a negative x scale, which its text must undo: -1 times -1 leaves
        // 1. LossyScale includes the parents' scales, so it shows the final direction.
        EXPECT_GT(bubble->TMP_ItemText->transform->LossyScale().x, 0) << "its amount reads the right way round";
    }
    EXPECT_EQ(Track().Current(), 0);
    EXPECT_FALSE(Track().IsPurchased);
    EXPECT_TRUE(DeliveryManager::IsViewShown());
    EXPECT_TRUE(View()->RTF_Buttons->gameObject->ActiveSelf());

    const int jewels = Game().Wallets().Jewel();
    game.Tap(View()->BTN_Purchase);
    game.Tap("StoreSheet/Buy");
    game.RunUntil([] { return !DeliveryManager::IsViewShown(); }, 60);
    int paid = 0;
    for (const IRewardItem* reward : Track().GetRewards())
        if (reward->RewardType() == ERewardType::Jewel) paid += reward->RewardAmount();
    // A lower bound, so jewels that come from elsewhere meanwhile do not fail the test.
    EXPECT_GE(Game().Wallets().Jewel(), jewels + paid);

    // The period is over: the track starts afresh and the break hides the button.
    EXPECT_EQ(Track().Season(), 1);
    EXPECT_EQ(Track().Current(), 0);
    game.RunUntil([] { return DeliveryManager::IsBreaking(); }, 3);
    EXPECT_FALSE(Button()->IsShown());

    // After the break the button comes back, with a new track and its opening drive to come.
    game.AdvanceCalendar(OFF_MINUTES * MINUTE + 5);
    game.RunUntil([] { return DeliveryManager::IsOperating(); }, 5);
    game.RunFor(1);
    EXPECT_TRUE(Button()->IsShown());
    EXPECT_EQ(Track().Season(), 1);
    EXPECT_FALSE(Track().SeenCutscene);
    EXPECT_NEAR((Track().EndTime() - User::LocalNow()).TotalMinutes(), ON_MINUTES, 1);
}

TEST_F(DeliveryPlay, FinishingTheSecondSeasonOnTheEventStagePutsItsOwnCountersBack) {
    Begin();
    ASSERT_TRUE(Game().Switcher().StageChange(StageManager::EVENT_STAGE_START_ID));
    game.RunUntil([] { return Game().IsEventStage() && !Game().isLoading; }, 20);
    game.RunUntil([] { return !Singletons::transitionManager()->IsTransitioning(); });
    ASSERT_TRUE(Button()->IsShown());
    // Moves straight to the second and last season without claiming the first, and before Open, so
    // that the view opens on it.
    Track().NextSeason();
    Open();
    // Taken while the track is open and asked again after it closes, to see the same counters
    // change back.
    const Ref<CurrencyView> counters = Hud().Counters().currencyView;
    EXPECT_FALSE(counters->IsActiveCurrecy(ECurrencyUIType::EventMoney)) << "the track shows the main money";

    game.Tap(View()->BTN_Purchase);
    game.Tap("StoreSheet/Buy");
    game.RunUntil([] { return !DeliveryManager::IsViewShown(); }, 60);
    EXPECT_TRUE(counters->IsActiveCurrecy(ECurrencyUIType::EventMoney));
    EXPECT_FALSE(counters->IsActiveCurrecy(ECurrencyUIType::Money));
}

TEST_F(DeliveryPlay, ThePeriodsFollowTheClockAcrossRestarts) {
    Begin();
    ASSERT_TRUE(DeliveryManager::IsOperating());
    const DateTime end = Track().EndTime();
    EXPECT_NEAR((end - User::LocalNow()).TotalMinutes(), ON_MINUTES, 1);

    // Into the break while away.
    game.Relaunch((ON_MINUTES + 10) * MINUTE);
    game.RunUntil([] { return DeliveryManager::IsTimerStarted(); }, 5);
    EXPECT_TRUE(DeliveryManager::IsBreaking());
    EXPECT_FALSE(Button()->IsShown());

    // Two whole cycles later a fresh period runs, which ends a whole number of cycles after the first.
    game.Relaunch(2 * (ON_MINUTES + OFF_MINUTES) * MINUTE);
    game.RunUntil([] { return DeliveryManager::IsOperating(); }, 5);
    EXPECT_TRUE(Button()->IsShown());
    // The file keeps whole seconds.
    const double cycles = (Track().EndTime() - end).TotalMinutes() / (ON_MINUTES + OFF_MINUTES);
    // The tolerance of 1e-5 of a cycle is about 2.6 seconds out of 259200, enough for the rounding
    // to whole seconds but not for a drift of minutes.
    EXPECT_NEAR(cycles, 3, 1e-5);
    EXPECT_EQ(Track().Season(), 1);
    EXPECT_FALSE(Track().SeenCutscene);
}

TEST_F(DeliveryPlay, PeriodsThatAddUpToNothingLeaveTheEventOffInsteadOfSpinning) {
    // With both lengths 0 a cycle is 0 minutes long, so stepping from one period to the next would
    // never get past the present.
    game.SetRemoteConfig(R"({"AB_DV_ON": 0, "AB_DV_OFF": 0})");
    Begin();
    EXPECT_EQ(game.log.TakeErrors("AB_DV_ON + AB_DV_OFF"), 1);
    EXPECT_FALSE(DeliveryManager::IsTimerStarted());
    EXPECT_FALSE(Button()->IsShown());
}

TEST_F(DeliveryPlay, SwitchedOffNothingIsMade) {
    game.SetRemoteConfig(R"({"AB_DV_ACT": 0})");
    Begin();
    EXPECT_EQ(DeliveryManager::Data(), nullptr);
    EXPECT_FALSE(Button()->IsShown());
}

TEST_F(DeliveryPlay, TheTrackKeepsItsPlaceAndEndTimeToTheSecond) {
    game.LaunchWithoutScene();
    // A track reads its saved state when it is made and saves as it changes, so a second object
    // stands in for a restart.
    DeliveryRewards track;
    EXPECT_EQ(track.Season(), 1);
    EXPECT_EQ(track.Current(), 0);
    EXPECT_FALSE(track.HasEndTime());
    // The seconds are not zero, so an end time cut to the minute would not compare equal.
    const DateTime end(2031, 7, 4, 15, 6, 7);
    track.Reset(end);
    while (track.IsRewardable()) track.NextStep();
    // One step beyond the last reward must leave the place at RewardCount().
    track.NextStep();
    EXPECT_EQ(track.Current(), track.RewardCount());
    EXPECT_EQ(track.NextReward(), nullptr);
    track.CheckedPurchased();

    DeliveryRewards loaded;
    EXPECT_EQ(loaded.EndTime(), end);
    EXPECT_EQ(loaded.Current(), track.RewardCount());
    EXPECT_TRUE(loaded.IsPurchased);
    EXPECT_FALSE(loaded.SeenCutscene);

    loaded.NextSeason();
    EXPECT_EQ(loaded.Season(), 2);
    // Moving to the second season marks the opening drive as seen, though it was still unseen just
    // before.
    EXPECT_TRUE(loaded.SeenCutscene);
    EXPECT_FALSE(loaded.IsPurchased);
    // The pointers differ because each season has its own rewards; `track` is still in the first.
    EXPECT_NE(loaded.GetRewards()[0], track.GetRewards()[0]);
    // There is no third season: a further call stays at 2.
    loaded.NextSeason();
    EXPECT_EQ(loaded.Season(), 2);
    // Without an argument, Reset leaves the track with no end time.
    loaded.Reset();
    EXPECT_FALSE(loaded.HasEndTime());
}

}  // namespace
