#include "content/world/player.h"
#include "devtools/cheats/developer_cheats.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/flow_progress.h"
#include "game/flow/goal_focus.h"
#include "game/session/one_time_flags.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_switcher.h"
#include "save/files/file_io_util.h"
#include "save/save_document.h"
#include "save/save_keeper.h"
#include "statics/locale.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/customers/customer.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/my_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/service/counter.h"
#include "world/zones/door_create_area.h"
#include "world/zones/table_area.h"

namespace {

constexpr double DAY = 24 * 60 * 60;
constexpr int MOST = std::numeric_limits<int>::max();

class Session : public Play {
protected:
    static Vec3 Place() { return CurPlayer().transform->Position(); }
    static Ref<MoneyArea> FirstPile() { return Game().Objects().zoneMoneyAreas[0].at(0); }
    static GuideStep Step() { return GuideStep(Guides().guideIndex); }

    bool ArrowIsOver(const Component& target) {
        return game.Eventually([&] {
            const Ref<GuideArrow> arrow = FindObjectOfType<GuideArrow>();
            return arrow && Length(WithY(arrow->transform->Position() - target.transform->Position(), 0)) < 2.5f;
        });
    }

    // Takes the starting money and pays for the door.
    Ref<DoorCreateArea> PayTheDoor() {
        const Ref<DoorCreateArea> door = game.Find<DoorCreateArea>();
        game.StandOn(FirstPile());
        game.RunUntil([&] { return game.Money() > 0; });
        game.StandOn(door);
        game.RunUntil([&] { return door->IsBuilt(); });
        game.RunUntil([] { return !CafeOpening::IsPlaying() && !GameCamera().IsFocusing(); });
        return door;
    }

    // The first stage with the drive-through open and money to spare: the step that the guide shows, a pad on sale.
    const Guide* LaunchAtAStepOnSale() {
        constexpr int DRIVE_THRU_OPEN = 13;
        game.Launch(saves::StepsDone(DRIVE_THRU_OPEN).WithMoney(300));
        CloseWhatComesByItself();
        const Guide* step = Guides().CurrentGuide();
        EXPECT_TRUE(step && step->offer);
        return step && step->offer ? step : nullptr;
    }

