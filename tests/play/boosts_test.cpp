/*
 * Plays the game's timed boosts and buffs from end to end: what they do to the player and workers,
 * what their gauges show, and what is left once they run out. Tests on the shared fixture begin on
 * stage 1 with one worker, start a boost through the controller, the popups or the buffs, let game
 * time run, and compare speeds, capacities and gauges with values read beforehand. Boosts count
 * down with play on their own stage, whereas the no-ads buff is stored and goes by the calendar,
 * so its test relaunches the game with the clock moved. Two tests launch saves of their own and
 * use the plain play fixture.
 */
#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/boost_gauge.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_object_item.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/timed_buffs.h"
#include "features/shop/entitlements.h"
#include "game/session/feature_hooks.h"
#include "game/stage/stage.h"
#include "game/stage/stage_switcher.h"
#include "statics/shop/skin.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/workers/worker.h"

namespace {

// Serves both as the item given when a speed boost starts and as the index of the object shown
// under the player, so the two must stay the same number.
constexpr int RIDE = BoostController::TIME_LIMITED_RIDE;

// Tests that need another save or screen size must use Play directly, since this fixture has
// launched the game before the test's body begins.
class BoostPlay : public Play {
protected:
    void SetUp() override {
        // The one worker is what lets the tests below read workers.at(0).
        game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1).WithWorkers(1));
        WaitForDoors();
    }

    void WaitForDoors() { AwaitLoaded(); }

    // Stage changes complete over several frames, so this waits for the new id and then for
    // loading. A failed ASSERT here leaves only this helper: the calling test goes on.
    void GoTo(int stageId) {
        ASSERT_TRUE(Game().Switcher().StageChange(stageId));
        game.RunUntil([=] { return Game().StageId() == stageId; });
        WaitForDoors();
    }

    static BoostController& Control() { return Game().BoostControl(); }
    // Follows the current stage: after GoTo it gives another stage's boosts. To look at a stage
    // that was left, use OfStage, as the test of the waiting boost does.
    static StageBoosts& Boosts() { return Game().Boosts().Cur(); }
    static BoostGauges& Gauges() { return Hud().Area<BoostGauges>(); }
    // Height of the model within the character, not in the world: above 0 while a ride or board
    // lifts it, and 0 once it is set down.
    static float Height(const Character& character) { return character.modelTransform->LocalPosition().y; }
    // Looks at the ride's object rather than the boost's timer, since a speed boost can run with
    // no ride showing, as it does after the trial.
    static bool IsOnRide() { return CurPlayer().moveSpeedBoostObjectClass->boostObject[RIDE]->ActiveInHierarchy(); }
};

// Two speed boosts of 5 s add up in time, to 10 s, but not in strength: the speed is 1.8 times the
// base, not 1.8 squared. The second call names item 0, yet the ride of the first stays.
TEST_F(BoostPlay, ThePlayersBoostsAddUpShowAndEndWithTheirGauges) {
    Player& player = CurPlayer();
    // Read before any boost starts, as these are the baselines for both the raised values and the
    // return to normal.
    const float speed = player.MoveSpeed();
    const int capacity = player.MaxCount();
    Control().PlayerCapacityBoostOn(4);
    Control().PlayerMoveSpeedBoostOn(5, RIDE);
    Control().PlayerMoveSpeedBoostOn(5, 0);
    Gauges().StageBoostCheck();
    EXPECT_FLOAT_EQ(player.MoveSpeed(), speed * 1.8f);
    EXPECT_GT(player.MaxCount(), capacity);
    EXPECT_TRUE(player.capacityBoostObject->ActiveSelf());
    EXPECT_FALSE(Gauges().playerPriceUpBoostGauge->IsShown());

    // Past the capacity boost's 4 s but within the speed boost's 10 s, so one must have ended
    // while the other still shows.
    game.RunFor(5.5f);
    const Ref<BoostGauge> gauge = Gauges().playerMoveSpeedBoostGauge;
    EXPECT_EQ(player.MaxCount(), capacity);
    EXPECT_FALSE(player.capacityBoostObject->ActiveSelf() || Gauges().playerCapacityBoostGauge->IsShown());
    EXPECT_TRUE(IsOnRide() && player.onTimeLimitSegway);
    // 4.5 s of 10 s are left, a fill of 0.45. The text rounds the same 4.5 s up to 00:05.
    EXPECT_NEAR(gauge->fill->fillAmount, 0.45f, 0.011f);
    EXPECT_EQ(gauge->timeText->Text(), "00:05");

    // 10.5 s in all, just past the end of the summed speed boost.
    game.RunFor(5);
    EXPECT_FLOAT_EQ(player.MoveSpeed(), speed);
    EXPECT_FALSE(IsOnRide() || player.onTimeLimitSegway || gauge->IsShown());
    EXPECT_EQ(Height(player), 0);
    EXPECT_EQ(Boosts().selectedPlayerMoveSpeedBoostItem, -1);
}

