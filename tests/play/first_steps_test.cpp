// A new player on a later stage is shown its first steps, as the first stage's guide shows them, up to the first sale.
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "statics/staff/staff_collection_tables.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/items/money_area.h"
#include "world/stations/service/counter.h"

namespace {

constexpr int HIGHWAY_DINER = 1, CAFE_LAVANDE = 4, COPPER_KETTLE = 6;

bool IsGuideShown() {
    return Guides().ShownGuide() && Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy() &&
           Hud().guideText->gameObject->ActiveInHierarchy();
}

class FirstSteps : public Play, public testing::WithParamInterface<int> {};

// From the stage's opening the arrow stands over something to do, and going wherever it stands, as a player does, sells
// the first food: the pile, the pads of the first floor, the machine, the counter and the till. It comes back neither
// after the sale nor after a relaunch, and none of the first stage's own lessons shows. A screen that comes by itself,
// the first jewels' guide, waits for that sale and for its money to be picked up, however long the player pauses on
// the way.
TEST_P(FirstSteps, LeadAFreshStageToItsFirstSale) {
    game.Launch(saves::StepsDone(0).OnStage(GetParam()));
    ASSERT_TRUE(Guides().IsOnFirstSteps());
    Game().Wallets().StartJewelGuide();
    const auto isJewelGuideShown = [] { return Hud().Popups().IsActiveType(EPopupView::JEWEL_GUIDE); };
    EXPECT_FALSE(game.Eventually(isJewelGuideShown, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 5))
        << "before the first sale";
    EXPECT_LT(game.RunUntil(IsGuideShown, 5), 5) << "pointed at something to do within seconds";

    std::vector<std::string> shown;
    const double start = Time::Now();
    while (Guides().IsOnFirstSteps()) {
        ASSERT_LT(Time::Now() - start, 300) << "no sale yet; shown: " << testing::PrintToString(shown);
        ASSERT_TRUE(game.Eventually(IsGuideShown, 20)) << "nothing shown after " << testing::PrintToString(shown);
        const Guide* step = Guides().ShownGuide();
        if (shown.empty() || shown.back() != step->textID) shown.push_back(step->textID);
        EXPECT_EQ(Guides().Arrow()->transform->Position(), step->transform->Position());
        EXPECT_FALSE(isJewelGuideShown()) << "before the first sale, at " << step->textID;
        game.WalkTo(step->transform->Position());
        ASSERT_TRUE(game.Eventually([&] { return Guides().ShownGuide() != step || !Guides().IsOnFirstSteps(); }, 40))
            << "stuck at " << step->textID;
    }
    // The food may come into his hands as he passes the machine, before it is asked for.
    std::erase(shown, "PickUp_Coffee");
    EXPECT_EQ(shown, (std::vector<std::string>{"PickUp_Money", "Create_Door", "Create_Table", "Create_Coffee_Machine",
                                               "Create_Counter", "Put_It_Counter", "Sell_Coffee"}));
    game.RunFor(2);
    EXPECT_FALSE(Guides().Arrow()->gameObject->ActiveInHierarchy());
    EXPECT_FALSE(Hud().guideText->gameObject->ActiveInHierarchy());
    // Once he has picked up what the sale laid by the till.
    const Ref<MoneyArea> till = Game().Objects().zoneCounters[0].front()->moneyArea;
    if (till->HasMoney()) game.WalkTo(till->transform->Position());
    EXPECT_TRUE(game.Eventually(isJewelGuideShown, PlayerAttention::PLAY_BETWEEN_SCREENS + 5)) << "after the sale";

    game.Relaunch();
    game.RunFor(3);
    EXPECT_FALSE(Guides().IsOnFirstSteps());
    EXPECT_FALSE(Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Stages, FirstSteps, testing::Values(HIGHWAY_DINER, CAFE_LAVANDE),
                         [](const auto& info) { return info.param == HIGHWAY_DINER ? "HighwayDiner" : "CafeLavande"; });

class FirstStepsBesideTheStaff : public Play {};

// Seats one staff at the stage's first desk, as a player who has drawn staff on the first stage does on its screen.
void SeatAStaffOn(int stageId) {
    for (const auto& [id, staff] : Statics::StaffData::Insts()) {
        if (staff->OpenStageId() != 0) continue;
        StaffManager::Inventory()->UnlockStaff(*staff);
        StaffManager::SlotUnlock(0, stageId);
        StaffManager::Equip(0, stageId, staff->ID());
        StaffManager::StaffUpdate(false);
        return;
    }
}

// A worker who sells at the till before the player does makes the stage's first sale, which ends the first steps, and
// meanwhile the hint sends the player, who has stocked the counter, for more food rather than to that till: on Copper
// Kettle it said "Stand at the till to sell" while a worker stood there, and went on saying it after his sale.
TEST_F(FirstStepsBesideTheStaff, AWorkersSaleEndsThemAndTheHintNeverSendsThePlayerToHisTill) {
    LaunchNewOn(COPPER_KETTLE);
    SeatAStaffOn(COPPER_KETTLE);
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].front();
    while (!counter->gameObject->ActiveInHierarchy() || !counter->HasAnyFood()) {
        ASSERT_TRUE(game.Eventually(IsGuideShown, 20)) << "nothing shown";
        const Guide* step = Guides().ShownGuide();
        game.WalkTo(step->transform->Position());
        ASSERT_TRUE(game.Eventually([&] { return Guides().ShownGuide() != step; }, 40)) << "stuck at " << step->textID;
    }
    bool wasSoldAtByAWorker = false;
    int framesAskedToSellBesideHim = 0, longest = 0;
    game.afterFrame = [&] {
        const bool isWorkerThere = counter->IsSoldAtByAnother();
        wasSoldAtByAWorker |= isWorkerThere;
        const bool asks = Guides().ShownGuide() && Guides().ShownGuide()->textID == "Sell_Coffee";
        framesAskedToSellBesideHim = isWorkerThere && asks ? framesAskedToSellBesideHim + 1 : 0;
        longest = std::max(longest, framesAskedToSellBesideHim);
    };
    // He stays by the counter with empty hands, where the till is a step away.
    EXPECT_TRUE(game.Eventually([] { return !Guides().IsOnFirstSteps(); }, 120)) << "no sale ended them";
    game.afterFrame = {};
    EXPECT_TRUE(wasSoldAtByAWorker);
    EXPECT_LE(longest, 1) << "frames in a row that asked him to sell beside the worker";
}

// A stage whose first floor was finished before shows no first steps, though its record has no sale in it.
TEST(FirstStepsOfAStagePlayedBefore, AreNotShown) {
    GameDriver game;
    game.Launch(saves::StepsDone(5).OnStage(CAFE_LAVANDE));
    game.RunFor(3);
    EXPECT_FALSE(Guides().IsOnFirstSteps());
    EXPECT_FALSE(Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy());
}

}  // namespace