    void SwitchTo(int stageId) {
        ASSERT_TRUE(Game().Switcher().StageChange(stageId));
        game.RunUntil([] { return !Game().isLoading; });
    }
};

TEST_F(Session, TheGuideLeadsFromThePileThroughTheOpeningToTheFirstTable) {
    game.Launch();
    const Ref<DoorCreateArea> door = game.Find<DoorCreateArea>();
    const Ref<TableArea> table = Game().Objects().zoneTableAreas[0].at(0);
    EXPECT_LT(Distance(Place(), FirstPile()->transform->Position()), 4);
    EXPECT_TRUE(ArrowIsOver(*FirstPile()));
    EXPECT_TRUE(game.Shows("Pick up the money"));

    game.StandOn(FirstPile());
    game.RunUntil([&] { return game.Money() > 0; });
    EXPECT_EQ(Step(), GuideStep::Create_Door);
    EXPECT_TRUE(ArrowIsOver(*door));
    EXPECT_TRUE(game.Eventually([&] { return game.Shows("Build the entrance"); }));
    EXPECT_FALSE(table->gameObject->ActiveInHierarchy());

    game.StandOn(door);
    game.RunUntil(CafeOpening::IsPlaying);
    game.RunUntil([] { return !CafeOpening::IsPlaying() && !GameCamera().IsFocusing(); });
    EXPECT_TRUE(door->IsBuilt());
    EXPECT_TRUE(ArrowIsOver(*table));

    game.StandOn(table);
    game.RunUntil([&] { return table->IsBuilt(); });
    const Vec3 nextPad = game.Find<CoffeeMachine>()->transform->Position();
    const auto framed = [](Vec3 place) {
        return Distance(GameCamera().transform->Position(), GameCamera().GetCamPosForTargetFocus(place)) < 2;
    };
    game.RunUntil(
        [&] { return Step() == GuideStep::Create_Coffee_Machine && GameCamera().IsAway() && framed(nextPad); });
    game.RunUntil([&] { return !GameCamera().IsFocusing() && framed(Place()); });
    EXPECT_EQ(Game().Flow().stageFlowIndex.at(0), 2);
    EXPECT_GT(Game().Flow().stageProgress, 0);
}

TEST_F(Session, ADoorWithoutItsCutSceneAppearsAllTheSame) {
    game.Launch();
    Game().curStage->doorDirectionType = DoorDirection::Unknown;
    EXPECT_TRUE(PayTheDoor()->IsBuilt());
    EXPECT_EQ(Step(), GuideStep::Create_Table1);
    EXPECT_TRUE(GameCamera().camera->IsEnabled());
}

// A player reaches the fifth restaurant, which is seen from the other side, having been shown the events of the first
// ones.
void ReachTheFifthRestaurant() {
    saves::NewGame().OnStage(4)();
    for (const ETutorialType seen : {ETutorialType::Roulette, ETutorialType::SalesChallenge})
        TutorialManager::SetCompleteTutorial(seen, true);
}

TEST_F(Session, OnAStageSeenFromTheOtherSideTheOpeningSwingsTheCameraRound) {
    game.Launch(ReachTheFifthRestaurant);
    ASSERT_EQ(Game().CurStageData()->camera_angle, 135);
    const int pitch = RoundToInt(GameCamera().myCamera->cameraAngle.x);
    const Ref<DoorCreateArea> door = game.Find<DoorCreateArea>();
    game.StandOn(FirstPile());
    game.RunUntil([&] { return game.Money() > 0; });
    game.StandOn(door);
    game.RunUntil(OnBoarding_CafeOpen_NewCam::IsOnBoarding);
    game.RunUntil([] { return !CafeOpening::IsPlaying(); });
    EXPECT_TRUE(door->IsBuilt());
    EXPECT_EQ(GameCamera().GetRotationY(), 135);
    EXPECT_EQ(RoundToInt(GameCamera().myCamera->cameraAngle.x), pitch);
    EXPECT_TRUE(CurPlayer().thisAgent->IsEnabled());
    const Vec3 start = Place();
    game.HoldKey(Key::W, 0.5f);
    EXPECT_GT(Distance(Place(), start), 0.5f);
}

// Until its door stands a stage is seen as the first one is, and the door's close-up swings the camera round to the
// stage's own side. Opened any other way, the door turns the camera there all the same, where it stayed at the first
// stage's angle, and the stage's walls and marks, laid out for its own, were seen from the wrong side until a relaunch.
TEST_F(Session, OnAStageSeenFromTheOtherSideADoorOpenedWithoutItsCloseUpTurnsTheCameraRound) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by the developer's next unlock", [] { DeveloperCheats::CreateFlowObjectForCheat(); }},
        {"with no cut-scene at all",
         [this] {
             game.Find<DoorCreateArea>()->onBoarding = {};
             PayTheDoor();
         }},
        {"with no close-up",
         [this] {
             Destroy(game.Find<DoorCreateArea>()->onBoarding->GetComponent<OnBoarding_CafeOpen_NewCam>());
             game.Step();
             PayTheDoor();
         }},
    };
    // Each way begins from a new game, in a data folder of its own.
    const auto begin = [&](const GameDriver::Preparation& prepare) {
        game.Quit();
        for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder()))
            std::filesystem::remove_all(entry.path());
        game.Launch(prepare);
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        begin(ReachTheFifthRestaurant);
        ASSERT_EQ(GameCamera().GetRotationY(), Stage::MAIN_CAMERA_ANGLE);
        open();
        game.RunUntil([&] { return game.Find<DoorCreateArea>()->IsBuilt() && !GameCamera().IsFocusing(); });
        EXPECT_EQ(GameCamera().GetRotationY(), 135);
    }
    // The developer tools' jump to a stage that has not begun, and its next unlock.
    begin(saves::OpenForBusiness());
    DeveloperCheats::StageChangeCheat(4);
    game.RunUntil([] { return !Game().isLoading && Game().StageId() == 4; });
    DeveloperCheats::CreateFlowObjectForCheat();
    game.RunUntil([&] { return game.Find<DoorCreateArea>()->IsBuilt() && !GameCamera().IsFocusing(); });
    EXPECT_EQ(GameCamera().GetRotationY(), 135) << "after the stage jump";
}