// A boost's icon counts its seconds down as a player does, the second begun, and goes as the boost ends: "Faster
// staff" stood in the column at 00:00 through the boost's last second.
TEST_F(BoostPlay, ABoostsIconNeverReadsNothingLeftAndGoesWithItsBoost) {
    const Ref<BoostGauge> gauge = Gauges().workerMoveSpeedBoostGauge;
    Hud().Area<BoostPopups>().WorkerMoveSpeedBoostADReward(3);
    EXPECT_EQ(gauge->timeText->Text(), "00:03");
    std::vector<std::string> faults;
    for (int frame = 0; frame < 240 && faults.size() < 3; ++frame) {
        game.Step();
        // What the boost's own count keeps past the gauge's is rounding, well under a frame.
        const float left = Boosts().workerMoveSpeed.timer;
        // Both hold when the timer is above zero but under half a frame. In that sliver the icon
        // may show or be gone; otherwise it must show while time is left and be gone when none is.
        const bool runs = left > 0, ends = left < GameDriver::FRAME / 2;
        if (gauge->IsShown() && gauge->timeText->Text() == "00:00")
            faults.push_back(Format("frame {0}: it reads 00:00", frame));
        // A shown icon is at fault if the boost no longer runs, and a hidden one if the boost has
        // not yet ended.
        if (gauge->IsShown() ? !runs : !ends)
            faults.push_back(Format("frame {0}: it {1} while the boost {2}", frame,
                                    gauge->IsShown() ? "shows" : "is gone", runs ? "runs" : "has ended"));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The side buttons say what a boost is worth before its ad is watched.
TEST_F(BoostPlay, TheAdButtonsShowWhatTheirBoostsAreWorth) {
    const BoostPopups& popups = Hud().Area<BoostPopups>();
    EXPECT_EQ(popups.workerMoveSpeedBoostADButtonInfoText->Text(), "180%");
    EXPECT_EQ(popups.workerCapacityBoostADButtonInfoText->Text(), "180%");
    EXPECT_EQ(popups.playerPriceUpBoostADButtonInfoText->Text(), "150%");
    EXPECT_EQ(popups.foodEatSpeedBoostADButtonInfoText->Text(), "150%");
    // Factors that fall halfway between two tens: 1.25 goes down to 120% and 1.35 up to 140%, so
    // halves go to the even ten rather than always up.
    const std::pair<float, std::string_view> halves[] = {{1.25f, "120%"}, {1.35f, "140%"}, {2.f, "200%"}};
    for (const auto& [factor, text] : halves) EXPECT_EQ(BoostPopups::BoostPercent(factor), text);
    EXPECT_EQ(BoostPopups::EatingBoostPercent(0.3f), "130%");
}

// The calls take the seconds first and the level second. Levels differ between them so that the
// factors checked below come from the level asked for.
TEST_F(BoostPlay, TheOtherBoostsGoByLevelAndLeaveNoTrace) {
    const Ref<Worker> worker = Game().curStage->zoneWorkers[0].workers.at(0);
    const Ref<GameObject> board = worker->moveSpeedBoostObject.boostObject.at(0);
    const Ref<GameObject> backpack = worker->capacityBoostObject.boostObject.at(0);
    const float speed = worker->thisAgent->speed;
    const int capacity = Game().curStage->WorkerMaxCount();
    Control().WorkerMoveSpeedBoostOn(2, 0);
    Control().WorkerCapacityBoostOn(2, 0);
    Control().PlayerPriceUpBoostOn(2, 9);
    Control().FoodEatSpeedBoostOn(2, 1);
    EXPECT_FLOAT_EQ(worker->thisAgent->speed, speed * 1.8f);
    EXPECT_GT(Game().curStage->WorkerMaxCount(), capacity);
    EXPECT_GT(Height(*worker), 0);
    EXPECT_TRUE(board->ActiveSelf() && backpack->ActiveSelf());
    EXPECT_EQ(Boosts().playerPriceUp.factor, 2.5f);
    EXPECT_EQ(Boosts().foodEatSpeed.factor, 0.4f);

    // Just past the 2 s given to the four boosts, so what they changed must be back at the
    // baselines.
    game.RunFor(2.1f);
    EXPECT_FLOAT_EQ(worker->thisAgent->speed, speed);
    EXPECT_EQ(Game().curStage->WorkerMaxCount(), capacity);
    EXPECT_EQ(Height(*worker), 0);
    EXPECT_FALSE(board->ActiveSelf() || backpack->ActiveSelf());
    EXPECT_EQ(Boosts().playerPriceUp.factor * Boosts().foodEatSpeed.factor, 1);
}

// The 12 s played on stage 0 outlast the 10 s boost, so its timer staying exactly equal shows that
// it is paused, not merely slow.
TEST_F(BoostPlay, ABoostWaitsOnItsStageWhileABuffGoesAlong) {
    Control().PlayerMoveSpeedBoostOn(10, RIDE);
    Gauges().StageBoostCheck();
    Game().Buffs().AddNoAdsBuff(5);
    GoTo(0);
    const float left = Game().Boosts().OfStage(1).playerMoveSpeed.timer;
    game.RunFor(12);
    EXPECT_FALSE(IsOnRide() || Gauges().playerMoveSpeedBoostGauge->IsShown());
    EXPECT_EQ(Game().Boosts().OfStage(1).playerMoveSpeed.timer, left);
    // The buff is given in minutes: 5 make 300 s, and after 12 s at most 288 are left, a fill of
    // 0.96. Loading time only lowers it.
    EXPECT_LT(Gauges().noAdsBoostGauge->fill->fillAmount, 0.965f);

    GoTo(1);
    EXPECT_TRUE(IsOnRide() && Gauges().playerMoveSpeedBoostGauge->IsShown());
    EXPECT_GT(Height(CurPlayer()), 0);
    game.RunUntil([] { return !IsOnRide(); }, 10);
}

// The trial's two spans of 6 s add up to about 12 s, within the boost's 20. When the trial ends
// the boost still speeds the player up, but its ride does not come back and he stands on the
// floor.
TEST_F(BoostPlay, TheTrialOutranksABoostsRideAndSetsThePlayerDownAfterwards) {
    Player& player = CurPlayer();
    const float speed = player.MoveSpeed();
    Control().PlayerMoveSpeedBoostOn(20, RIDE);
    Game().Buffs().AddSegwayBuff(6);
    Game().Buffs().AddSegwayBuff(6);
    EXPECT_TRUE(player.onSegway && Gauges().segwayExperienceBoostGauge->IsShown());
    EXPECT_FALSE(IsOnRide());
    EXPECT_EQ(Game().Boosts().segwayCapacityDouble, 2);

    EXPECT_NEAR(game.RunUntil([&] { return !player.onSegway; }), 11.5f, 0.7f);
    EXPECT_FLOAT_EQ(player.MoveSpeed(), speed * 1.8f);
    EXPECT_FALSE(IsOnRide() || player.onTimeLimitSegway || Gauges().segwayExperienceBoostGauge->IsShown());
    EXPECT_EQ(Height(player), 0);
    EXPECT_FALSE(Preferences::HasKey(TimedBuffs::SEGWAY_BUFF.endKey));

    // With a segway owned for good, a further trial must not start.
    Game().Purchases().hasSegwayAnyOne = true;
    Game().Buffs().AddSegwayBuff(6);
    EXPECT_FALSE(player.onSegway);
}

// Extensions that find nothing running: the ride that ended leaves no item, and the workers' boost no level.
TEST_F(BoostPlay, AnExtensionWithNothingToKeepTakesTheFirstRideAndLevel) {
    // A 1 s boost run for 1.5 s leaves the selected item at -1, the state that the extension has
    // to cope with.
    Control().PlayerMoveSpeedBoostOn(1, RIDE);
    game.RunFor(1.5f);
    ASSERT_EQ(Boosts().selectedPlayerMoveSpeedBoostItem, -1);
    Game().Buffs().SetSegway();
    BoostPopups& popups = Hud().Area<BoostPopups>();
    // The extension shows the first item's icon and the gauge while the selected item stays -1, so
    // code that reads that item must not use it as an index unchecked.
    popups.PlayerMoveSpeedBoostTimeAdd(5);
    EXPECT_EQ(Boosts().selectedPlayerMoveSpeedBoostItem, -1);
    EXPECT_TRUE(popups.playerMoveSpeedItemIconKind->boostObject.at(0)->ActiveSelf());
    EXPECT_TRUE(Gauges().playerMoveSpeedBoostGauge->IsShown());

    const Ref<Worker> worker = Game().curStage->zoneWorkers[0].workers.at(0);
    popups.WorkerCapacityBoostTimeAdd(5);
    EXPECT_EQ(Boosts().workerCapacity.level, 0);
    EXPECT_TRUE(worker->capacityBoostObject.boostObject.at(0)->ActiveSelf());
}

// The daily jewels and the outfit come with the subscription only.
TEST_F(BoostPlay, TheSubscribersOutfitWaitsForASubscription) {
    // Runs the subscription's hook on a save where none was bought; the outfit must stay locked.
    Game().Hooks().VIPPackSubscription();
    game.Step();
    EXPECT_FALSE(Skins().HasSkin(15));
}

TEST_F(Play, AnOutfitBringsItsExtraWorkerAndTakesItAway) {
    game.Launch(saves::AllBuilt());
    const Ref<GameObject> extra = Game().curStage->skinWorkers.at(0)->gameObject;
    int outfits = 0;
    // Every owned outfit counts, so each is owned in turn.
    for (const Statics::Skin* skin : Skins().skinDatas) {
        // Outfits owned from the start are passed over, so that the Lock below takes away only
        // what this loop unlocked.
        if (Skins().HasSkin(skin->id)) continue;
        Skins().Unlock(skin->id, false);
        // The extra worker is checked a frame after the unlock, and likewise after the lock.
        game.Step();
        EXPECT_EQ(extra->ActiveSelf(), Skins().Bonus(ESkinAbilityType::StaffMore) > 0) << skin->id;
        outfits += extra->ActiveSelf();
        Skins().Lock(skin->id, false);
        game.Step();
        EXPECT_FALSE(extra->ActiveSelf()) << skin->id;
    }
    // Without this the test would pass even if no outfit brought a worker.
    EXPECT_GT(outfits, 0);
}

// Every boost and buff at once, on a short screen.
TEST_F(Play, TheIconsOfTheBoostsStayOnTheScreenAndApart) {
    constexpr float BANNER_HEIGHT = 150;
    game.screenSize = {720, 960};
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(1).WithWorkers(1));
    AwaitLoaded();
    BoostPopups& popups = Hud().Area<BoostPopups>();
    // Long enough that none of these runs out before the icons are measured.
    popups.PlayerCapacityBoostReward(100);
    popups.PlayerMoveSpeedBoostReward(100);
    popups.WorkerCapacityBoostADReward();
    popups.WorkerMoveSpeedBoostADReward();
    popups.PlayerPriceUpBoostADReward();
    popups.FoodEatSpeedBoostADReward();
    Game().Buffs().AddSegwayBuff(100);
    game.Step(2);

    const BoostGauges& gauges = Hud().Area<BoostGauges>();
    std::vector<std::array<Vec3, 4>> icons;
    for (const Ref<BoostGauge>& gauge :
         {gauges.playerCapacityBoostGauge, gauges.playerMoveSpeedBoostGauge, gauges.playerPriceUpBoostGauge,
          gauges.workerCapacityBoostGauge, gauges.workerMoveSpeedBoostGauge, gauges.foodEatSpeedBoostGauge,
          gauges.segwayExperienceBoostGauge}) {
        ASSERT_TRUE(gauge->IsShown());
        icons.push_back(RectOf(gauge)->WorldCorners());
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        // Corners run from the bottom left clockwise, so indices 0 and 2 used below are the lowest
        // and highest corners of an icon.
        const auto& [bottomLeft, topLeft, topRight, bottomRight] = icons[i];
        EXPECT_GE(bottomLeft.x, 0) << i;
        EXPECT_GE(bottomLeft.y, BANNER_HEIGHT) << i;
        EXPECT_LE(topRight.x, 720) << i;
        EXPECT_LE(topRight.y, 960) << i;
        for (size_t j = 0; j < i; ++j) {
            // Two boxes are apart when one ends at or before the other's start on either axis;
            // touching edges are allowed. Starting j below i compares each pair once.
            const bool apart = icons[j][2].x <= bottomLeft.x || topRight.x <= icons[j][0].x ||
                               icons[j][2].y <= bottomLeft.y || topRight.y <= icons[j][0].y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST_F(BoostPlay, TimeWithoutAdsGoesByTheCalendar) {
    constexpr BuffPeriod BUFF = TimedBuffs::NO_ADS_BUFF;
    // Adding no time must store nothing, or a buff would seem to have begun.
    Game().Buffs().AddNoAdsBuff(0);
    EXPECT_FALSE(Preferences::HasKey(BUFF.startKey));
    Game().Buffs().AddNoAdsBuff(30);
    Game().Buffs().AddNoAdsBuff(30);
    // Two spans of 30 minutes join into one of 3600 s.
    EXPECT_EQ(BUFF.TotalSeconds(), 3600);

    // The buffs are taken up only once the store has said what is bought.
    const auto comeBack = [&](double secondsAway) {
        game.Relaunch(secondsAway);
        game.RunFor(5);
    };
    // Halfway through the hour: the fill is 0.5, and the tolerance covers the few seconds played
    // after the relaunch.
    comeBack(1800);
    EXPECT_TRUE(User::NoAds());
    EXPECT_NEAR(Gauges().noAdsBoostGauge->fill->fillAmount, 0.5f, 0.011f);

    // An hour back from the half-hour mark lies 30 minutes before the buff's start, so it does not
    // count, but its stored span is kept.
    comeBack(-3600);
    EXPECT_FALSE(User::NoAds() || Gauges().noAdsBoostGauge->IsShown()) << "the clock was turned back";

    // Returns the clock to the half-hour mark, where the kept span is valid again.
    comeBack(3600);
    EXPECT_TRUE(User::NoAds());
    // Moves the calendar past the end while the game runs; the buff must then be noticed as over
    // within 11 s, with its stored end removed and its gauge gone.
    game.AdvanceCalendar(1800);
    game.RunUntil([] { return !User::NoAds(); }, 11);
    EXPECT_FALSE(Preferences::HasKey(BUFF.endKey) || Gauges().noAdsBoostGauge->IsShown());
}

}  // namespace
