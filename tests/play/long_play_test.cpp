// The bot plays for a long time, to find what goes wrong only now and then.
#include <numeric>

#include "engine/navigation/nav_mesh_agent.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/flow_progress.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "support/bot/bot.h"
#include "support/food_ledger.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/player/guide/guide_manager.h"
#include "world/stations/kitchen/package_item.h"
#include "world/stations/service/counter.h"
#include "world/zones/pay_area.h"

namespace {

using testing::IsEmpty;

constexpr float MINUTE = 60;

// How long the guests and cars stay.
class VisitClock {
public:
    double longest = 0;
    std::string slowest;

    void Observe() {
        for (const Ref<Customer>& guest : FindObjectsOfType<Customer>()) Observe(guest->transform);
        for (const Ref<Car>& car : FindObjectsOfType<Car>()) Observe(car->transform);
    }

private:
    void Observe(const Ref<Transform>& visitor) {
        const double stay = Time::Now() - _arrivals.try_emplace(Pools().LoanNumber(visitor), Time::Now()).first->second;
        if (stay <= longest) return;
        longest = stay;
        slowest = Format("{0} at ({1}, {2})", visitor->Name(), visitor->Position().x, visitor->Position().z);
    }

    std::map<uint64_t, double> _arrivals;
};

int PooledInstances() {
    int count = 0;
    for (int index = 0; index < ToInt(PoolFamily::Total); ++index) {
        const auto family = static_cast<PoolFamily>(index);
        for (int kind = 0; kind < std::ssize(Pools().FamilyOf(family).objectData); ++kind)
            count += Pools().FreeCount({family, kind}) + Pools().UsedCount({family, kind});
    }
    return count;
}

class LongPlay : public Play {
protected:
    LongPlay() { game.frameSeconds = 1 / 20.f; }

    static bool IsComplete() { return Game().Flow().stageProgress == 100; }