// The developer tools' rebuild of a stage, and a jump back to a stage that has begun, show it from its own side at
// once: the camera kept the first stage's angle until a relaunch, which every later stage's check by hand went through.
TEST_F(Session, TheDevelopersRebuildAndStageJumpShowTheStageFromItsOwnSide) {
    game.Launch(saves::OpenForBusiness());
    DeveloperCheats::StageChangeCheat(4);
    game.RunUntil([] { return !Game().isLoading && Game().StageId() == 4; });
    ASSERT_EQ(GameCamera().GetRotationY(), Stage::MAIN_CAMERA_ANGLE) << "before its door stands";
    DeveloperCheats::CreateAllFlowObjectForCheat();
    game.Step();
    EXPECT_EQ(GameCamera().GetRotationY(), 135) << "after the rebuild";
    for (const auto& [stage, angle] : {std::pair{0, Stage::MAIN_CAMERA_ANGLE}, {4, 135}}) {
        DeveloperCheats::StageChangeCheat(stage);
        game.RunUntil([&] { return !Game().isLoading && Game().StageId() == stage; });
        EXPECT_EQ(GameCamera().GetRotationY(), angle) << "after the jump to stage " << stage;
    }
}

TEST_F(Session, ADoorWithNoCutSceneAtAllAppearsAllTheSame) {
    game.Launch();
    game.Find<DoorCreateArea>()->onBoarding = {};
    EXPECT_TRUE(PayTheDoor()->IsBuilt());
    EXPECT_EQ(Step(), GuideStep::Create_Table1);
}

TEST_F(Session, AVisitorWithNoPileToWalkUpToLeavesTheSceneAtOnce) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    Game().curStage->stageObjects[0].moneyAreas.clear();
    bool ended = false;
    Singletons::directionManager()->Play({Game().curStage, [&] { ended = true; }});
    game.RunUntil([&] { return ended; });
    EXPECT_FALSE(Singletons::directionManager()->IsDirecting());
    EXPECT_TRUE(GameCamera().EnableFocus());
}

// However much it holds, a pile stays lower than a table's top and narrower than a table, so that seats, prices and
// workers show past it and beside it.
TEST_F(Session, ARichPileStaysLowAndSmallAndKeepsItsWorth) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    // One laid down by sales, and one restored from a save while still hidden, as a relaunch restores every pile.
    const Ref<MoneyArea> sold = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const Ref<MoneyArea> restored = BuildMoneyPile(sold->transform->Parent(), {2, 0, 0});
    sold->AddMoneyCount(400);
    restored->SetMoneyCount(400);
    game.RunFor(8);
    for (const Ref<MoneyArea>& pile : {sold, restored}) {
        Bounds drawn{pile->transform->Position(), pile->transform->Position()};
        for (const auto& piece : pile->gameObject->GetComponentsInChildren<MeshRenderer>()) {
            drawn.min = glm::min(drawn.min, piece->WorldBounds().min);
            drawn.max = glm::max(drawn.max, piece->WorldBounds().max);
        }
        const char* const which = pile == sold ? "sold" : "restored";
        EXPECT_LT(drawn.max.y - pile->transform->Position().y, 0.5f) << which;
        EXPECT_LT(std::max(drawn.Size().x, drawn.Size().z), 1.0f) << which;
        EXPECT_EQ(pile->MoneyCountForData(), 400);
    }
}

// Beside a till that sells on its own a sale is being laid down as often as not: a player who walks across the pile
// then must still take it, the pieces of the sale under way as well.
TEST_F(Session, APileThatASaleIsBeingLaidOnPaysAPlayerWhoWalksAcrossIt) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    // A few steps from the pile, on the way that he came.
    const Vec3 place = pile->transform->Position();
    const Vec3 beside = place + glm::normalize(WithY(Place() - place, 0)) * 2.5f;
    game.WalkTo(beside);
    const int before = game.Money();
    // Two seconds of pieces to lay down, one every twentieth of a second, up to what a pile draws.
    pile->AddMoneyCount(400);
    game.RunFor(0.2f);
    game.StandOn(pile);
    game.RunFor(0.2f);
    game.WalkTo(beside);
    ASSERT_TRUE(pile->IsAddMoney()) << "the sale was laid down before he left";
    game.RunFor(1);
    EXPECT_GT(game.Money(), before);
}

struct PileCase {
    const char* name;
    PreparedSave save;
};

class PileThatPays : public Session, public testing::WithParamInterface<PileCase> {};

