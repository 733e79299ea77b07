/*
 * Plays the world map end to end on prepared saves: opening and steering it, moving between
 * stages, and earning and claiming the income of stages the player is away from. A test begins
 * with a save, drives the game through taps, drags and simulated time, then checks the screen, the
 * stored income and the wallets. Most waits are conditions with a time limit, so the order of
 * steps matters: a tap has to come after the doors have opened and the view has settled. Stage ids
 * count from zero, and income comes in units of ten seconds multiplied by the stage's rate.
 */
#include "engine/animation/animator.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/offline_income.h"
#include "features/progression/star_level_helper.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_customer.h"
#include "game/map/world_map_drive.h"
#include "game/map/world_map_entry.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_popups.h"
#include "game/map/world_map_stage.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "save/save_keeper.h"
#include "statics/stage/stage_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

namespace {

// In seconds, the measure that AdvanceCalendar takes.
constexpr double HOUR = 3600;

// GoogleTest builds a new fixture for each test, so no test inherits another's game. The helpers
// build on one another: Enter uses TapBuilding, which uses LookAt, and all of them expect the map
// to be open already.
class MapPlay : public Play {
protected:
    // The frame length is set before the launch so that it holds from the first frame. The wait at
    // the end keeps a test from acting before the game is ready to show things.
    void Begin(const PreparedSave& save) {
        game.frameSeconds = 1 / 30.f;
        game.Launch(save.WithoutGuide());
        game.RunUntil([] { return Helper::ShowEnable(true); });
    }

    // On the sixth stage, an hour after the five before it were left, with the map button's count of their takings in
    // sight; that count.
    Ref<GameObject> BeginWithTheIncomeCounted() {
        // Index 5 is the sixth stage. The order below matters: the five connect times are stamped
        // first, so that the hour which then passes counts as absence. StageOfflineRewardInit
        // turns it into stored income, and only after that does WorldMapRewardInit have an amount
        // to show.
        Begin(saves::AllBuilt().OnStage(5));
        for (int stageId = 0; stageId < 5; ++stageId) Income().SetConnectTime(stageId, DateTime::Now());
        game.AdvanceCalendar(HOUR);
        Income().StageOfflineRewardInit();
        WorldMap().income->WorldMapRewardInit();
        const Ref<GameObject> balloon = WorldMap().income->worldMapButtonRewardBalloon;
        game.RunUntil([&] { return balloon->ActiveInHierarchy() && Helper::ShowEnable(); }, 5);
        game.RunFor(1);
        return balloon;
    }

    // On the first stage, with the second opened just now.
    void BeginWithSecondStage() {
        // The empty wallet lets a test compare a claimed amount directly, as the check for INT_MAX
        // does.
        Begin(saves::OpenForBusiness().WithMoney(0));
        Preferences::SetInt("Stage_1", 1);
        Income().SetConnectTime(1, DateTime::Now());
    }

    // One frame runs before the wait, so that a change asked for just now has a frame in which to
    // begin.
    void AwaitDoors() {
        game.Step();
        AwaitLoaded();
    }

    // Goes through the real button instead of pushing the map directly. The map must not appear in
    // the same moment as the tap: it shows up behind closed doors, and the helper returns once
    // they have opened again.
    void OpenMap() {
        Game().MapEntry().OpenWorldMapButton(true);
        game.RunUntil([] { return Helper::ShowEnable(); });
        game.Tap(WorldMap().worldMapButton->button);
        EXPECT_FALSE(WorldMap().IsShown()) << "the doors close first";
        game.RunUntil([] { return WorldMap().IsShown(); });
        AwaitDoors();
    }

    // Waits for a running zoom to end before placing the camera, because the tap that follows aims
    // at a world position and needs a view that stands still.
    void LookAt(int stageId) {
        game.RunUntil([] { return !WorldMap().worldMap3DControl->IsWorldMapZoom(); });
        WorldMap().worldMap3DControl->WorldMapPosInit(stageId);
    }

    // Aims one unit above the pin's origin, at the building and not at the ground point it stands
    // on.
    void TapBuilding(int stageId) {
        LookAt(stageId);
        game.TapWorld(Pin(stageId).transform->Position() + Vec::UP);
    }

