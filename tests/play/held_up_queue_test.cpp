// A guest who has paid waits at the till for a seat while the tables are dirty, and nothing more is sold there until
// one is cleared. On a stage without a guide of its own, the hint and the arrow say so.
#include "engine/ui/text_label.h"
#include "framework/gameplay/helper.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "statics/locale.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/sale.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/pay_area.h"

namespace {

constexpr int CAFE_LAVANDE = 4;
constexpr float MINUTE = 60;

std::string Hint() {
    return Hud().guideText->gameObject->ActiveInHierarchy() ? std::string(Hud().guideText->label->Text()) : "";
}

bool IsWaitingForASeat() { return Balloons().zoneNoSeatBalloon[0]->gameObject->ActiveInHierarchy(); }

std::vector<Ref<Table>> DirtyTables() {
    std::vector<Ref<Table>> dirty;
    for (const Ref<Table>& table : Game().Objects().zoneTables[0])
        if (table && table->gameObject->ActiveInHierarchy() && table->garbage) dirty.push_back(table);
    return dirty;
}

// As at the bin.
void EmptyHands() {
    while (CurPlayer().ItemCount() > 0) {
        const Ref<Item> item = CurPlayer().getItems.back();
        CurPlayer().RemoveItemReposition();
        Destroy(item->gameObject);
    }
}

class HeldUpQueue : public Play {
protected:
    static constexpr double WAITED_LONG = 60, LATEST = WAITED_LONG + 1;