// Once the wallet falls short of everything on sale, the guide leads to the pile that holds the rest, on every stage,
// and not while the wallet pays for something or the piles hold too little to help.
TEST_P(PileThatPays, TheGuideLeadsToThePileThatPaysForTheNextPurchase) {
    game.Launch(GetParam().save);
    game.RunFor(3);
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const auto leads = [&] {
        return arrow && arrow->gameObject->ActiveSelf() &&
               Length(WithY(arrow->transform->Position() - pile->transform->Position(), 0)) < 0.5f;
    };
    struct Case {
        const char* what;
        int money, lying;
        bool leads;
    };
    for (const Case& each : {Case{"nothing lies about", 0, 0, false}, Case{"too little lies about", 0, 5, false},
                             Case{"the wallet pays", MOST / 2, 5000, false}, Case{"the pile pays", 0, 5000, true}}) {
        Game().Wallets().SetMoney(each.money);
        pile->SetMoneyCount(each.lying);
        game.RunFor(1.5f);
        EXPECT_EQ(leads(), each.leads) << each.what << ": it shows " << Hud().guideText->StepId();
        EXPECT_EQ(game.Shows("Pick up the money"), each.leads) << each.what;
    }
    game.StandOn(pile);
    game.RunUntil([&] { return !pile->HasMoney(); });
    game.RunFor(1);
    EXPECT_FALSE(leads()) << "once picked up";
    EXPECT_FALSE(game.Shows("Pick up the money")) << "once picked up";
}