    Bot bot{game};
};

TEST_F(LongPlay, TheFirstStageIsFinishedAtASteadyPaceAndItsGuideWithIt) {
    game.Launch();
    std::set<std::string> textFaults;
    int frame = 0;
    game.afterFrame = [&] {
        if (++frame % 50 != 0) return;
        for (const std::string& fault : game.TextFaults()) textFaults.insert(fault);
    };

    bot.PlayUntil(IsComplete, 40 * MINUTE);

    EXPECT_GT(bot.Seconds(), 20 * MINUTE);
    EXPECT_LE(bot.LongestWait(), 2 * MINUTE) << bot.PurchaseList();
    EXPECT_GT(Guides().guideIndex, ToInt(GuideStep::Clean_Toilet));
    EXPECT_TRUE(Game().Objects().zoneCounters[1].at(0)->HasOwnWorker());
    EXPECT_THAT(textFaults, IsEmpty());
}

// A player who takes his time, letting the restaurant run on before each errand, does not wait long after the
// opening for what comes next, though until then only one table's guests pay.
TEST_F(LongPlay, ASlowPlayerCanPayForTheSecondTableSoonAfterTheCounter) {
    constexpr float PAUSE_SECONDS = 20;
    game.Launch();
    bot.onErrand = [&](std::string_view) { game.RunFor(PAUSE_SECONDS); };
    const auto boughtAt = [&](std::string_view name) -> std::optional<float> {
        for (const Bot::Purchase& purchase : bot.Purchases())
            if (purchase.name == name) return purchase.seconds;
        return std::nullopt;
    };

    bot.PlayUntil([&] { return boughtAt("Table_2/Table_2Area").has_value(); }, 12 * MINUTE);

    ASSERT_TRUE(boughtAt("Counter/CounterNode/CreateArea"));
    EXPECT_LT(*boughtAt("Table_2/Table_2Area") - *boughtAt("Counter/CounterNode/CreateArea"), 4 * MINUTE);
}

// A new player who takes his time, and clears a table only when the hint asks for it, is never left for long in his
// first ten minutes with nothing on sale: the second table goes on sale with his first sale, not after the lesson of
// the meal and the clearing, and the first room with the second table. Nor does he wait long to buy: at twenty seconds
// before each errand, the lesson alone takes him three minutes, and it pays for the table.
TEST_F(LongPlay, ANewPlayerOnTheFirstStageSoonFindsSomethingOnSaleAfterEachPurchase) {
    constexpr float PAUSE_SECONDS = 20, MINUTES = 10;
    constexpr float LONGEST_BARE_SECONDS = 75, LONGEST_WAIT_SECONDS = 3.5f * MINUTE;
    game.Launch();
    bot.clearsTablesUnasked = false;
    bot.onErrand = [&](std::string_view) { game.RunFor(PAUSE_SECONDS); };
    double bareSince = 0, longestBare = 0, longestBareEnd = 0;
    int frame = 0;
    game.afterFrame = [&] {
        if (++frame % 10 != 0) return;
        const double now = game.Clock().SteadySeconds();
        if (std::ranges::any_of(FindObjectsOfType<PayArea>(),
                                [](const Ref<PayArea>& pad) { return Bot::IsOnSale(*pad); }))
            bareSince = now;
        else if (now - bareSince > longestBare)
            std::tie(longestBare, longestBareEnd) = std::pair(now - bareSince, now);
    };
    bareSince = game.Clock().SteadySeconds();

    bot.PlayUntil([&] { return bot.Seconds() >= MINUTES * MINUTE; }, (MINUTES + 1) * MINUTE);
    game.afterFrame = {};

    std::string bought;
    for (const Bot::Purchase& purchase : bot.Purchases())
        bought += Format(" {0}:{1:00} {2};", int(purchase.seconds) / 60, int(purchase.seconds) % 60, purchase.name);
    EXPECT_LE(longestBare, LONGEST_BARE_SECONDS) << "until " << longestBareEnd << " s;" << bought;
    EXPECT_LE(bot.LongestWait(), LONGEST_WAIT_SECONDS) << bought;
}

// Once the cashier sells on his own, a player who takes his time earns faster than he goes from pad to pad. Unless the
// flow puts enough on sale at once, his money runs away while he waits for the one pad that it offers. A pad that he
// is paying as the minute ends counts as if he had not begun: at its whole price, with what he has paid into it still
// his. Counted at what was left of it, one pad half paid at a single minute decided the whole average.
TEST_F(LongPlay, AfterTheCashierWhatIsOnSaleIsWorthTheMoneyOfASlowPlayer) {
    constexpr float PAUSE_SECONDS = 20, FIRST_MINUTE = 17, LAST_MINUTE = 26;
    // Money held and in piles for each unit of the price of all that is on sale, on average over those minutes.
    constexpr float MOST_MONEY_FOR_THE_PRICE = 2;
    game.PlayShippedStaff();
    game.Launch();
    bot.onErrand = [&](std::string_view) { game.RunFor(PAUSE_SECONDS); };
    std::vector<float> shares;
    std::string minutes;

    for (float minute = 1; minute <= LAST_MINUTE; ++minute) {
        bot.PlayUntil([&] { return bot.Seconds() >= minute * MINUTE; }, 2 * MINUTE);
        int onSale = 0, paidIn = 0;
        for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>()) {
            if (!Bot::IsOnSale(*pad)) continue;
            int price = 0;
            for (const CostItem& item : pad->FullCost())
                if (item.itemType == ItemType::Money) price += item.itemCount;
            onSale += price;
            paidIn += price - pad->RemainingMoneyCost();
        }
        if (minute < FIRST_MINUTE || onSale == 0) continue;
        const int wealth = bot.Wealth() + paidIn;
        shares.push_back(static_cast<float>(wealth) / static_cast<float>(onSale));
        minutes += Format(" {0}: {1} for {2};", minute, wealth, onSale);
    }

    ASSERT_FALSE(shares.empty());
    EXPECT_LT(std::accumulate(shares.begin(), shares.end(), 0.f) / static_cast<float>(shares.size()),
              MOST_MONEY_FOR_THE_PRICE)
        << minutes;
}