    // On Copper Kettle with money for every pad, once the front guest waits at a counter that lacks his food and the
    // guide leads to a pad: when he began to wait.
    double AwaitAGuestAtAnEmptyCounterWithAPadLedTo() {
        game.Launch(saves::StepsDone(5).OnStage(6).WithMoney(100'000));
        game.RunFor(3);
        EXPECT_FALSE(Guides().IsOnFirstSteps());
        const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
        game.RunUntil([&] { return counter->IsGuestReady(); }, 2 * MINUTE);
        EXPECT_FALSE(counter->CanServe());
        const double since = Time::Now();
        game.RunFor(1);
        EXPECT_EQ(Guides().ShownGuide(), &Game().curStage->stageGuide->padToBuy);
        return since;
    }
};

// A player who clears a table only when he is asked to is led to the nearest dirty one and then to the bin, and the
// hint goes once a guest has sat down. While his hands are full of food it says to put it down first.
TEST_F(HeldUpQueue, TheGuideLeadsToADirtyTableAndThenToTheBin) {
    game.Launch(saves::StepsDone(5).OnStage(CAFE_LAVANDE));
    game.RunFor(3);
    ASSERT_FALSE(Guides().IsOnFirstSteps());
    for (const Ref<Table>& table : Game().Objects().zoneTables[0])
        if (table && table->gameObject->ActiveInHierarchy()) table->SetGarbageCount(2);
    const std::string clear = Statics::ExtensionMethod::Locale("Clean_Table_For_Queue"),
                      throwAway = Statics::ExtensionMethod::Locale("Throw_EmptyCup");
    std::vector<std::string> shown;
    game.afterFrame = [&] {
        if (const std::string hint = Hint(); shown.empty() || shown.back() != hint) shown.push_back(hint);
    };
    Bot bot(game);
    bot.buys = false;
    bot.clearsTablesUnasked = false;

    bot.PlayUntil([] { return Guides().AsksToClearATable(); }, 3 * MINUTE);
    EmptyHands();
    game.Step(2);
    ASSERT_TRUE(IsWaitingForASeat());
    EXPECT_EQ(Hint(), clear);
    const Vec3 arrow = Guides().Arrow()->transform->Position();
    const Vec3 player = CurPlayer().transform->Position();
    float nearest = std::numeric_limits<float>::max(), pointedAt = nearest;
    for (const Ref<Table>& table : DirtyTables()) {
        const Vec3 place = table->transform->Position() * Vec3(1, 0, 1);
        nearest = std::min(nearest, Distance(place, player));
        if (Distance(place, arrow * Vec3(1, 0, 1)) < 0.1f) pointedAt = Distance(place, player);
    }
    EXPECT_EQ(pointedAt, nearest) << "the arrow stands over the dirty table nearest the player";

    CurPlayer().CreateItem(Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType);
    game.Step(2);
    EXPECT_EQ(Hint(), Statics::ExtensionMethod::Locale("Clean_Table_Hands_Full"));
    const Ref<Transform>& counter = Game().curStage->stageGuide->counterForTheFood.transform;
    ASSERT_TRUE(counter);
    EXPECT_LT(Distance(Guides().Arrow()->transform->Position(), counter->Position()), 0.01f)
        << "the arrow shows the counter that the hint names, not the table";
    // A full counter takes none of it: only the bin does.
    const Ref<Counter> till = Game().Objects().zoneCounters[0].at(0);
    const EFoodType food = Common::Helper::GetEFoodType(CurPlayer().getItems.back()->itemType);
    till->SetItemCount(food, FoodStore::STACK_LIMIT);
    game.Step(2);
    EXPECT_EQ(Hint(), Statics::ExtensionMethod::Locale("Clean_Table_Counter_Full"));
    EXPECT_LT(Distance(Guides().Arrow()->transform->Position(),
                       Game().curStage->stageGuide->binForItsTrash.transform->Position()),
              0.01f)
        << "the arrow shows the bin";
    EmptyHands();
    game.Step(2);
    EXPECT_EQ(Hint(), clear);
    EXPECT_LT(Distance(Guides().Arrow()->transform->Position() * Vec3(1, 0, 1), arrow * Vec3(1, 0, 1)), 0.01f)
        << "back over the table once the hands are empty";

    // Short of every pad, only the till may still be led to, where a guest waits for the food on the counter.
    const std::string sell = Statics::ExtensionMethod::Locale("Earn_Sell_Coffee");
    const auto isLeftBe = [&] { return !Guides().ShownGuide() || Hint() == sell; };
    bot.PlayUntil([&] { return !IsWaitingForASeat() && isLeftBe(); }, 2 * MINUTE);
    game.Step(2);
    EXPECT_TRUE(isLeftBe()) << Hint();
    const auto asked = std::ranges::find(shown, clear);
    ASSERT_NE(asked, shown.end());
    EXPECT_NE(std::find(asked, shown.end(), throwAway), shown.end()) << testing::PrintToString(shown);
}

// A guest served in part holds what he has over the counter's worktop, where it passes for stock: once he has waited a
// moment at a counter that has run out, the guide leads to the machine that makes what he waits for, then with the food
// in hand to the counter's spot for it, and says nothing of it once the counter holds food again.
TEST_F(HeldUpQueue, TheGuideLeadsToTheMachineWhileTheFrontGuestWaitsAtAnEmptyCounter) {
    game.Launch(saves::StepsDone(5).OnStage(CAFE_LAVANDE));
    game.RunFor(3);
    ASSERT_FALSE(Guides().IsOnFirstSteps());
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const StageGuide& records = *Game().curStage->stageGuide;
    ASSERT_FALSE(records.machinesForTheFood.empty());
    const Guide& machine = records.machinesForTheFood.front().guide;
    ASSERT_TRUE(machine.transform && records.counterToStock.transform);
    const std::string pickUp = Statics::ExtensionMethod::Locale("PickUp_Coffee"),
                      stock = Statics::ExtensionMethod::Locale("Put_It_Counter");
    const auto isPointingAt = [](const Guide& record) {
        return Distance(Guides().Arrow()->transform->Position(), record.transform->Position()) < 0.01f;
    };

    game.RunUntil([&] { return counter->IsGuestReady(); }, 2 * MINUTE);
    ASSERT_FALSE(counter->CanServe());
    game.RunFor(1);
    EXPECT_NE(Hint(), pickUp) << "not while a worker or the player may still restock it unasked";
    game.RunFor(4);
    EXPECT_EQ(Hint(), pickUp);
    EXPECT_TRUE(isPointingAt(machine));

    // As where the first zone makes more than one food: he waits only for one that no machine on the floor makes,
    // whether the chef stands or walks to the machine that the guide led to.
    const Ref<Customer> guest = Sale::OrderingCustomer(counter->customerList);
    const ItemType food = Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType, other = ItemType::Potato1;
    const int wanted = guest->GetFoodOrderCount(food);
    for (const bool walks : {false, true}) {
        if (walks) {
            game.RunFor(1);
            int frames = 0;
            game.SteerUntil(machine.transform->Position(), [&] { return ++frames >= 20; }, false);
            ASSERT_EQ(Hint(), pickUp);
        }
        guest->AddFoodOrderCount(food, -wanted);
        guest->AddFoodOrderCount(other, wanted);
        game.Step(2);
        EXPECT_NE(Hint(), pickUp) << "no machine here makes what he waits for" << (walks ? ", as he walks there" : "");
        guest->AddFoodOrderCount(other, -wanted);
        guest->AddFoodOrderCount(food, wanted);
        if (walks) game.FingerUp();
    }

    CurPlayer().CreateItem(food);
    game.Step(2);
    EXPECT_EQ(Hint(), stock);
    EXPECT_TRUE(isPointingAt(records.counterToStock));

    Bot bot(game);
    bot.buys = false;
    bot.PlayUntil([&] { return counter->HasAnyFood(); }, MINUTE);
    game.Step(2);
    EXPECT_NE(Hint(), pickUp);
    EXPECT_NE(Hint(), stock);
}

// Once the wallet pays for something on sale, the guide leads to the cheapest such pad, even while the front guest
// waits for food: on Copper Kettle a player who held 237 for a pad of 181 was told to pick up the food. So it leads to
// the pile that would pay for it, as the takings by the till. It goes back to the food once neither pays.
TEST_F(HeldUpQueue, TheGuideLeadsToWhatPaysForAPadAheadOfFoodForAWaitingGuest) {
    game.Launch(saves::StepsDone(5).OnStage(6));
    game.RunFor(3);
    ASSERT_FALSE(Guides().IsOnFirstSteps());
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const std::string pickUp = Statics::ExtensionMethod::Locale("PickUp_Coffee"),
                      pay = Statics::ExtensionMethod::Locale("Pay_Pad");
    game.RunUntil([&] { return counter->IsGuestReady(); }, 2 * MINUTE);
    ASSERT_FALSE(counter->CanServe());
    game.RunFor(5);
    ASSERT_EQ(Hint(), pickUp);

    std::vector<Ref<PayArea>> onSale = FindObjectsOfType<PayArea>();
    std::erase_if(onSale, [](const Ref<PayArea>& pad) { return !Bot::IsOnSale(*pad); });
    ASSERT_FALSE(onSale.empty());
    const Ref<PayArea> cheapest = *std::ranges::min_element(onSale, {}, &PayArea::RemainingMoneyCost);
    Game().Wallets().SetMoney(cheapest->RemainingMoneyCost());
    game.RunFor(1);
    // Out of sight or across the room, it asks him to follow the arrow to the pad of that price.
    EXPECT_EQ(Hint(), Guides().Arrow()->IsTargetNear()
                          ? pay
                          : Statics::ExtensionMethod::Locale("Pay_Pad_Away", cheapest->priceText->Text()));
    const Vec3 tile = ShapeOf(*cheapest->createCollider).center * Vec3(1, 0, 1);
    EXPECT_LT(Distance(Guides().Arrow()->transform->Position() * Vec3(1, 0, 1), tile), 0.01f) << "over its tile";

    Game().Wallets().SetMoney(cheapest->RemainingMoneyCost() - 1);
    const Ref<MoneyArea> pile = counter->moneyArea;
    pile->SetMoneyCount(cheapest->RemainingMoneyCost());
    game.RunFor(1);
    EXPECT_EQ(Hint(), Statics::ExtensionMethod::Locale("PickUp_Money"));
    EXPECT_LT(
        Distance(Guides().Arrow()->transform->Position() * Vec3(1, 0, 1), pile->transform->Position() * Vec3(1, 0, 1)),
        0.01f)
        << "over the pile";

    pile->SetMoneyCount(0);
    game.RunFor(1);
    EXPECT_EQ(Hint(), pickUp);
}

// Short of every pad on sale, with the food that the guest at the till wants on the counter and nobody selling there,
// the guide leads to the till, and he sells there as it asks: on later stages a guest stood at the till with his food
// on the counter while nothing was said. A pad that the wallet pays still comes first.
TEST_F(HeldUpQueue, ShortOfEveryPadTheGuideLeadsToTheTillWhereAGuestWaitsForFoodOnTheCounter) {
    game.Launch(saves::StepsDone(5).OnStage(6));
    game.RunFor(3);
    ASSERT_FALSE(Guides().IsOnFirstSteps());
    for (const std::vector<Ref<MoneyArea>>& zone : Game().Objects().zoneMoneyAreas)
        for (const Ref<MoneyArea>& pile : zone) pile->SetMoneyCount(0);
    Game().Wallets().SetMoney(0);
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    game.RunUntil([&] { return counter->IsGuestReady(); }, 2 * MINUTE);
    ASSERT_TRUE(counter->IsGuestReady());
    ASSERT_FALSE(counter->IsSoldAtByAnother());
    const Ref<Customer> guest = counter->customerList.front();
    const ItemType food = Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType;
    counter->SetItemCount(Helper::GetEFoodType(food), guest->GetFoodOrderCount(food));
    ASSERT_TRUE(counter->CanServe());
    EmptyHands();
    game.RunFor(1.5f);
    const Guide& till = Game().curStage->stageGuide->tillToEarn;
    ASSERT_TRUE(till.transform);
    EXPECT_EQ(Hint(), Statics::ExtensionMethod::Locale("Earn_Sell_Coffee"));
    EXPECT_LT(Distance(Guides().Arrow()->transform->Position(), till.transform->Position()), 0.01f) << "over the till";

    std::vector<Ref<PayArea>> onSale = FindObjectsOfType<PayArea>();
    std::erase_if(onSale, [](const Ref<PayArea>& pad) { return !Bot::IsOnSale(*pad); });
    ASSERT_FALSE(onSale.empty());
    const int cheapest = std::ranges::min(onSale, {}, &PayArea::RemainingMoneyCost)->RemainingMoneyCost();
    Game().Wallets().SetMoney(cheapest);
    game.RunFor(1);
    EXPECT_NE(Hint(), Statics::ExtensionMethod::Locale("Earn_Sell_Coffee")) << "with a pad that the wallet pays";
    Game().Wallets().SetMoney(0);
    game.RunFor(1);

    game.WalkTo(till.transform->Position());
    game.RunUntil([&] { return counter->customerList.empty() || counter->customerList.front() != guest; }, 20);
    EXPECT_TRUE(counter->customerList.empty() || counter->customerList.front() != guest) << "no sale at the till";
}

// A pad comes ahead of food for a guest only for so long: once the counter has lacked what the front guest waits for
// for a minute, the guide leads to the machine that makes it, though first to a pad that the wallet pays and that shows
// on the screen, until he has bought one that it led to. With a pad always in reach, guests stood six minutes at a
// counter without food while the guide led from pad to pad; told only to pick up the food, players at rest with 727
// and the 440 pad in view were never told that they could buy it.
TEST_F(HeldUpQueue, AGuestWhoHasWaitedLongForFoodComesAheadOfAPadOnceOneInSightIsBought) {
    const double since = AwaitAGuestAtAnEmptyCounterWithAPadLedTo();
    ASSERT_FALSE(HasFailure());
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const StageGuide& records = *Game().curStage->stageGuide;
    const std::string pickUp = Statics::ExtensionMethod::Locale("PickUp_Coffee");
    const Ref<PayArea> pad = Guides().PadToBuy();
    // A few steps short of it, where it shows.
    const Vec3 tile = ShapeOf(*pad->createCollider).center * Vec3(1, 0, 1), feet = CurPlayer().transform->Position();
    game.WalkTo(tile + glm::normalize(WithY(feet - tile, 0)) * 3.f);
    game.RunFor(1);
    ASSERT_TRUE(GuideArrow::IsInSight(tile));
    ASSERT_EQ(Guides().PadToBuy(), pad);
    game.RunFor(LATEST - (Time::Now() - since));
    ASSERT_FALSE(counter->CanServe());
    EXPECT_EQ(Guides().ShownGuide(), &records.padToBuy) << "a pad in sight, after a minute: " << Hint();
    EXPECT_EQ(Guides().PadToBuy(), pad);

    game.WalkTo(tile);
    ASSERT_TRUE(game.Eventually([&] { return !Bot::IsOnSale(*pad); }, 5));
    game.RunFor(1);
    ASSERT_FALSE(counter->CanServe());
    ASSERT_GE(Game().Wallets().SpendableMoney(), 10'000);
    EXPECT_EQ(Hint(), pickUp) << "no pad after the one bought";
}

// Where no pad that the wallet pays shows on the screen, the food comes ahead of the pads once the front guest has
// waited a minute for it, and not before: only a pad in sight goes first after that minute.
TEST_F(HeldUpQueue, AGuestWhoHasWaitedLongForFoodComesAheadOfAPadOutOfSight) {
    const double since = AwaitAGuestAtAnEmptyCounterWithAPadLedTo();
    ASSERT_FALSE(HasFailure());
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const std::string pickUp = Statics::ExtensionMethod::Locale("PickUp_Coffee");
    // Led to the cheapest pad on sale, since none that the wallet pays shows.
    ASSERT_FALSE(GuideArrow::IsInSight(ShapeOf(*Guides().PadToBuy()->createCollider).center * Vec3(1, 0, 1)));
    game.RunUntil([&] { return Hint() == pickUp || Time::Now() - since > LATEST; }, 2 * MINUTE);
    EXPECT_EQ(Hint(), pickUp) << "after " << Time::Now() - since << " s";
    EXPECT_GE(Time::Now() - since, WAITED_LONG - 1) << "the pad first";
    EXPECT_FALSE(counter->CanServe());
}

// A car that waits at the drive-through's window for boxes that nobody brings: once it has waited a while, ahead of any
// pad on sale, the guide leads step by step through what the first stage teaches of the packing table, and a player
// who goes wherever the arrow stands serves it. A car waited ten minutes with the packing table built and no word of
// how to pack a box, while the guide pointed at pad after pad. With the counter's guests waiting for food as well, the
// guide leads to their food before the car's boxes, and to neither of them the pads: a line of cars waited ten minutes
// at the first restaurant while the guide said only to buy the next pad and to pick up the money.
class AWaitingCar : public Play, public testing::WithParamInterface<bool> {};

TEST_P(AWaitingCar, IsServedByFollowingTheGuideFromTheMachineThroughThePackingTableToTheWindow) {
    constexpr int COPPER_KETTLE = 6, PACKING_TABLE_BUILT = 12;
    const bool isCounterStocked = GetParam();
    game.Launch(saves::StepsDone(PACKING_TABLE_BUILT).OnStage(COPPER_KETTLE).WithMoney(10'000));
    game.RunFor(3);
    ASSERT_FALSE(Guides().IsOnFirstSteps());
    const Ref<DriveCarCounter> window = Game().Objects().zoneDriveCarCounters[0].at(0);
    ASSERT_TRUE(window->gameObject->ActiveInHierarchy());
    // The counter's guests are served from a full counter, so that only the car waits, or from none at all.
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    counter->FoodStore::SetItemCount(Helper::GetEFoodType(counter->itemTypes.at(0)),
                                     isCounterStocked ? FoodStore::STACK_LIMIT : 0);
    ASSERT_TRUE(game.Eventually([&] { return window->IsGuestReady(); }, 3 * MINUTE)) << "no car came";
    const Ref<Car> car = window->carList.front();
    const auto isServed = [&] { return window->carList.empty() || window->carList.front() != car; };
    const auto isPadShown = [] { return Guides().ShownGuide() && Guides().ShownGuide()->textID == "Pay_Pad"; };
    EXPECT_TRUE(game.Eventually(isPadShown, 10)) << "a pad first, while the car has not waited long";
    ASSERT_TRUE(game.Eventually([&] { return Guides().ShownGuide() && !isPadShown(); }, MINUTE)) << "only pads shown";

    std::vector<std::string> shown;
    const double start = Time::Now();
    while (!isServed()) {
        ASSERT_LT(Time::Now() - start, 5 * MINUTE) << "not served; shown: " << testing::PrintToString(shown);
        ASSERT_TRUE(game.Eventually([] { return Guides().ShownGuide() && !Hint().empty(); }, MINUTE))
            << "nothing shown after " << testing::PrintToString(shown);
        const Guide* step = Guides().ShownGuide();
        ASSERT_FALSE(isPadShown()) << "a pad ahead of the car, after " << testing::PrintToString(shown);
        if (shown.empty() || shown.back() != step->textID) shown.push_back(step->textID);
        game.WalkTo(step->transform->Position());
        game.Eventually([&] { return Guides().ShownGuide() != step || isServed(); }, 20);
    }
    for (const char* lesson : {"Put_It_PackageTable", "PickUp_CoffeePackage", "Put_It_DriveThru"})
        EXPECT_NE(std::ranges::find(shown, lesson), shown.end()) << lesson << " in " << testing::PrintToString(shown);
}

INSTANTIATE_TEST_SUITE_P(, AWaitingCar, testing::Values(true, false), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "WithTheCounterStocked" : "WithTheCounterOutOfFood";
});

// A table packed short of a box is short of it while each of its foods flies onto the tray: taken for a box on its way
// at every such flight, it had the guide send the player to pack it and back to the machine, as often as a food flew.
TEST_F(HeldUpQueue, APackingTableShortOfABoxStaysShortWhileItsFoodFliesOntoTheTray) {
    constexpr int COPPER_KETTLE = 6, PACKING_TABLE_BUILT = 12, PUT = 2;
    game.Launch(saves::StepsDone(PACKING_TABLE_BUILT).OnStage(COPPER_KETTLE));
    game.RunFor(3);
    const Ref<PackageTable> table = Game().Objects().zonePackageTables[0].at(0);
    ASSERT_TRUE(table->gameObject->ActiveInHierarchy());
    for (int made = 0; made < PUT; ++made) CurPlayer().CreateItem(table->itemTypes.at(0));
    int fewest = PackageTable::PACKAGING_MAX_STEP;
    game.afterFrame = [&] { fewest = std::min(fewest, table->FoodShortOfABox()); };
    game.WalkTo(Game().curStage->stageGuide->packingToWaitFor.transform->Position());
    ASSERT_TRUE(game.Eventually([&] { return table->packageStep == PUT; }, 20)) << "packed " << table->packageStep;
    game.RunFor(1);
    game.afterFrame = {};
    EXPECT_EQ(fewest, PackageTable::PACKAGING_MAX_STEP - PUT);
}

// Trash in hand keeps every machine from giving him food, and the machine that he stands at says to throw it in the
// bin: while no step asks for anything else, the hint and the arrow lead to that bin, however he came by the trash, and
// leave it once his hands are empty.
struct TrashCase {
    const char* name;
    PreparedSave save;
};

class TrashInHand : public Play, public testing::WithParamInterface<TrashCase> {};

TEST_P(TrashInHand, TheGuideLeadsToTheBinThatItsHintNames) {
    game.Launch(GetParam().save);
    game.RunFor(3);
    ASSERT_FALSE(Guides().IsOnFirstSteps());
    const Guide& bin = Game().curStage->stageGuide->binForItsTrash;
    ASSERT_TRUE(bin.transform);
    const std::string throwAway = Statics::ExtensionMethod::Locale("Throw_EmptyCup");

    CurPlayer().CreateItem(ItemType::EmptyCup);
    game.Step(2);
    EXPECT_EQ(Hint(), throwAway);
    EXPECT_EQ(Guides().ShownGuide(), &bin);
    EXPECT_LT(Distance(Guides().Arrow()->transform->Position(), bin.transform->Position()), 0.01f)
        << "the arrow stands over the bin that the hint names";

    EmptyHands();
    game.Step(2);
    EXPECT_NE(Hint(), throwAway);
    EXPECT_NE(Guides().ShownGuide(), &bin);
}

// Cups that fly to him one by one while he stands at the bin, as from a table beside it, go on into the bin as they
// come: the guide leads on once the bin has emptied his hands and stays with that; sent to the bin that he stood at
// with each cup, and back, it flickered frame by frame.
TEST_P(TrashInHand, CupsPassingThroughHisHandsIntoTheBinLeaveTheGuideBe) {
    constexpr int CUPS = 6;
    game.Launch(GetParam().save);
    game.RunFor(3);
    const Guide& bin = Game().curStage->stageGuide->binForItsTrash;
    ASSERT_TRUE(bin.transform);
    CurPlayer().CreateItem(ItemType::EmptyCup);
    game.Step(2);
    ASSERT_EQ(Guides().ShownGuide(), &bin);
    int given = 1, emptyFor = 0;
    std::vector<std::string> shown;
    game.afterFrame = [&] {
        emptyFor = CurPlayer().ItemCount() == 0 ? emptyFor + 1 : 0;
        // Once the bin has begun to take them, the next cup lands a frame after the last has left his hands.
        if (emptyFor == 2 && given < CUPS) {
            CurPlayer().CreateItem(ItemType::EmptyCup);
            ++given;
        }
        const Guide* now = Guides().ShownGuide();
        const std::string step = now ? now->textID : "";
        if (shown.empty() || shown.back() != step) shown.push_back(step);
    };
    game.WalkTo(bin.transform->Position());
    ASSERT_TRUE(game.Eventually([&] { return given == CUPS && CurPlayer().ItemCount() == 0; }, 10))
        << given << " cups given, " << CurPlayer().ItemCount() << " held";
    game.Step(2);
    game.afterFrame = {};
    // The bin on the way there, then once what comes next.
    ASSERT_THAT(shown, testing::SizeIs(2)) << testing::PrintToString(shown);
    EXPECT_EQ(shown.front(), bin.textID);
    EXPECT_NE(Guides().ShownGuide(), &bin);
}

// A table's trash, taken in passing, keeps a machine that he passes from giving him food. Where a step of the first
// stage asks for a pad that he can pay, the arrow stands over that pad, and so do the words: told there to throw the
// trash in the bin first, a player took it for the way to the pad. Where the arrow leads to the bin, the machine still
// says why it gives him nothing.
TEST_F(HeldUpQueue, AtAMachineTheWordsOfTrashInHandKeepToTheArrow) {
    game.Launch(saves::StepsDone(6).WithMoney(100'000));
    ASSERT_TRUE(game.Eventually([] { return Guides().Shows(GuideStep::Open_DistrictArea); }, MINUTE));
    const std::string trashInHand = Statics::ExtensionMethod::Locale("Machine_Hands_Full_Trash");
    const Ref<CoffeeMachine> machine = Game().Objects().zoneCoffeeMachines[0].at(0);
    ASSERT_TRUE(machine->gameObject->ActiveInHierarchy());
    CurPlayer().CreateItem(ItemType::EmptyCup);
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(WithY(machine->GetComponent<Collider>()->WorldBounds().Center(), 0));
    game.RunFor(1);
    ASSERT_TRUE(machine->isPlayerEnter);
    ASSERT_EQ(CurPlayer().ItemCount(), 1);
    const Guide* step = Guides().ShownGuide();
    ASSERT_TRUE(step && step->textID == "Open_DistrictArea") << (step ? step->textID : "nothing shown");
    EXPECT_EQ(Hint(), Statics::ExtensionMethod::Locale("Open_DistrictArea")) << "with the arrow over the pad";

    Guides().InActive();
    game.Step(2);
    EXPECT_EQ(Hint(), trashInHand) << "with no arrow";
}

INSTANTIATE_TEST_SUITE_P(, TrashInHand,
                         testing::Values(TrashCase{"FirstStageAfterItsGuide", saves::StepsDone(5).WithoutGuide()},
                                         TrashCase{"CafeLavande", saves::StepsDone(5).OnStage(CAFE_LAVANDE)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Of the machines that make what the front guest waits for, the guide leads to the one that the chef stands by: it
// pointed across the kitchen to the first machine built while he stood at a second one that makes the same food.
TEST_F(HeldUpQueue, TheGuideLeadsToTheMachineForTheFoodThatTheChefStandsBy) {
    constexpr int COPPER_KETTLE = 6;
    // Past the moment that the counter may lack the food before the guide leads to it.
    constexpr float OUT_OF_FOOD_WAIT = 5;
    game.Launch(saves::AllBuilt().OnStage(COPPER_KETTLE).WithMoney(0).WithWorkers(0));
    game.RunFor(3);
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const ItemType food = counter->itemTypes.at(0);
    StageGuide& records = *Game().curStage->stageGuide;
    std::vector<const StageGuide::MachineForTheFood*> machines;
    for (const StageGuide::MachineForTheFood& record : records.machinesForTheFood)
        if (record.machine && record.machine->gameObject->ActiveInHierarchy() &&
            record.machine->ingredientType == food && record.guide.transform)
            machines.push_back(&record);
    ASSERT_GE(machines.size(), 2u) << "one machine for the counter's food";
    const auto keepShort = [&] {
        counter->FoodStore::SetItemCount(Helper::GetEFoodType(food), 0);
        for (const std::vector<Ref<MoneyArea>>& zone : Game().Objects().zoneMoneyAreas)
            for (const Ref<MoneyArea>& pile : zone) pile->SetMoneyCount(0);
        Game().Wallets().SetMoney(0);
    };
    keepShort();
    ASSERT_TRUE(game.Eventually([&] { return counter->IsGuestReady(); }, 2 * MINUTE)) << "no guest came";
    // A step in front of each machine's mark in turn, and back to the first.
    for (const StageGuide::MachineForTheFood* standsBy : {machines.back(), machines.front(), machines.back()}) {
        const Vec3 mark = standsBy->guide.transform->Position() * Vec3(1, 0, 1);
        const Vec3 away = Normalized((mark - standsBy->machine->transform->Position()) * Vec3(1, 0, 1));
        game.WalkTo(mark + away * 2.25f);
        EmptyHands();
        keepShort();
        game.RunFor(OUT_OF_FOOD_WAIT);
        const size_t at = std::ranges::find(machines, standsBy) - machines.begin();
        EXPECT_EQ(Guides().ShownGuide(), &standsBy->guide)
            << "standing by machine " << at << " of " << machines.size() << ": " << Hint();
    }
}