INSTANTIATE_TEST_SUITE_P(, PileThatPays,
                         testing::Values(PileCase{"FirstStage", saves::OpenForBusiness().WithoutGuide()},
                                         PileCase{"PetitSoleil", saves::StepsDone(6).OnStage(3)},
                                         PileCase{"CopperKettle", saves::StepsDone(20).OnStage(6)},
                                         PileCase{"ClocktowerTeaRoom", saves::StepsDone(12).OnStage(8)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first stage's guide points at a pad that the wallet paid for when it showed; once he has spent the money on
// another pad, and the cashier's takings by the till would pay for it, the guide leads there instead, and back to the
// pad once they are picked up. It once pointed at the pad, or said nothing, while the takings grew for two minutes.
TEST_F(Session, TheGuideLeadsFromAPadThatTheWalletNoLongerPaysToThePileThatDoes) {
    const Guide* step = LaunchAtAStepOnSale();
    ASSERT_TRUE(step);
    ASSERT_EQ(Guides().ShownGuide(), step);
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const auto leadsTo = [&](Vec3 place) {
        return arrow->gameObject->ActiveSelf() && Length(WithY(arrow->transform->Position() - place, 0)) < 0.5f;
    };
    ASSERT_TRUE(leadsTo(step->transform->Position()));

    Game().Wallets().SetMoney(50);
    pile->SetMoneyCount(500);
    game.RunFor(1.5f);
    EXPECT_TRUE(leadsTo(pile->transform->Position()));
    EXPECT_TRUE(game.Shows("Pick up the money"));

    game.StandOn(pile);
    game.RunUntil([&] { return !pile->HasMoney(); });
    game.RunFor(1);
    EXPECT_EQ(Guides().CurrentGuide(), step);
    EXPECT_TRUE(leadsTo(step->transform->Position()));
    EXPECT_FALSE(game.Shows("Pick up the money"));
}

// Short of the pad that the guide shows, with no pile that would pay it, as with the counter empty after the first room
// was bought: the guide leads to what earns the rest and says so, and back to the pad once the wallet pays it. It once
// showed the pad's step alone while nothing said how to earn the money.
TEST_F(Session, TheGuideLeadsToWhatEarnsAPadThatNoPileWouldPay) {
    const Guide* step = LaunchAtAStepOnSale();
    ASSERT_TRUE(step);
    const StageGuide& records = *Game().curStage->stageGuide;
    ASSERT_TRUE(records.machineToEarn.transform && records.counterToEarn.transform);
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const auto leadsTo = [&](const Guide& record) {
        const Ref<GuideArrow> arrow = Guides().Arrow();
        return Guides().ShownGuide() == &record && arrow->gameObject->ActiveSelf() &&
               Length(WithY(arrow->transform->Position() - record.transform->Position(), 0)) < 0.5f &&
               game.Shows(Statics::ExtensionMethod::Locale(record.textID));
    };

    Game().Wallets().SetMoney(10);
    pile->SetMoneyCount(0);
    game.RunFor(1.5f);
    EXPECT_TRUE(leadsTo(records.machineToEarn)) << "empty-handed, to the machine";
    CurPlayer().CreateItem(Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType);
    game.Step(2);
    EXPECT_TRUE(leadsTo(records.counterToEarn)) << "with food in hand, to the counter";

    Game().Wallets().SetMoney(300);
    game.Step(2);
    EXPECT_TRUE(leadsTo(*step)) << "back to the pad once the wallet pays it";
}

// A pile by the till grew to 680 while the wallet showed 67: what it is worth is written in front of it, counting the
// sales still being laid down, and goes with the pile.
TEST_F(Session, APileShowsWhatItIsWorth) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    pile->moneyValueOffset = 2;
    pile->AddMoneyCount(30);
    game.Step();
    ASSERT_TRUE(pile->worthText->gameObject->ActiveInHierarchy());
    EXPECT_EQ(pile->worthText->Text(), Format("+{0}", 30 * Game().CurStageData()->money_unit));

    game.StandOn(pile);
    game.RunUntil([&] { return !pile->HasMoney(); });
    game.Step();
    EXPECT_FALSE(pile->worthText->gameObject->ActiveInHierarchy());
}

// What a pile says on the floor that it is worth is what picking it up adds, the remainder of its sales and a boost
// that doubles the price included: it once left both out.
TEST_F(Session, SalesThatOverlapAddUpAndABigCollectionSaturatesTheWallet) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    // A bought doubling, which the store's later answer does not take back.
    Game().Purchases().SetEnableIapProduct_X2Reward(true);
    pile->moneyValueOffset = 10;
    pile->AddMoneyCount(25);
    pile->AddMoneyCount(7);
    EXPECT_EQ(pile->MoneyCountForData(), 3);
    game.RunFor(1);
    EXPECT_EQ(pile->MoneyVisualCount(), 3);
    const int worth = 2 * 32 * Game().CurStageData()->money_unit;
    EXPECT_EQ(pile->worthText->Text(), "+" + std::to_string(worth));
    const int before = game.Money();
    game.StandOn(pile);
    game.RunUntil([&] { return !pile->HasMoney(); });
    EXPECT_EQ(game.Money() - before, worth);

    Game().Wallets().SetMoney(MOST - 5);
    pile->AddMoneyCount(MOST);
    game.RunFor(1);
    game.RunUntil([&] { return !pile->HasMoney(); });
    EXPECT_EQ(game.Money(), MOST);
}

// A pile read "+51" and gave 592. At every frame what its label says and what picking it up has paid so far add up to
// all that was laid on it: on a later stage, whose money is of another kind, while sales come on during the collection,
// over the most pieces that it draws, and for the money that lay there from the start, which is paid piece by piece.
TEST_F(Session, APilesLabelAndWhatItHasPaidAlwaysAddUpToItsSales) {
    constexpr int COPPER_KETTLE = 6;
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(COPPER_KETTLE));
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    ASSERT_NE(Game().CurMoneyIndex(), 0);
    const auto shown = [&] {
        if (!pile->gameObject->ActiveInHierarchy() || !pile->worthText->gameObject->ActiveInHierarchy()) return 0;
        const std::string text = pile->worthText->Text();
        return text.starts_with('+') ? std::stoi(text.substr(1)) : -1;
    };
    const struct {
        const char* name;
        bool fromTheStart;
        int offset, before, during;
    } cases[] = {{"a sale, and more during the collection", false, 3, 40, 25},
                 {"more than the pile draws", false, 1, 300, 200},
                 {"money from the start", true, 1, 35, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        game.WalkTo(Game().curStage->transform->TransformPoint(Game().curStage->firstPosition));
        game.RunFor(1);
        pile->moneyValueOffset = row.offset;
        if (row.fromTheStart) {
            // As a fresh pile is laid out by its template.
            pile->SetMoneyCount(row.before);
        } else {
            pile->AddMoneyCount(row.before * row.offset);
        }
        const int laid = Player::MoneyForOffset(row.before + row.during, row.offset, 0);
        game.RunFor(1);
        const int start = game.Money();
        ASSERT_EQ(shown(), Player::MoneyForOffset(row.before, row.offset, 0));
        // The next sale is laid down piece by piece while the player comes and collects.
        pile->AddMoneyCount(row.during * row.offset);
        game.StandOn(pile);
        for (int frame = 0; frame < 1200 && (pile->HasMoney() || pile->MoneyCountForData() > 0); ++frame) {
            game.Step();
            ASSERT_EQ(shown() + game.Money() - start, laid) << "at frame " << frame;
        }
        game.RunFor(1);
        EXPECT_EQ(game.Money() - start, laid);
    }
}

TEST_F(Session, KeysAndFingerSteerTheCameraFollowsAndFacilitiesBlock) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    const Vec3 start = Place(), cameraOffset = GameCamera().transform->Position() - start;
    game.HoldKey(Key::D, 0.3f);
    const Vec3 right = Place() - start;
    game.Drag({270, 400}, {120, 400}, 0.4f);
    EXPECT_GT(Length(right), 0.5f);
    EXPECT_LT(glm::dot(Place() - start - right, right), 0);
    game.RunFor(1);
    EXPECT_LT(Distance(GameCamera().transform->Position() - Place(), cameraOffset), 0.3f);

    const Vec3 counter = game.Find<Counter>()->transform->Position();
    game.WalkTo(counter);
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) {
        game.HoldKey(key, 0.5f);
        EXPECT_GT(Distance(Place(), counter), 0.4f);
    }
    // Down the screen lie the walls of the first room, with closed plots behind them.
    game.HoldKey(Key::S, 20);
    EXPECT_TRUE(CurPlayer().thisAgent->IsOnNavMesh());
    EXPECT_GT(std::min(Place().x, Place().z), -0.5f) << Place().x << "," << Place().z;
}