// A new player on a later stage who takes his time, and clears a table only when the hint asks for it, buys something
// every two minutes or so from its opening on. Until the second table its guests order one item each, and until the
// cashier he sells every item himself.
TEST_F(LongPlay, ANewPlayerOnALaterStageBuysSomethingEveryTwoMinutesOrSo) {
    constexpr int CAFE_LAVANDE = 4;
    constexpr float PAUSE_SECONDS = 20, LONGEST_WAIT_SECONDS = 2.5f * MINUTE, MINUTES = 20;
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(0).OnStage(CAFE_LAVANDE));
    bot.clearsTablesUnasked = false;
    bot.onErrand = [&](std::string_view) { game.RunFor(PAUSE_SECONDS); };

    bot.PlayUntil([&] { return bot.Seconds() >= MINUTES * MINUTE; }, (MINUTES + 1) * MINUTE);

    std::string bought;
    for (const Bot::Purchase& purchase : bot.Purchases())
        bought += Format(" {0}:{1:00} {2};", int(purchase.seconds) / 60, int(purchase.seconds) % 60, purchase.name);
    EXPECT_LE(bot.LongestWait(), LONGEST_WAIT_SECONDS) << bought;
    EXPECT_GE(bot.Purchases().size(), MINUTES / 2) << bought;
}

TEST_F(LongPlay, AQuitInTheMomentOfPayingLosesNoPurchase) {
    constexpr int RICHES = 1'000'000;
    game.Launch(saves::NewGame().WithMoney(RICHES));
    std::set<std::pair<std::string, int>> bought;

    for (size_t count = 0; !IsComplete();) {
        bot.PlayUntil([&] { return IsComplete() || bot.Purchases().size() > count; }, 2 * MINUTE);
        if (std::exchange(count, bot.Purchases().size()) == count) continue;
        const Bot::Purchase& last = bot.Purchases().back();
        if (!last.isPad) continue;
        ASSERT_TRUE(bought.emplace(last.name, last.price).second) << last.name << " was paid for twice";
        game.Relaunch();
    }
}

TEST_F(LongPlay, HalfAnHourOfServiceLosesNoFoodStrandsNobodyAndStopsGrowingThePools) {
    game.Launch(saves::AllBuilt().With([](InstanceSaveData& record) {
        record.playerMaxCountLevel = record.playerMoveSpeedLevel = 4;
        record.zoneWorkerCount = record.zoneWorkerMaxCountLevel = record.zoneWorkerMoveSpeedLevel = {4, 2};
    }));
    FoodLedger ledger;
    VisitClock visits;
    int frame = 0;
    game.afterFrame = [&] {
        ledger.Observe();
        if (++frame % 100 == 0) visits.Observe();
    };
    bot.buys = false;

    bot.PlayFor(20 * MINUTE);
    const int earlierInstances = PooledInstances();
    const FoodLedger earlier = ledger;
    bot.PlayFor(10 * MINUTE);

    EXPECT_THAT(ledger.faults, IsEmpty());
    for (const auto account : {&FoodLedger::food, &FoodLedger::packages, &FoodLedger::bags}) {
        const auto& [made, sold, packed, thrownAway, held] = ledger.*account;
        EXPECT_EQ(made, sold + packed + thrownAway + held);
        EXPECT_GT(sold, (earlier.*account).sold) << "a line has come to a halt";
    }
    constexpr int FOODS_IN_A_BAG = 2;
    // A package is made a moment after its food is packed.
    EXPECT_NEAR(ledger.food.packed,
                ledger.packages.made * PackageItem::PACKAGING_MAX_STEP + ledger.bags.made * FOODS_IN_A_BAG,
                PackageItem::PACKAGING_MAX_STEP);
    EXPECT_LT(visits.longest, 15 * MINUTE) << visits.slowest;
    EXPECT_LT(PooledInstances(), earlierInstances * 1.15f);
}

// Where everyone is, and the money, after two minutes of service.
std::vector<float> PlayAShift(uint64_t seed) {
    GameDriver game;
    game.seed = seed;
    game.frameSeconds = 1 / 20.f;
    game.Launch(saves::AllBuilt().WithWorkers(2));
    Bot(game).PlayFor(2 * MINUTE);

    std::vector<float> state{static_cast<float>(game.Money())};
    for (const Ref<NavMeshAgent>& walker : game.FindAll<NavMeshAgent>())
        state.insert(state.end(), {walker->transform->Position().x, walker->transform->Position().z});
    return state;
}

TEST(Replay, TheSameSeedAndInputGiveTheSameGame) {
    const std::vector<float> first = PlayAShift(1);
    EXPECT_EQ(PlayAShift(1), first);
    EXPECT_NE(PlayAShift(2), first);
}

}  // namespace