    void TapBalloon(int stageId) {
        LookAt(stageId);
        game.TapWorld(Pin(stageId).worldMap3DStageRewardBalloonText->transform->Position());
    }

    // Needs a stage whose popup offers Enter. A stage that is still to be opened shows another
    // popup, which its test taps by hand.
    void Enter(int stageId) {
        TapBuilding(stageId);
        game.Tap("StagePopup/Enter");
        AwaitDoors();
    }

    // Checks that the map has left nothing behind: the game camera is on again, no screen is
    // stacked and no map customer is still alive.
    void ExpectBackOnStage(int stageId) {
        EXPECT_EQ(Game().StageId(), stageId);
        EXPECT_FALSE(WorldMap().IsShown());
        EXPECT_TRUE(GameCamera().camera->IsEnabled());
        EXPECT_TRUE(ContentsStack::Entries().empty());
        EXPECT_TRUE(game.FindAll<WorldMapCustomer>().empty());
    }

    static OfflineIncome& Income() { return Game().Offline(); }
    static WorldMapStage& Pin(int stageId) { return *WorldMap().StageAt(stageId); }
    static InstanceSaveData& Record(int stageId) { return Game().Saves().instanceData.at(stageId); }
    // A stage's wallet is found through MoneyIndexOf, not by the stage id itself. The result is
    // dereferenced unchecked, so the id must belong to a stage that has a wallet. What comes back
    // is a reference to the live balance: copy it to remember an earlier value.
    static int& Wallet(int stageId) { return Game().Wallets().stageMoney[*WorldMapManager::MoneyIndexOf(stageId)]; }
    static bool OffersIncome() { return Hud().offlineRewardUI->ActiveSelf(); }
};

TEST_F(MapPlay, OpensPansZoomsAndCloses) {
    BeginWithSecondStage();
    OpenMap();
    EXPECT_TRUE(Pin(0).worldMap3DCurStagePin->ActiveSelf());
    EXPECT_TRUE(Pin(1).worldMap3DStageRewardPin->ActiveSelf());
    EXPECT_EQ(WorldMap().counters->openStageCountText->Text(), "2");
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());

    const Camera& camera = *WorldMap().worldMap3DCam;
    const Vec3 start = camera.transform->LocalPosition();
    // The view moves against the finger: dragging left and towards smaller y raises both the
    // camera's x and its z.
    game.Drag({60, 300}, {30, 100});
    EXPECT_GT(camera.transform->LocalPosition().x, start.x);
    EXPECT_GT(camera.transform->LocalPosition().z, start.z + 3);
    // Twelve wide drags to the right push further than the map reaches, so the camera has to stop
    // at its left limit.
    for (int drag = 0; drag < 12; ++drag) game.Drag({10, 60}, {530, 60});
    EXPECT_NEAR(camera.transform->LocalPosition().x, WorldMapControl::CAMERA_MIN_X, 0.5f);

    const float full = camera.orthographicSize;
    // Shares are measured against the view at the start, which is also the widest. Each turn
    // continues from the one before: two notches narrow it to 0.76, twenty more stop at half, and
    // twenty back stop at the full size.
    for (const auto& [notches, share] : {std::pair{2.f, 0.76f}, {20.f, 0.5f}, {-20.f, 1.f}}) {
        game.TurnWheel({270, 480}, notches);
        game.RunFor(1);
        EXPECT_NEAR(camera.orthographicSize / full, share, 0.01f) << notches;
    }

    game.Tap("CloseMap");
    AwaitDoors();
    ExpectBackOnStage(0);
    EXPECT_TRUE(game.CanTap(WorldMap().worldMapButton->button));
}