TEST_F(Session, TheStackLeansWhileWalkingAndSpringsBack) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    for (int i = 0; i < 6; ++i) CurPlayer().CreateItem(ItemType::Zerazo1);
    game.RunFor(1);
    const auto lean = [] {
        const std::vector<Ref<Item>>& stack = CurPlayer().getItems;
        return Length(WithY(stack.back()->transform->Position() - stack.front()->transform->Position(), 0));
    };
    EXPECT_LT(lean(), 0.01f);
    game.HoldKey(Key::D, 0.5f);
    EXPECT_GT(lean(), 0.05f);
    game.RunFor(2);
    EXPECT_LT(lean(), 0.01f);
}

TEST_F(Session, MoneyPickedUpSurvivesAKillAndLosingTheFocusSavesAndStopsTime) {
    game.Launch();
    game.StandOn(FirstPile());
    game.RunUntil([&] { return game.Money() > 0; });
    const int money = game.Money();
    game.RunFor(2);
    game.Kill();
    game.Launch();
    EXPECT_EQ(game.Money(), money);
    EXPECT_EQ(FirstPile()->MoneyCountForData(), 0);

    Game().CurInstanceData().sellPackageCount = 7;
    game.LoseFocus();
    const double then = Time::Now();
    game.RunFor(1);
    EXPECT_EQ(Time::Now(), then);
    game.Kill();
    game.Launch();
    EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 7);
}

TEST_F(Session, ASwitchLeavesNothingOfTheOldStageAndTheWayBackRestoresIt) {
    game.Launch(saves::AllBuilt().WithMoney(500));
    game.StandOn(Game().Objects().zoneCoffeeMachines[0].at(0));
    game.RunUntil([&] { return CurPlayer().ItemCount() > 0 && game.FindAll<Customer>().size() > 3; });
    const Ref<Stage> first = Game().curStage;
    const std::vector<int> steps = Game().Flow().stageFlowIndex;
    const int carried = CurPlayer().ItemCount();

    ASSERT_TRUE(Game().Switcher().StageChange(1));
    game.RunUntil([] { return Game().StageId() == 1; });
    EXPECT_FALSE(Game().Switcher().StageChange(0)) << "the doors are still shut";
    game.RunUntil([] { return !Game().isLoading; });
    EXPECT_TRUE(game.FindAll<Customer>().empty());
    EXPECT_EQ(Pools().UsedCount(ItemType::Zerazo1), 0);
    EXPECT_TRUE(first->GetComponentsInChildren<Customer>(true).empty());
    game.RunUntil([&] { return !first; });
    const size_t routines = PerRun<RoutineScheduler>().RunningCount();
    const int tweens = Tweens::Count();

    SwitchTo(0);
    EXPECT_EQ(Game().Flow().stageFlowIndex, steps);
    EXPECT_GE(CurPlayer().ItemCount(), carried);
    EXPECT_EQ(game.Money(), 500);
    game.RunFor(30);
    EXPECT_FALSE(game.FindAll<Customer>().empty());

    SwitchTo(1);
    game.RunFor(11);
    EXPECT_LE(PerRun<RoutineScheduler>().RunningCount(), routines);
    EXPECT_LE(Tweens::Count(), tweens);
    EXPECT_FALSE(Hud().offlineRewardUI->ActiveSelf()) << "a stage left a moment ago welcomes nobody back";
    const int money = game.Money();
    game.StandOn(FirstPile());
    game.RunUntil([&] { return game.Money() > money; });
}

