/*
 * Plays whole stages in simulated time and follows guests and cars through queues, tables,
 * amenities and parking. The fixture loads a finished stage, stops the spawners and empties the
 * place, so a test works with the guests it sends itself or the spawner it starts again. Helpers
 * put a guest at a chosen point of the visit (arriving, queueing or already served), which spares
 * a test the walk up to the part it checks. Tests then run until a state is reached and compare
 * money, carried items and pool usage, the last to show that borrowed objects were given back.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/customers/amenities/goods_table.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/parking_enforcement.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/amenities/self_drink_refill.h"
#include "world/customers/cars/car.h"
#include "world/customers/cars/car_movement.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/dining/table.h"
#include "world/customers/trouble_manager.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/service/counter.h"

namespace {

// A finished stage, the first unless said otherwise, with nobody in it but those whom a test sends.
class Guests : public Play {
protected:
    explicit Guests(int stageId = 0) : _stageId(stageId) {}

    void SetUp() override {
        game.frameSeconds = 1 / 30.f;
        game.Launch(saves::AllBuilt().OnStage(_stageId));
        // The spawners stop before the stage is emptied, so that nobody new comes in behind the
        // clearing.
        Singletons::customerSpawner()->SpawnStop();
        Singletons::driveCarSpawner()->SpawnStop();
        for (const Ref<Customer>& customer : game.FindAll<Customer>()) customer->ReturnToPool();
        for (const Ref<Car>& car : game.FindAll<Car>()) car->ReturnToPool();
        Troubles().DisAppearTrouble();
        // With these flags set, the guides for both troubles count as already shown and do not cut
        // into a test that provokes one.
        OneTimeFlags::WaitCounterTroubleGuide.Set();
        OneTimeFlags::TableSleepTroubleGuide.Set();
        counter = Objects().zoneCounters[0].at(0);
        table = Objects().zoneTables[0].at(0);
        // A stage without a rest room leaves this null, so only tests on a stage that has one may
        // use it.
        if (!Objects().restRoom.empty()) restRoom = Objects().restRoom.at(0);
    }

    static StageObjectLists& Objects() { return Game().Objects(); }
    static TroubleManager& Troubles() { return *Singletons::troubleManager(); }
    static bool IsGone(const Ref<Component>& guest) { return !guest->gameObject->ActiveSelf(); }

    // Drops the height to 0, so the position of any guest, chair or pad can be passed in. The
    // frames that follow let the stage notice the player at the new place before the test goes on.
    void PutPlayerAt(Vec3 position) {
        CurPlayer().transform->SetPosition(WithY(position, 0));
        game.Step(3);
    }
    void StepAside() { PutPlayerAt(Game().curStage->firstPosition); }

    // Takes a guest from the pool and assigns it to the first counter of the zone. Whether it is a
    // VIP is read from the guest itself, not from the key. It does not walk yet: Queue starts it
    // down the path, while Served treats the path as already finished.
    Ref<Customer> Arrive(Vec3 position, PoolKey kind = CustomerType::Customer, int zone = 0) {
        const auto customer = Pools().PopFromPool<Customer>(kind, position);
        customer->Spawn(Objects().zoneCounters[zone].at(0), zone, customer->type == ECustomerType::VIP);
        return customer;
    }

    Ref<Customer> Queue() {
        const auto customer = Arrive(counter->customerPath.front()->Position());
        customer->movement->WaveStart();
        // The pause keeps guests queued one after another from starting on the same spot.
        game.RunFor(0.6f);
        return customer;
    }

    // One who has been served. A VIP always stops at an amenity on the way out.
    Ref<Customer> Served(Vec3 position, PoolKey kind = CustomerVIPType::VIPCustomer, int zone = 0) {
        const auto customer = Arrive(position, kind, zone);
        customer->movement->inPathEnd = true;
        // Someone already served must not keep a place in the line, or those behind would go on
        // waiting for it.
        std::erase(Objects().zoneCounters[zone].at(0)->customerList, customer);
        return customer;
    }

    // Seats one served guest on each chair, all with the same number of items. The table is
    // selected first and the items are handed over before CheckChair, which sends the guest to a
    // seat. Four chairs and 3 items each, for example, make 12 cups.
    std::vector<Ref<Customer>> FillTable(int itemsEach) {
        std::vector<Ref<Customer>> diners;
        Objects().selectedTable[0] = table;
        for (size_t seat = 0; seat < table->chairs.size(); ++seat) {
            diners.push_back(Served(counter->customerPath.back()->Position(), CustomerType::Customer));
            for (int i = 0; i < itemsEach; ++i) diners.back()->TakeItem(Pools().PopFromPool<Item>(ItemType::Zerazo1));
            diners.back()->CheckChair();
        }
        return diners;
    }

    // What an amenity charges: the price of the first coffee order plus the player's price bonus,
    // times the rate.
    static int Fee(int rate) {
        return rate * (Game().curStage->customerCoffeeOrder[0].itemPrice + CurPlayer().PriceUp());
    }
    // Converts points into the units a pile counts, dropping the remainder. Payments made one at a
    // time can each lose a fraction: at 10 points a unit, three payments of 15 give 3 units, but
    // 45 at once gives 4. This is why the money checks allow a small difference.
    static int UnitsOf(const MoneyArea& pile, int points) { return points / pile.MoneyValueOffset(); }

    Ref<Counter> counter;
    Ref<Table> table;
    Ref<RestRoom> restRoom;

private:
    int _stageId;
};

// The second stage has a drink bar where the first has its rest room, and goods in its second zone.
class GuestsOnTheSecondStage : public Guests {
protected:
    GuestsOnTheSecondStage() : Guests(1) {}
};

TEST_F(Guests, LinesFillToTheLimitAndMoveUp) {
    Singletons::customerSpawner()->SpawnStart();
    const size_t limit = Game().curStage->maxCustomerCount;
    // A guest is in the list before reaching its spot, so the last one must also be standing in
    // line before distances are measured.
    game.RunUntil(
        [&] { return counter->customerList.size() == limit && counter->customerList.back()->movement->waitCounter; },
        120);
    // Two more spawn intervals pass, long enough for a spawner that overlooked the limit to add
    // somebody.
    game.RunFor(2 * Game().curStage->customerSpawnTime);
    ASSERT_EQ(counter->customerList.size(), limit);

    const Ref<Customer> first = counter->customerList[0], second = counter->customerList[1];
    EXPECT_TRUE(first->HasAnyFoodOrder());
    EXPECT_FALSE(second->HasAnyFoodOrder());
    EXPECT_NEAR(Distance(first->transform->Position(), second->transform->Position()), 1.2f, 0.01f);

    // One departure sets off both reactions: the second guest moves up and orders, and the spawner
    // fills the gap at the end.
    first->ReturnToPool();
    game.RunUntil([&] { return second->HasAnyFoodOrder(); }, 2);
    game.RunUntil([&] { return counter->customerList.size() == limit; }, 30);
}

TEST_F(Guests, AMealLeavesTipsAndOneCupForEachItem) {
    const auto diners = FillTable(3);
    game.RunUntil([&] { return static_cast<bool>(table->garbage); });
    const int items = 3 * static_cast<int>(diners.size());
    EXPECT_EQ(table->cupCount, items);
    EXPECT_GT(table->moneyArea->MoneyCountForData(), 0);

    // Stepping off and on while the cups fly must not start a second round of them.
    const Vec3 edge = table->chairs[0].chairTargetTransform->Position();
    PutPlayerAt(edge);
    game.RunUntil([&] { return table->playerCleanEnter; }, 1);
    StepAside();
    PutPlayerAt(edge);
    game.RunFor(2);
    EXPECT_FALSE(table->garbage);
    EXPECT_FALSE(table->playerCleanEnter);
    // A second round of cups would push the count above one for each item served.
    EXPECT_EQ(CurPlayer().ItemCount(), items);
    game.RunUntil([&] { return std::ranges::all_of(diners, IsGone); }, 120);
}

TEST_F(Guests, HandsFullOfFoodClearNoTable) {
    // Makes the table dirty without any diners. The player holds food, so after a second the cups
    // are still there and the single item is still in hand.
    table->SetGarbageCount(2);
    CurPlayer().CreateItem(ItemType::Zerazo1);
    PutPlayerAt(table->chairs[0].chairTargetTransform->Position());
    game.RunFor(1);
    EXPECT_TRUE(table->garbage);
    EXPECT_EQ(CurPlayer().ItemCount(), 1);
}

TEST_F(Guests, ACallerHoldsUpTheLineUntilThePlayerStepsIn) {
    // A rate of 100 makes the trouble certain, and index 1 matches the caller's place, second in
    // line. Both are set before the trouble is switched on and before anyone queues.
    Troubles().waitCounterTroubleRate = 100;
    Troubles().zoneWaitCounterTroubleCheckIndex[0] = 1;
    Troubles().AppearTrouble(false);
    const Ref<Customer> first = Queue(), caller = Queue(), third = Queue();
    game.RunUntil([&] { return caller->isTrouble && third->angryBalloon->ActiveSelf(); });

    const Vec3 spot = caller->transform->Position(), behind = third->transform->Position();
    // With the front spot free the line would normally advance. The caller stays put, and so does
    // the guest behind.
    first->ReturnToPool();
    game.RunFor(2);
    EXPECT_EQ(caller->transform->Position(), spot);
    EXPECT_EQ(third->transform->Position(), behind);

    const int money = Game().Wallets().Money();
    PutPlayerAt(spot);
    // RunUntil returns the seconds it took: the player has to stand by the caller for about 2.1 of
    // them. Then the reward is paid, the caller moves up to order, and the third guest takes index
    // 1 and calms down.
    EXPECT_NEAR(game.RunUntil([&] { return !caller->isTrouble; }, 5), 2.1f, 0.3f);
    EXPECT_GT(Game().Wallets().Money(), money);
    game.RunUntil([&] { return caller->HasAnyFoodOrder() && third->customerIndex == 1; }, 3);
    EXPECT_FALSE(third->angryBalloon->ActiveSelf());
}

TEST_F(Guests, ASleeperFromTheOtherZoneWakesUnpaidAndFreesTheTablesZone) {
    Troubles().tableSleepTroubleRate = 100;
    Troubles().AppearTrouble(false);
    FillTable(1);
    game.RunUntil([&] { return table->customerSleep; });
    const Ref<Customer> sleeper = Troubles().zoneTableSleepTroubleCustomer[0];
    // The sleeper now belongs to another zone than the table. The trouble has to be cleared under
    // the table's zone, index 0; using the guest's own zone would leave that entry set for good.
    sleeper->zone = Zone::Zone_2;

    const int money = Game().Wallets().Money();
    // Nobody helps, so the sleeper wakes alone after about a minute and pays nothing.
    EXPECT_GT(game.RunUntil([&] { return !table->customerSleep; }, 90), 59);
    EXPECT_EQ(Game().Wallets().Money(), money);
    EXPECT_FALSE(Troubles().zoneHasTableSleepTrouble[0]);
    EXPECT_EQ(Pools().UsedCount(ObjectGaugeType::Trouble_Sleep), 0);
}

TEST_F(Guests, ToiletsChargeGetDirtyAndAreEmptied) {
    // Three guests use up the toilets and pay 3 times the price each; the fourth finds none free
    // and stays in the waiting list. The tolerance of 3 covers one rounding for each payment.
    for (int i = 0; i < 4; ++i) {
        Served(restRoom->customerWaitPoint.back()->Position())->movement->Exit(false);
        game.RunFor(3);
    }
    game.RunUntil([&] { return restRoom->GetRestRoomUseableIndex() == Amenity::ALL_SPENT; });
    EXPECT_NEAR(restRoom->moneyArea->MoneyCountForData(), UnitsOf(*restRoom->moneyArea, 3 * Fee(3)), 3);
    ASSERT_EQ(restRoom->waitCustomer.size(), 1u);

    // Cleaning one toilet is enough to let the waiting guest in. The sign at toilet 0 stays up,
    // and the player walks off with a single item of trash.
    PutPlayerAt(restRoom->toiletPoint[1]->Position());
    game.RunUntil([&] { return restRoom->waitCustomer.empty(); }, 3);
    EXPECT_FALSE(restRoom->cleanSign[1]->ActiveSelf());
    EXPECT_TRUE(restRoom->cleanSign[0]->ActiveSelf());
    game.RunUntil([] { return CurPlayer().ItemCount() == 1; }, 1);
}

TEST_F(Guests, OneWhoIsOvertakenStillGetsToTheToilet) {
    // The far guest sets out first, but the near one is closer to the waiting spots and takes the
    // front place in the list.
    const Ref<Customer> far = Served(counter->customerOutPoint->Position());
    const Ref<Customer> near = Served(restRoom->customerWaitPoint[1]->Position());
    far->movement->Exit(false);
    near->movement->Exit(false);
    game.RunUntil([&] { return restRoom->waitCustomer.front() == near; }, 1);

    // Both have to wait, so that the one overtaken arrives at the front spot that is no longer its own.
    std::vector<bool>& used = restRoom->isToiletUsed;
    // A reference to the room's own flags, so these writes block and free the real toilets. Using
    // the current size keeps one flag for each toilet.
    used.assign(used.size(), true);
    game.RunUntil([&] { return Distance(far->transform->Position(), near->transform->Position()) < 2; }, 30);
    game.RunFor(2);
    used.assign(used.size(), false);
    game.RunUntil([&] { return restRoom->waitCustomer.empty() && far->animator->GetBool("Sit"); });
}

TEST_F(GuestsOnTheSecondStage, TheDrinkBarRunsDryAndOnlyAWholeRefillCounts) {
    const Ref<SelfDrink> bar = Objects().selfDrink.at(0);
    // Each drink allows 3 uses, and the first has one left. A single guest therefore empties the
    // whole bar and its label reads "0 / 3".
    bar->useCount = {2, 3, 3};
    const Ref<Customer> guest = Served(bar->customerWaitPoint[0]->Position());
    guest->movement->Exit(false);
    game.RunUntil([&] { return !guest->getItems.empty(); }, 15);
    EXPECT_EQ(bar->GetSelfDrinkUseableIndex(), Amenity::ALL_SPENT);
    EXPECT_EQ(bar->drinkSlideText[0]->Text(), "0 / 3");
    game.RunFor(1.5f);

    const Vec3 pad = bar->selfDrinkRefill[0]->transform->Position();
    PutPlayerAt(pad);
    game.RunFor(1);
    ASSERT_TRUE(bar->isRefill[0]);
    // Leaving partway throws the refill away, and the drink stays spent. The second visit starts
    // again from nothing and is left to finish, after which the gauge is back in its pool.
    StepAside();
    game.RunFor(1);
    EXPECT_TRUE(bar->IsSpent(0));

    PutPlayerAt(pad);
    game.RunUntil([&] { return bar->GetSelfDrinkUseableIndex() == 0; }, 2);
    EXPECT_EQ(Pools().UsedCount(ObjectGaugeType::SelfDrink), 0);
}

TEST_F(GuestsOnTheSecondStage, AVipPaysDoubleForGoodsAndCarriesThemOut) {
    constexpr int SECOND_ZONE = 1;
    const Ref<GoodsTable> stand = Objects().zoneGoodsTables[SECOND_ZONE].at(0);
    // The narrow range pins the price at 10, which makes the payment predictable.
    stand->goods.minPrice = 10;
    stand->goods.maxPrice = 11;
    Game().curStage->orderCountPerTableCount = 3;
    Game().curStage->orderCountPerTable = 2;
    Objects().totalActiveTableCount = 7;
    const int before = stand->moneyArea->MoneyCountForData();
    const Ref<Customer> vip = Served(Objects().zoneCounters[SECOND_ZONE].at(0)->customerOutPoint->Position(),
                                     CustomerVIPType::VIPCustomer, SECOND_ZONE);
    vip->movement->Exit(false);
    game.RunUntil([&] { return !vip->getGoods.empty(); });
    // The pile may have held money before, hence the difference. The VIP pays twice the sum of the
    // price bonus and five times 10: with a bonus of 0, that is 100 points.
    EXPECT_NEAR(stand->moneyArea->MoneyCountForData() - before,
                UnitsOf(*stand->moneyArea, 2 * (CurPlayer().PriceUp() + 5 * 10)), 1);
    game.RunUntil([&] { return IsGone(vip); });
    // Goods are carried out by the guest, so they must go back to the pool when the guest does.
    EXPECT_EQ(Pools().UsedCount(stand->goods.goodsType), 0);
}

TEST_F(Guests, CarsQueueOrderAndMoveUp) {
    Singletons::driveCarSpawner()->SpawnCar(CarType::Car01);
    const Ref<Car> first = game.Find<Car>();
    game.RunUntil([&] { return first->HasAnyFoodOrder(); });
    // The second car is placed at the start of the drive-in path by hand, because it has to be a
    // VIP.
    const auto second =
        Pools().PopFromPool<Car>(CarVIPType::CarVIP01, first->targetCounter->driveInPath.front()->Position());
    second->Spawn(first->targetCounter, first->zone);
    second->movement->WaveStart();
    game.RunFor(15);
    EXPECT_NEAR(Distance(first->transform->Position(), second->transform->Position()), 3.5f, 0.01f);

    // Clearing the order and starting the way out sends the first car off without anyone serving
    // it.
    first->curFoodOrder.Clear();
    first->movement->outPathStart = true;
    game.RunUntil([&] { return second->HasAnyFoodOrder() && IsGone(first); }, 20);
    // A VIP car orders more than the largest order an ordinary car can place in that zone.
    EXPECT_GT(second->foodCount, Game().curStage->driveCarCoffeeOrder[ToInt(second->zone)].maxCount);
}

TEST_F(Guests, ParkedCarsStayUntilEnforcedAndGoWithTheirLot) {
    const Ref<Parking> lot = Objects().parking;
    // Three cars take the spaces and the fourth waits outside. Parked cars do not leave by
    // themselves; in time every space is flagged for enforcement.
    for (int i = 0; i < 4; ++i) {
        Singletons::driveCarSpawner()->SpawnParkingCar(ParkingCarType::Car02);
        game.RunFor(4);
    }
    game.RunUntil([&] { return std::ranges::all_of(lot->isEnforcement, std::identity()); }, 90);
    ASSERT_EQ(lot->waitCarList.size(), 1u);
    const Ref<Car> overdue = lot->parkingCar.At(1), waiting = lot->waitCarList[0];

    PutPlayerAt(lot->parkingEnforcement[1]->transform->Position());
    // Enforcing space 1 sends its car away and lets the waiting one take the same key, for a
    // single fee at 6 times the price.
    game.RunUntil([&] { return IsGone(overdue) && lot->parkingCar.ContainsKey(1); }, 15);
    EXPECT_EQ(lot->parkingCar.At(1), waiting);
    EXPECT_NEAR(lot->moneyArea->MoneyCountForData(), UnitsOf(*lot->moneyArea, Fee(6)), 1);

    // Closing the lot must hand back every car still parked, or the pool would go on counting them
    // as used.
    lot->gameObject->SetActive(false);
    EXPECT_EQ(Pools().UsedCount(ParkingCarType::Car02), 0);
}

}  // namespace