TEST_F(MapPlay, WalkersQueueAtOpenRestaurantsAndGoInThroughTheDoor) {
    Begin(saves::OpenForBusiness());
    OpenMap();
    const auto door = Pin(0).GetComponentInChildren<WorldMapStageDoor>()->doorAnimator;
    game.RunUntil([&] { return door->GetBool("Open"); }, 15);
    // An open door means that somebody has reached it, so the queue has a front. The reference is
    // kept to see that this same customer, and not just any, leaves the list.
    const Ref<WorldMapCustomer> first = Pin(0).customerList.front();
    game.RunUntil([&] { return std::ranges::count(Pin(0).customerList, first) == 0; }, 15);
    game.RunUntil([&] { return !door->GetBool("Open"); }, 15);
    // Those who have gone in must be gone from the scene too, or the walkers would outnumber the
    // waiting points.
    EXPECT_LE(game.FindAll<WorldMapCustomer>().size(), Pin(0).customerWaitPoint.size());

    game.Tap("CloseMap");
    AwaitDoors();
    ExpectBackOnStage(0);
}

TEST_F(MapPlay, TheCarDrivesToAnEarnedStageWhichCanBeEnteredAndLeft) {
    Begin(saves::AllBuilt());
    ASSERT_TRUE(Record(0).isRewardNewStage);
    EXPECT_TRUE(WorldMap().worldMapButton->IsShown());
    EXPECT_TRUE(WorldMap().worldMapButtonNewPin->ActiveSelf());
    OpenMap();

    game.RunUntil([] { return WorldMap().drive->worldMapCar.model->gameObject->ActiveInHierarchy(); }, 2);
    // The map refuses to close while the car is driving.
    EXPECT_FALSE(WorldMap().WorldMapClose({}));
    EXPECT_FALSE(Pin(1).stageTitle->ActiveSelf());
    // RunUntil returns the seconds it took, which gives the length of the drive. The drive counts
    // as an open popup for as long as it lasts, and the title of the new stage stays hidden until
    // it ends.
    EXPECT_NEAR(game.RunUntil([] { return !WorldMap().IsPopupOpen(); }), 3.5f, 0.4f);
    EXPECT_TRUE(Pin(1).stageTitle->ActiveSelf());
    EXPECT_TRUE(Pin(2).worldMap3DStageClosePin->ActiveSelf());
    EXPECT_TRUE(Income().IsEarning(1));
    EXPECT_EQ(WorldMap().counters->openStageCountText->Text(), "2");

    Enter(1);
    ExpectBackOnStage(1);
    game.RunFor(20);
    // Long enough away for the first stage to welcome the player back.
    game.AdvanceCalendar(HOUR);
    OpenMap();
    EXPECT_FALSE(WorldMap().IsPopupOpen()) << "no second drive";
    EXPECT_TRUE(Pin(1).worldMap3DCurStagePin->ActiveSelf());
    Enter(0);
    ExpectBackOnStage(0);
    game.RunUntil(OffersIncome, 1);
}

TEST_F(MapPlay, TheAirplaneRevealsANewRegionAfterTheCarAndTheViewIsFreeAgain) {
    BeginWithSecondStage();
    // Set before the map opens, so that the opening finds two stages to reveal. The car goes
    // first, hence the eight seconds allowed for the airplane to appear.
    WorldMap().worldMapNewStage = {2, 3};
    OpenMap();
    game.RunUntil([] { return WorldMap().drive->worldMapAirplane.model->gameObject->ActiveInHierarchy(); }, 8);
    EXPECT_TRUE(Pin(2).stageTitle->ActiveSelf());
    // Both conditions are needed: the view can still be zooming after the last popup has gone, and
    // a drag would then be measured against a moving camera.
    game.RunUntil([] { return !WorldMap().IsPopupOpen() && !WorldMap().worldMap3DControl->IsWorldMapZoom(); });

    const Camera& camera = *WorldMap().worldMap3DCam;
    EXPECT_FLOAT_EQ(camera.orthographicSize, 18);
    const Vec3 before = camera.transform->Position();
    game.Drag({60, 300}, {60, 100});
    EXPECT_GT(camera.transform->Position().z, before.z);
}