// Walking asks for the ground first, so ground still unbuilt at the end of a frame means that nobody walked in it.
TEST_F(Session, ANewStagesGroundIsBuiltInTheFrameAfterTheStageBeforeAnyoneWalks) {
    game.Launch(saves::AllBuilt().With([](InstanceSaveData& record) { record.zoneWorkerCount = {2, 2}; }));
    SwitchTo(1);
    const Ref<Stage> left = Game().curStage;
    std::vector<bool> built;
    game.afterFrame = [&] {
        if (Game().curStage == left) return;
        built.push_back(Game().curStage->GetComponentInChildren<NavMeshSurface>()->Ground().IsBuilt());
    };
    SwitchTo(0);
    game.afterFrame = {};

    ASSERT_GE(built.size(), 2);
    EXPECT_FALSE(built[0]) << "the stage's own frame";
    EXPECT_TRUE(built[1]);
    game.StandOn(Game().Objects().zoneCoffeeMachines[0].at(0));
    game.RunUntil([&] { return CurPlayer().ItemCount() > 0; });
}

TEST_F(Session, ASwitchToAStageThatDoesNotExistIsRefused) {
    game.Launch(saves::OpenForBusiness());
    const Ref<Stage> stage = Game().curStage;
    for (const int stageId : {-1, 0, 77}) EXPECT_FALSE(Game().Switcher().StageChange(stageId));
    game.RunFor(12);
    EXPECT_TRUE(stage && stage == Game().curStage);
    EXPECT_EQ(game.log.TakeErrors("stageId: 77"), 1);
}

// Edited preferences must not open a stage, nor give it a record.
TEST_F(Session, AStoredStageThatIsMissingOrNeverOpenedGivesTheLastOneOpened) {
    const std::pair<int, int> cases[] = {{57, 1}, {9, 1}, {-3, 1}, {1000, 1}, {1, 1}, {0, 0}};
    for (const auto [named, expected] : cases) {
        SCOPED_TRACE(named);
        game.Launch([named] {
            saves::FirstTableOnOffer().OnStage(1)();
            Preferences::SetInt("StageIndex", named);
            Preferences::SetInt("PrevMainStageId", named);
        });
        EXPECT_EQ(Game().stageManager->StageId(), expected);
        EXPECT_EQ(Game().stageManager->PrevMainStageId(), expected);
        Game().Saves().SaveInstanceData(true);
        const Json stages = ParseJson(FileIOUtil::Load(SaveDocument::FILE_NAME)).value();
        EXPECT_FALSE(stages.contains("9"));
        EXPECT_FALSE(stages.contains("57"));
        game.Quit();
    }
}

TEST_F(Session, WalletsSaturateAndRefuseWhatTheyCannotPay) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(10).WithJewels(2));
    WalletSet& wallets = Game().Wallets();
    EXPECT_FALSE(wallets.UseMainMoney(11));
    EXPECT_FALSE(wallets.UseJewelSkipAD());
    EXPECT_TRUE(wallets.UseMoney(0, 4));
    EXPECT_EQ(game.Money(), 6);
    wallets.AddMoneyWithSave(-100);
    EXPECT_EQ(game.Money(), 0);

    wallets.AddMoneyWithSave(MOST);
    wallets.AddMainMoneyWithSave(5);
    wallets.AddJewelNoChangeUI(3);
    EXPECT_EQ(wallets.UsableJewel(), 2);
    game.Kill();
    game.Launch();
    EXPECT_EQ(game.Money(), MOST);
    EXPECT_EQ(Game().Wallets().UsableJewel(), 5);
}

TEST_F(Session, TheEventStageIsOpenEveryOtherWeekAndThenStartsAfresh) {
    game.Launch(saves::FirstTableOnOffer());
    StageManager& catalogue = *Game().stageManager;
    EXPECT_TRUE(catalogue.IsOpenEventStage());
    Game().Wallets().AddEventMoneyWithSave(40);
    Preferences::SetInt("PlayerTotalEventMaxCountLevel1000", 3);

    struct Later {
        double days;
        bool open;
        int money;
    };
    for (const auto [days, open, money] : {Later{6.9, true, 40}, {0.2, false, 40}, {6.8, false, 40}, {1, true, 0}}) {
        game.AdvanceCalendar(days * DAY);
        EXPECT_EQ(catalogue.IsOpenEventStage(), open) << days;
        EXPECT_EQ(Game().Wallets().EventMoney(), money) << days;
    }
    EXPECT_FALSE(Preferences::HasKey("PlayerTotalEventMaxCountLevel1000"));
    EXPECT_EQ(RoundToInt(catalogue.GetRemainOpendEventStageTime(1000).TotalDays()), 7);
    EXPECT_EQ(OneTimeFlags::ElapsedDay(), 14);
}

TEST_F(Session, TheGoalButtonShowsWhatCanBeBuiltNext) {
    game.Launch(saves::StepsDone(2).OnStage(1));
    game.RunFor(2);
    game.RunUntil([] { return !GameCamera().IsFocusing(); });
    const std::vector<Ref<Transform>> goals = Game().Goals().GetFocusGoal();
    ASSERT_FALSE(goals.empty());

    game.Tap(Hud().focusGoalButton);
    for (const Ref<Transform>& goal : goals) game.RunUntil([&] { return GameCamera().TargetTransform() == goal; });
}

// A press shows at once what the player cannot see: a goal that he sees already, well clear of the HUD, is no stop of
// the tour. Flown to first, as the nearest, the one beside him held the view still for a second before the tour went
// on, and the button seemed to do nothing for one and a half. With nothing else to show, it is flown to all the same.
TEST_F(Session, TheGoalButtonFliesFirstToWhatTheChefDoesNotSee) {
    constexpr float NEAR = 3, SOON = 0.45f;
    // Well clear: so far round it, as a share of the screen's narrower side, nothing of the HUD lies.
    constexpr float WELL_CLEAR = 0.15f;
    const auto onScreen = [](const Ref<Transform>& goal, float clear = 0) {
        const Vec2 at = Camera::Main()->WorldToScreenPoint(goal->Position());
        const float room = glm::min(Screen::Size().x, Screen::Size().y) * clear;
        return Rect::FromMinMax({0, 0}, Screen::Size()).Contains(at) &&
               !HudClearance::UnderTheHud(at - room, at + room);
    };
    // With one goal beside the chef and one out of sight, and with the one beside him alone.
    for (const int steps : {6, 2}) {
        SCOPED_TRACE(Format("{0} steps done", steps));
        game.Launch(saves::StepsDone(steps).OnStage(1).WithoutGuide());
        game.RunFor(2);
        game.RunUntil([] { return !GameCamera().IsFocusing(); });
        std::vector<Ref<Transform>> goals = Game().Goals().GetFocusGoal();
        ASSERT_FALSE(goals.empty());
        const Vec3 start = Place();
        std::ranges::sort(goals, {}, [&](const Ref<Transform>& goal) { return Distance(goal->Position(), start); });
        const Ref<Transform> seen = goals.front(), shown = goals.back();
        // From the side of it where the view frames it well clear: how the view slides beside him for what else he
        // sees may take it near a column from one side.
        const Vec3 towardsHim = Normalized(WithY(start - seen->Position(), 0));
        for (const float turn : {0.f, -45.f, 45.f, 135.f, -135.f}) {
            game.WalkTo(seen->Position() + AngleAxis(turn, Vec::UP) * towardsHim * NEAR);
            game.RunUntil([] { return !GameCamera().IsFocusing(); });
            game.RunFor(1);
            if (onScreen(seen, WELL_CLEAR) && (shown == seen || !onScreen(shown))) break;
        }
        ASSERT_TRUE(onScreen(seen, WELL_CLEAR));
        if (shown != seen) ASSERT_FALSE(onScreen(shown));

        game.Tap(Hud().focusGoalButton);
        game.RunFor(SOON);
        const Ref<Transform> first = GameCamera().TargetTransform();
        EXPECT_TRUE(first == shown) << "the camera flies first to " << (first ? first->gameObject->Name() : "nothing")
                                    << ", not to " << shown->gameObject->Name();
        EXPECT_TRUE(onScreen(shown)) << SOON << " s after the press";
    }
}

// A facility on sale is one stop of the tour, however it was put on sale: not its pad and then the empty place again.
TEST_F(Session, TheGoalTourStopsOnceAtEachPlace) {
    for (const int steps : {12, 13}) {
        game.Launch(saves::StepsDone(steps).WithoutGuide());
        game.RunFor(0.5f);
        const std::vector<Ref<Transform>> goals = Game().Goals().GetFocusGoal();
        for (size_t one = 0; one < goals.size(); ++one)
            for (size_t other = one + 1; other < goals.size(); ++other)
                EXPECT_GT(Distance(goals[one]->Position(), goals[other]->Position()), 0.5f)
                    << steps << ": " << goals[one]->gameObject->Name() << " and " << goals[other]->gameObject->Name();
    }
}

}  // namespace