TEST_F(MapPlay, AStageThatIsOpenedByEnteringItShowsAsOpenAfterwards) {
    Begin(saves::OpenForBusiness().With([](InstanceSaveData& record) { record.stagePrestigeStarLevel = 1; }));
    OpenMap();
    TapBuilding(1);
    // With the star level at 1 the second stage is not earned yet, so a tap names the level that
    // the first stage has to reach.
    EXPECT_TRUE(game.Shows(Format("Reach star level {0}", StarLevelHelper::GetNewStageLevel(0))));
    game.Tap("StageOpenADPopup/Close");

    // The record changes while the map is already open, so the stage is opened from its popup,
    // without the car.
    Record(0).isRewardNewStage = true;
    TapBuilding(1);
    game.Tap("StageOpenPopup/Open");
    AwaitDoors();
    ExpectBackOnStage(1);
    OpenMap();
    EXPECT_TRUE(Pin(1).IsRevealed());
    EXPECT_TRUE(Pin(1).stageTitle->ActiveSelf());
}

TEST_F(MapPlay, TheSettingsEscapeSetsThePlayerBackAtTheStart) {
    Begin(saves::OpenForBusiness());
    const Ref<Transform> player = CurPlayer().transform;
    const Vec3 start = Game().curStage->firstPosition;
    game.WalkTo(player->Position() + Vec3(4, 0, -4));
    // Makes sure the player really has left the start. Otherwise the check after the escape would
    // pass without the escape doing anything.
    ASSERT_GT(glm::distance(player->LocalPosition(), start), 2);

    game.Tap("OpenSettings");
    game.Tap("Settings/Escape");
    EXPECT_LT(glm::distance(player->LocalPosition(), start), 0.01f);
    EXPECT_TRUE(game.CanSteer());
}

TEST_F(MapPlay, MakesRoomForTheStoreAndComesBack) {
    Begin(saves::OpenForBusiness());
    OpenMap();
    ContentsStack::Push(EContents::Store);
    AwaitDoors();
    EXPECT_FALSE(WorldMap().IsShown());
    // The map is hidden but keeps its place underneath the store, which is how popping the store
    // brings it back.
    EXPECT_THAT(ContentsStack::Entries(), testing::ElementsAre(EContents::WorldMap, EContents::Store));

    ContentsStack::Pop(EContents::Store);
    AwaitDoors();
    game.Tap("CloseMap");
    AwaitDoors();
    ExpectBackOnStage(0);
}

TEST_F(MapPlay, AStageSwitchForgetsTheScreensThatWaitedUnderneath) {
    BeginWithSecondStage();
    OpenMap();
    ContentsStack::Push(EContents::Store);
    AwaitDoors();
    ASSERT_TRUE(Game().Switcher().StageChange(1));
    AwaitDoors();
    ExpectBackOnStage(1);

    // On its own, taking the store away uncovers the map, as in the test before. After a stage
    // switch there must be nothing left to uncover.
    ContentsStack::Pop(EContents::Store);
    AwaitDoors();
    EXPECT_FALSE(WorldMap().IsShown());
}

TEST_F(MapPlay, AnEventStagesExitLeadsBackToTheStageThatWasLeft) {
    Begin(saves::OpenForBusiness().OnStage(1));
    // Turns the map button on first, so that its absence on the event stage is that stage's doing
    // and its return after the exit means something.
    Game().MapEntry().OpenWorldMapButton(true);
    ASSERT_TRUE(Game().Switcher().StageChange(StageManager::EVENT_STAGE_START_ID));
    AwaitDoors();
    EXPECT_FALSE(WorldMap().worldMapButton->IsShown());

    game.Tap(WorldMap().eventStageExitButton->button);
    AwaitDoors();
    ExpectBackOnStage(1);
    EXPECT_FALSE(WorldMap().eventStageExitButton->IsShown());
    EXPECT_TRUE(WorldMap().worldMapButton->IsShown());
}

TEST_F(MapPlay, AnotherStageEarnsEveryTenSecondsUpToItsCapAndATapClaimsItOnce) {
    Begin(saves::OpenForBusiness().OnStage(1));
    // The amounts below are written out for this rate, so the test stops here if it differs.
    ASSERT_EQ(Income().GetOfflineRewardPlus(0), 5);
    Income().SetConnectTime(0, DateTime::Now());
    // Claims whatever is stored already, so that counting begins at zero. The wallet is read only
    // afterwards, to leave this claim out of the difference.
    Income().GetStageOfflineReward(0, 1);
    const int before = Wallet(0);
    OpenMap();
    game.RunUntil([] { return Income().Stored(0) > 0; }, 11);
    EXPECT_EQ(Income().Stored(0), 5);
    EXPECT_NEAR(game.RunUntil([] { return Income().Stored(0) > 5; }), 10, 0.1f);
    EXPECT_EQ(Pin(0).worldMap3DStageRewardBalloonText->Text(), "10");

    // Twenty-five hours would be 9,000 units, but the cap is six hours: 21,600 seconds make 2,160
    // units, and at 5 each that is 10,800.
    game.AdvanceCalendar(25 * HOUR);
    Income().StageOfflineRewardInit();
    EXPECT_EQ(Income().Stored(0), 10'800);
    TapBalloon(0);
    // Counts again between the two taps: the claim must have moved the starting time on, or the
    // same day would be paid twice.
    Income().StageOfflineRewardInit();
    TapBalloon(0);
    EXPECT_EQ(Wallet(0) - before, 10'800);
    EXPECT_FALSE(WorldMap().IsPopupOpen());
    game.RunUntil([] { return Income().Stored(0) > 0; }, 12);
    EXPECT_EQ(Income().Stored(0), 5);
}

// The map button's count of what the other restaurants have earned lies on its own button, never over a button next to
// it, above, below or beside it, as in the later restaurants, where the right-hand side is crowded.
TEST_F(MapPlay, TheIncomeBalloonCoversNoOtherButtonBesideTheMapButton) {
    // Counts neighbours over all the shapes, so that the test cannot pass merely because no button
    // ever stood near.
    int next = 0;
    for (const glm::ivec2& size : {PHONE_SHAPES[0], PHONE_SHAPES[1], PHONE_SHAPES[2], glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The size is set before the launch in BeginWithTheIncomeCounted, so that the layout is
        // made for it from the start.
        game.screenSize = size;
        game.PlayShippedStaff();
        const Ref<GameObject> balloon = BeginWithTheIncomeCounted();

        const Rect counted = OnScreen(balloon), map = OnScreen(WorldMap().worldMapButton->button->gameObject);
        for (const Ref<HudButton>& other : Hud().rightButtons->GetComponentsInChildren<HudButton>()) {
            if (other == WorldMap().worldMapButton || !other->IsShown()) continue;
            const Rect button = OnScreen(other->button->gameObject);
            // A neighbour: the next button of its column or of the column beside.
            const Vec2 apart = glm::abs(button.Center() - map.Center());
            // Adds one when both distances between the centres stay under one and a half button
            // sizes. With a map button 100 wide and 100 high, a button 110 below it counts and one
            // 220 below does not.
            next += apart.x < map.width * 1.5f && apart.y < map.height * 1.5f;
            EXPECT_FALSE(counted.Overlaps(button)) << "it covers " << other->gameObject->Name();
        }
        // The next round launches a game of its own.
        game.Quit();
    }
    EXPECT_GT(next, 0) << "at no shape does another button stand next to the map button";
}

// The count under the map button reads as part of it: a tap on it opens the map, as one on the button does. It once
// took the tap and did nothing.
TEST_F(MapPlay, ATapOnTheMapButtonsCountOpensTheMap) {
    BeginWithTheIncomeCounted();
    game.Tap(WorldMap().income->worldMapButtonRewardBalloonText->gameObject);
    game.RunUntil([] { return WorldMap().IsShown(); }, 5);
}

TEST_F(MapPlay, IncomeCarriesItsRemainderIgnoresAClockSetBackAndSaturates) {
    BeginWithSecondStage();
    const int rate = Income().GetOfflineRewardPlus(1);
    // The rows build on one another. 67 seconds give 6 units and leave 7 over; 2 more make 9,
    // still too few; 1 more completes the seventh unit. Setting the clock back by 500 neither
    // takes nor adds anything, and the next 10 seconds count from the new time and give the
    // eighth.
    for (const auto& [seconds, units] : {std::pair{67, 6}, {2, 6}, {1, 7}, {-500, 7}, {10, 8}}) {
        game.AdvanceCalendar(seconds);
        Income().StageOfflineRewardRefresh(1);
        EXPECT_EQ(Income().Stored(1), units * rate) << seconds;
    }
    EXPECT_EQ(WorldMap().income->worldMapButtonRewardBalloonText->Text(), Format("+{0}", 8 * rate));

    Game().Saves().SaveInstanceData();
    // After a relaunch the stored amount comes from the save. Counting it again at once must add
    // nothing.
    game.Relaunch();
    Income().StageOfflineRewardInit();
    EXPECT_EQ(Income().Stored(1), 8 * rate) << "nothing is counted twice";

    // Puts an amount in store for the first stage, then claims for the event stage: that claim
    // must not reach the first stage's wallet.
    Preferences::SetInt("Stage_0_offlineReward", 50);
    Income().GetStageOfflineReward(StageManager::EVENT_STAGE_START_ID, 1);
    EXPECT_EQ(Wallet(0), 0);

    // A huge number of bonus steps, a doubled reward and a capped absence together exceed what an
    // int can hold. The wallet must stop at INT_MAX and not wrap round to a negative balance.
    Record(1).offlineRewardPlusADCount = 1'000'000;
    Game().Boosts().offlineRewardDouble = 2;
    game.AdvanceCalendar(7 * HOUR);
    Income().StageOfflineRewardInit();
    Income().GetStageOfflineRewardDouble(1);
    EXPECT_EQ(Wallet(1), INT_MAX);
}

TEST_F(MapPlay, StepsOfIncomeArePaidFromThatStagesWalletAndKept) {
    Begin(saves::OpenForBusiness().OnStage(1).WithMoney(1'000'000).WithJewels(3));
    Record(0).Save();
    const int rate = Income().GetOfflineRewardPlus(0);
    const Statics::StageData& row = *Game().stageManager->GetStageData(0);
    OpenMap();
    TapBuilding(0);
    for (int step = 0; step < 3; ++step) game.Tap("Bonus/Money");
    // Each step costs one price step more than the last: start, start + step, start + 2 * step.
    // Three of them add up to three starts and 0 + 1 + 2 = 3 steps.
    EXPECT_EQ(Wallet(0), 1'000'000 - 3 * row.offline_reward_price_start - 3 * row.offline_reward_price_step);
    EXPECT_EQ(Wallet(1), 1'000'000);
    // After three steps for money the next one costs jewels, and paying it makes money steps
    // available again.
    EXPECT_FALSE(game.CanTap("Bonus/Money"));
    game.Tap("Bonus/Jewel");
    EXPECT_EQ(Game().Wallets().Jewel(), 0);
    EXPECT_TRUE(game.CanTap("Bonus/Money"));

    // Rebuilds the rate after three money steps and one jewel step. Step n adds n times the plus
    // step, up to the maximum: with a plus step of 2 and a maximum of 5, the four would add 2, 4,
    // 5 and 5.
    int expected = rate;
    for (int step = 1; step <= 4; ++step)
        expected += std::min(step * row.offline_reward_plus_step, row.offline_reward_plus_max);
    EXPECT_EQ(WorldMap().popups->stagePopupRewardSpeedText->Text(), ToText(expected));
    game.Relaunch();
    EXPECT_EQ(Income().GetOfflineRewardPlus(0), expected);
}

TEST_F(MapPlay, FiveMinutesWithoutTheFocusPayPlainOrDoubled) {
    Begin(saves::OpenForBusiness().WithMoney(0).WithJewels(3));
    // 300 seconds are 30 units, the least that brings up the offer.
    const int reward = 30 * Income().GetOfflineRewardPlus(0);
    // One second short of the limit brings no offer, and its income is not added to the next one
    // either: the first claim pays exactly 30 units.
    game.StayAway(299);
    EXPECT_FALSE(game.Eventually(OffersIncome, 2));

    game.StayAway(300);
    game.Tap("OfflineReward/Get");
    EXPECT_EQ(game.Money(), reward);
    game.StayAway(300);
    // The money adds up over the claims: 1 reward for the plain one, 2 more for the jewel and 2
    // more for the ad make 3 and then 5.
    game.Tap("OfflineReward/Jewel");
    EXPECT_EQ(game.Money(), 3 * reward);
    game.StayAway(300);
    game.Tap("OfflineReward/Ad");
    game.WatchAd();
    EXPECT_EQ(game.Money(), 5 * reward);
}

TEST_F(MapPlay, AnAbsenceOutlastsASaveMadeWhileItsPopupWaits) {
    Begin(saves::OpenForBusiness().WithMoney(0));
    OpenMap();
    game.StayAway(600);
    // The offer waits while the map is open and comes up once the map is closed.
    EXPECT_FALSE(game.Eventually(OffersIncome, 1));
    // The save falls between the absence and its claim. If it stamped the connect time without
    // keeping the income, the 60 units expected below would be lost.
    Game().Saves().SaveInstanceData();
    game.Tap("CloseMap");
    AwaitDoors();
    game.Tap("OfflineReward/Get");
    EXPECT_EQ(game.Money(), 60 * Income().GetOfflineRewardPlus(0));
}

// A quick relaunch earns too little for a welcome: it is kept until five minutes' worth have come in.
TEST_F(MapPlay, AtStartUpTheWelcomeWaitsForFiveMinutesIncomeAndAnEarlySaveKeepsTheAbsence) {
    Begin(saves::OpenForBusiness().WithMoney(0));
    const int rate = Income().GetOfflineRewardPlus(0);
    // The absences add up over the relaunches: 10 seconds give 1 unit, 280 more make 29, and the
    // last 10 make 30, which is enough for the offer. The seconds played in between add nothing.
    game.Relaunch(10);
    EXPECT_FALSE(game.Eventually(OffersIncome, 10));
    EXPECT_EQ(Income().Stored(0), rate);
    game.Relaunch(280);
    EXPECT_FALSE(game.Eventually(OffersIncome, 10));
    game.Relaunch(10);
    game.RunUntil(OffersIncome, 10);
    game.Tap("OfflineReward/Get");
    EXPECT_EQ(game.Money(), 30 * rate);

    // A save before the offer must not stamp the absence away.
    game.Relaunch(600);
    // The money already holds 30 units, and this absence of 600 seconds adds 60, hence 90 at the
    // end.
    Game().Saves().SaveInstanceData();
    game.RunUntil(OffersIncome, 10);
    game.Tap("OfflineReward/Get");
    EXPECT_EQ(game.Money(), 90 * rate);
}

// Away for longer than the cap, the welcome offers six hours' income and no more, and what the next absence brings
// begins from the claim, not from the long absence before it.
TEST_F(MapPlay, TheWelcomeAfterALongAbsenceOffersSixHoursIncomeOnce) {
    Begin(saves::OpenForBusiness().WithMoney(0));
    const int rate = Income().GetOfflineRewardPlus(0);
    // The longest absence in minutes times the units in a minute; at one unit every ten seconds,
    // six hours are 2,160.
    const int unitsInSixHours = OfflineIncome::OfflineMaxMinutes * OfflineIncome::OFFLINE_REWARD_MAX_UNIT;

    // Ten hours would be 3,600 units without the cap.
    game.Relaunch(10 * 60 * 60);
    game.RunUntil(OffersIncome, 10);
    EXPECT_EQ(Hud().OfflineReward().offlineRewardText->Text(), Common::Helper::GetCountText(unitsInSixHours * rate));
    game.Tap("OfflineReward/Get");
    EXPECT_EQ(game.Money(), unitsInSixHours * rate);

    // Ten minutes more must bring 60 units. If the four hours above the cap had been carried over,
    // the second offer would be larger.
    game.Relaunch(600);
    game.RunUntil(OffersIncome, 10);
    game.Tap("OfflineReward/Get");
    EXPECT_EQ(game.Money(), (unitsInSixHours + 60) * rate);
}

}  // namespace
