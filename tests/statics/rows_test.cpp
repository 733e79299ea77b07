/*
 * Feeds small JSON tables to the static data store and checks what row types, stations, stages and
 * staff make of them. A test parses its rows first and only then queries a row type's static
 * accessors or calls Init on an object that looks its values up by key. Many rows leave columns
 * out on purpose, because the fallback for a missing value is under test. Problems in the data
 * show up as log errors, which TakeErrors counts and clears.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "framework/gameplay/level_table_helper.h"
#include "statics/ads/interstitial_tables.h"
#include "statics/events/challenge_tables.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/events/roulette_tables.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/locale.h"
#include "statics/progression/player_total_upgrade_data.h"
#include "statics/progression/quest_tables.h"
#include "statics/progression/star_level_tables.h"
#include "statics/shop/skin.h"
#include "statics/shop/time_reward_tables.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"
#include "statics/tuning/character_tuning.h"
#include "statics/tuning/stage_data_prev.h"
#include "statics/tuning/station_tuning.h"
#include "support/engine/engine_test.h"

namespace {

using namespace Statics;
using testing::ElementsAre;

class Rows : public EngineTest {
protected:
    // The header declares the id and key columns that the store indexes by. The argument holds
    // bare objects separated by commas, without enclosing brackets; rows that omit id still reach
    // the row type.
    template <class Row>
    static void Given(const std::string& rows) {
        DataBase::Parse<Row>(R"([{"id":"int","key":"string"},)" + rows + "]");
    }

    // 0 stands for none.
    static int IdOf(const Data* row) { return row ? row->id : 0; }

    template <class Row>
    static std::vector<int> IdsOf(const std::vector<const Row*>& rows) {
        std::vector<int> ids;
        for (const Row* row : rows) ids.push_back(row->id);
        return ids;
    }
};

class StageObjects : public Rows {
protected:
    // The first read of a cost list settles which balance holds for the run, so the fixture only
    // sets the switch and parses. A test can still change the switch before it reads.
    StageObjects() {
        DataBase::AddRemoteConfig("AB_BALANCE", "1");
        Given<StageObjectData>(R"({"key":"A", "cost_group_id":1, "cost_group_2_id":1, "ability_group_level0_id":2,
                                   "ability_group_level1_id":1}, {"key":"Stage_1_Zerazo_Price", "cost_group_id":2})");
        // Object A uses group 1, whose levels 0, 5 and 6 become grades 0, 1 and 2 whatever the
        // order of the rows. Type 9 yields no cost item, so grade 2 exists with an empty cost.
        Given<StageObjectCostData>(
            R"({"group_id":1,"level":5,"type_1":2,"value_1":3}, {"group_id":1,"type_1":1,"value_1":40},
            {"group_id":1,"level":6,"type_1":9,"value_1":1}, {"group_id":2,"type_1":3,"value_1":7})");
        Given<StageObjectCostData2>(R"({"group_id":1,"type_1":1,"value_1":30})");
        // For object A, group 2 feeds grade 0 and group 1 feeds grade 1. In a row, type picks the
        // position in the resulting list, and type_1 to type_3 say which list a value belongs to.
        // The first row names 10 twice; its first value, 2.5, counts.
        Given<StageObjectAbilityData>(R"({"group_id":1,"type":2,"type_1":10,"value_1":2.5,"type_2":10,"value_2":9},
            {"group_id":1,"type_1":10,"value_1":3}, {"group_id":1,"type":1,"type_3":30,"value_3":8},
            {"group_id":2,"value_1":4.9}, {"group_id":2,"type":1,"value_1":7})");
    }
};

TEST_F(StageObjects, AStationTakesItsPricesAndCarriesAbilitiesForward) {
    CoffeeMachineData machine;
    machine.upgradableObjectDataKey = "A";
    // Init cuts these five entries to the three grades that have costs. Grade 2 keeps its 6, since
    // no ability group covers it.
    machine.delayLevel.assign(5, {{6}});

    machine.Init();

    EXPECT_THAT(machine.levelCost,
                ElementsAre(CostData{{{ItemType::Money, 40}}}, CostData{{{ItemType::Jewel, 3}}}, CostData{}));
    // Grade 1 takes 3 for position 0 and 2.5 for position 2 from the entries of type 10. Nothing
    // fills position 1, so the 3 is carried there. Grade 0 has no such entries and reads zeros.
    EXPECT_THAT(machine.delayLevel,
                ElementsAre(TypeValueFloat{{0, 0}}, TypeValueFloat{{3, 3, 2.5}}, TypeValueFloat{{6}}));
    EXPECT_THAT(machine.maxValueLevel[1].value, ElementsAre(0, 8, 8));
    EXPECT_EQ(log.TakeErrors("스태틱 데이터 파싱에 실패했습니다."), 2) << "grade 2 has no rows";

    using namespace Common::Helper;
    // Both indexes are clamped: level 99 becomes the last grade and type -3 becomes position 0,
    // which holds 6.
    EXPECT_EQ(TryGetLevelTypeValue(machine.delayLevel, 99, -3), 6);
    EXPECT_FALSE(TryGetLevelTypeValue(machine.maxValueLevel, 2, 0));
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(TryGetPositiveLevelTypeValue(machine.delayLevel, 0, 0, "Delay"));
    EXPECT_EQ(log.TakeErrors("Delay"), 1);
}

TEST_F(StageObjects, WhatTheTablesLackStaysAsItWasAndIsReportedOnce) {
    WorkerData workers;
    workers.capacityDataKey = "A";
    workers.Init();
    EXPECT_THAT(workers.maxCount, ElementsAre(4, 7));
    EXPECT_EQ(workers.moveSpeed, WorkerData().moveSpeed);
    EXPECT_EQ(log.TakeErrors("[WorkerData] Worker MoveSpeed"), 1);

    PlayerUpgradeData prices;
    prices.speedDataKey = "Misspelt";
    prices.playerSpeedCostDatas.resize(2);
    prices.Init();
    // The second Init shows that looking up the same missing key again adds no further log entry.
    prices.Init();
    EXPECT_EQ(prices.playerSpeedCostDatas.size(), 2u);
    EXPECT_EQ(log.TakeErrors("key: Misspelt"), 1);
    EXPECT_EQ(log.TakeErrors("CostDataList"), 1);
}

TEST_F(StageObjects, AStageAssetReplacesOnlyThePricesThatHaveAKey) {
    StageDataPrev stage;
    stage.coffeeDataKey = "A";
    stage.coffeePrice = stage.driveCarCoffeePrice = {{ItemType::Money, 9}};
    stage.Init();
    EXPECT_EQ(stage.GetCoffeeCostItem().itemCount, 40);
    EXPECT_EQ(stage.GetPackageCostItem().itemCount, 9);
}

TEST_F(StageObjects, TheSecondBalanceIsChosenOnceARun) {
    DataBase::AddRemoteConfig("AB_BALANCE", "2");
    const StageObjectData& object = *DataBase::Get<StageObjectData>("A");
    EXPECT_EQ(object.CostDataList().front()->value_1, 30);
    DataBase::AddRemoteConfig("AB_BALANCE", "1");
    EXPECT_EQ(object.CostDataList().front()->value_1, 30);
    // The ability lists follow the balance too: under the first one, level 0 of this object has
    // the two rows of group 2.
    EXPECT_TRUE(object.AbilityDataList()[0].empty());
}

TEST_F(StageObjects, AZoneWithoutAKeyTakesTheLastOneAndAnEmptyKeyTheFallback) {
    // An ampersand separates the keys of the zones. "A&" gives zone 1 the key A and zone 2 an
    // empty one, while plain "A" has no second part, so zone 2 reuses A.
    Given<StageData>(R"({"id":1, "money_unit":5, "zone_item_price_data_key":"A&", "zone_package_price_data_key":"A",
                         "offline_reward_plus_key":"A"})");
    StageData& stage = *DataBase::Get<StageData>(1);

    stage.Init();

    EXPECT_EQ(stage.money_unit, 1);
    EXPECT_EQ(stage.GetCoffeeCostItem(0, Zone::Zone_1).itemCount, 40);
    EXPECT_EQ(stage.GetPackageCostItem(0, Zone::Zone_2).itemCount, 40);
    // The empty key leads to Stage_1_Zerazo_Price. Its type 3 is reported as Ticket, and the 7 is
    // then charged as Money.
    EXPECT_EQ(stage.GetCoffeeCostItem(0, Zone::Zone_2), (CostItem{ItemType::Money, 7}));
    EXPECT_EQ(log.TakeErrors("type: Ticket"), 1);
}

TEST_F(Rows, PlayerUpgradesFallBackToTheirDefaults) {
    using Main = PlayerTotalUpgradeData;
    using Event = PlayerTotalEventUpgradeData;
    // Levels count from 0, so three rows allow two upgrades. The second row has no capacity, so
    // level 1 reads the default 3.
    Given<Main>(R"({"capacity":4}, {"speed_cost":5,"speed_cost_type":2}, {"capacity":9,"speed_cost_type":2})");

    EXPECT_EQ(Main::GetMaxUpgradeCount(), 2);
    EXPECT_EQ(Main::GetPlayerUpgradeCapacity(0), 4);
    EXPECT_EQ(Main::GetPlayerUpgradeCapacity(1), 3);
    EXPECT_EQ(Main::GetPlayerUpgradeSpeedCostType(1), 2);
    // The last row has a cost type but no cost. Both then fall back together, giving 600 of type 1
    // and ignoring the row's type 2.
    EXPECT_EQ(Main::GetPlayerUpgradeSpeedCost(2), 600);
    EXPECT_EQ(Main::GetPlayerUpgradeSpeedCostType(2), 1);
    EXPECT_EQ(Main::GetPlayerUpgradeCapacity(21), 0);
    EXPECT_EQ(Event::GetMaxUpgradeCount(), 5);
    EXPECT_EQ(Event::GetPlayerUpgradeSpeed(3), 4.5f);
    EXPECT_EQ(Event::GetPlayerUpgradePriceCost(5), 1400);
}

TEST_F(Rows, TheFirstLevelThatUnlocksANewStageCounts) {
    // Two rows carry reward type 6, yet they make one entry, under key 2: the thousands of 3005
    // less one.
    Given<StarLevelData>(
        R"({"id":1001}, {"id":3005,"level":5,"reward_type_3":6}, {"id":3007,"level":7,"reward_type_1":6})");
    EXPECT_EQ(StarLevelData::NewStageRewardLevel().Count(), 1);
    EXPECT_EQ(StarLevelData::NewStageRewardLevel().At(2), 6);
}

TEST_F(Rows, AdIntervalsFollowTheDaysCountAndTheLastDayHolds) {
    using Table = InterstitialDynamicInterval;
    EXPECT_EQ(Table::GetInterval(1, false), 30);
    EXPECT_EQ(log.TakeErrors("not found list"), 1);
    // Day 7 has no rows and uses those of day 2, the last one listed. Sorted by order, 60 serves
    // two calls and 45 the third, then 45 holds once the counts are used up.
    Given<Table>(R"({"day":2,"order":2,"count":1,"interval":45}, {"day":2,"order":1,"count":2,"interval":60})");

    for (float expected : {60, 60, 45, 45}) EXPECT_EQ(Table::GetInterval(7, true), expected);

    runtime->Quit();
    Restart();
    // The count outlives a restart and is kept under the day asked for, 7, not under day 2, whose
    // rows supplied the intervals.
    EXPECT_EQ(Table::GetLastCount(7), 4);
    EXPECT_EQ(Table::GetLastCount(2), 0);
}

TEST_F(Rows, TimedRewardsAreClampedIntoTheirGrid) {
    Given<TimeRewardAmountByStage>(
        R"({"order":1,"stage":1,"rewardamount":11}, {"order":3,"stage":2,"rewardtype":1,"rewardamount":32})");
    // Columns are order, stage, amount and logged errors. Order 5 and stage 9 are clamped to 3 and
    // 2, which gives 32 and two errors. Order 3, stage 1 is a gap inside the grid and reads 0
    // silently, while order 2 has no row at all and is logged once.
    const int cases[][4] = {{3, 2, 32, 0}, {5, 9, 32, 2}, {0, 0, 11, 2}, {3, 1, 0, 0}, {2, 1, 0, 1}};
    for (const auto& [order, stage, amount, errors] : cases) {
        EXPECT_EQ(TimeRewardAmountByStage::GetRewardAmount(order, stage), amount) << order << ' ' << stage;
        EXPECT_EQ(log.TakeErrors(), errors) << order << ' ' << stage;
    }
}

TEST_F(Rows, GaugeStepsAreFoundByScore) {
    using Gauge = SalesChallengeGaugeRewardData;
    Given<Gauge>(R"({"id":1,"order":1,"score":100}, {"id":2,"order":2,"score":200}, {"id":3,"order":3,"score":200},
                    {"id":4,"order":4,"score":300})");
    // Columns are score, previous id and next id. A step is previous once the score reaches it,
    // and next only while it lies above. At 200 two rows tie: the first, 2, is previous, and next
    // skips both to reach 4.
    const int cases[][3] = {{50, 0, 1}, {150, 1, 2}, {200, 2, 4}, {300, 4, 0}};
    for (const auto& [score, previous, next] : cases) {
        EXPECT_EQ(IdOf(Gauge::GetPrevScoreData(0, score)), previous) << score;
        EXPECT_EQ(IdOf(Gauge::GetNextScoreData(0, score)), next) << score;
    }
    EXPECT_EQ(Gauge::GetPrevData(0, 1), nullptr);
    EXPECT_EQ(Gauge::GetLastData(9), nullptr);
}

TEST_F(Rows, LowerRanksAreSpreadOverTheRemainingRewards) {
    for (int order = 1; order <= 6; ++order)
        Given<SalesChallengeRankRewardData>(Format(R"({{"id":{0},"order":{0}}})", order));
    DataBase::AddRemoteConfig("AB_SC_R_TH", "4");
    // Columns are rank, total and expected id. With the threshold at 4, ranks 3 and 4 get the
    // reward of their own number. Lower ranks share rewards 5 and 6: of 20, rank 7 gets 5 and rank
    // 14 gets 6.
    const int cases[][3] = {{0, 20, 0}, {3, 20, 3}, {4, 20, 4}, {7, 20, 5}, {14, 20, 6}, {20, 20, 6}, {4, 0, 0}};
    for (const auto& [rank, total, id] : cases)
        EXPECT_EQ(IdOf(SalesChallengeRankRewardData::GetData(0, rank, total)), id) << rank;
}

TEST_F(Rows, ChallengeRewardsAreFiledByChallengeUnlessEmpty) {
    Given<ChallengeRewardData>(R"({"id":2001,"reward_type":2,"reward_value":5}, {"id":3001,"reward_type":1})");
    EXPECT_THAT(ChallengeRewardData::Reward().Keys(), ElementsAre(2));
    EXPECT_EQ(ChallengeRewardData::Reward().At(2).At(EChallengeRewardType::Gem), 5);
}

TEST_F(Rows, QuestsComeInOrderAndUnknownNumbersReadAsUnknown) {
    Given<QuestCondition>(R"({"id":999,"name_key":"ODD"})");
    // Condition 999 has a row that names it. 1100 has none, so its name reads Unknown, though it
    // still counts as stackable.
    Given<QuestForEventStage>(
        R"({"id":1,"order":3,"condition":1100}, {"id":2,"order":1,"condition":999}, {"id":3,"order":2})");
    Given<RollingQuestData>(R"({"id":1,"quest_type":2,"tier":3}, {"id":2,"quest_type":2})");

    const auto& quests = *QuestForEventStage::GetQuest(0);
    ASSERT_THAT(IdsOf(quests), ElementsAre(2, 3, 1));
    EXPECT_FALSE(quests[0]->IsStackableCondition());
    EXPECT_EQ(quests[0]->QuestNameKey(), "ODD");
    EXPECT_TRUE(quests[2]->IsStackableCondition());
    EXPECT_EQ(quests[2]->QuestNameKey(), "Unknown");
    EXPECT_THAT(RollingQuestData::DataByKey().Keys(), ElementsAre("STREAMERTier3", "STREAMER0"));
}

TEST_F(Rows, StaffGainWhatTheStepsBelowTheirLevelAdd) {
    Given<StaffData>(R"({"id":1,"grade_type":2,"capacity":3})");
    Given<StaffUpgradeData>(R"({"grade_type":2,"needExp":2,"increaseCapacityAmount":1}, {"grade_type":5},
                               {"grade_type":2,"needExp":4,"increaseCapacityAmount":10})");
    StaffInst& collected = *StaffData::Insts().At(1);
    // At level 1 only the first grade 2 step lies below, so capacity is 3 + 1 = 4; the experience
    // needed is the second step's, 4.
    collected.Load(1, 0, true, -7, -2);
    EXPECT_EQ(collected.Capacity(), 4);
    EXPECT_EQ(collected.NeedExp(), 4);
    EXPECT_EQ(StaffUpgradeData::staffUpgradeData().Count(), 1);

    Given<StaffRoomData>(R"({"id":1,"stage":1,"index":2,"unlock_cost_type":7},
                            {"id":2,"stage":1,"index":1,"unlock_cost_type":7,"grade_type":1,"income":5,"max_level":9})");
    Given<StaffRoomUpgradeData>(R"({"grade_type":1,"income":1}, {"grade_type":1,"income":10,"cost_value_2":8})");
    // Stages count from 1 in the rows and from 0 in the calls. Both lookups settle on row 2,
    // although its index is the lower one.
    StaffRoomInst& manager = *StaffRoomData::GetLastStageStaff(0);
    EXPECT_EQ(&manager, StaffRoomData::GetStageInAppStaff(0).get());
    EXPECT_EQ(StaffRoomData::GetLastStageStaff(1), nullptr);
    manager.LevelUp(1);
    EXPECT_EQ(StaffRoomUpgradeData::GetLevelIncomeData(manager), 6);
    EXPECT_THAT(StaffRoomUpgradeData::GetUpgradeCost(manager)->value, ElementsAre(0, 8));
    manager.SetLevel(50);
    EXPECT_EQ(StaffRoomUpgradeData::GetLevelIncomeData(manager), 16) << "a level beyond the steps adds them all";
    EXPECT_FALSE(StaffRoomUpgradeData::GetUpgradeCost(manager));
}

TEST_F(Rows, RewardSkinsAreNotListedByStageAndAnAbilityMayNotRepeat) {
    Given<Skin>(R"({"id":1,"battle_path":true}, {"id":2,"ability_type_02":3,"ability_value_02":1.5})");
    EXPECT_THAT(IdsOf(Skin::ByStage().At(0)), ElementsAre(2));
    EXPECT_FALSE(Skin::Data().front()->HasAbility());
    EXPECT_EQ(Skin::Data().back()->abilityData.At(ESkinAbilityType::SinglePriceUp), 1.5f);
    EXPECT_ANY_THROW(Given<Skin>(R"({"id":3,"ability_type_01":1,"ability_type_03":1})"));
}

TEST_F(Rows, WheelSlotsComeInOrderWithTheFirstReplacementAside) {
    // A missing order is 0 and comes first, giving 3, 5, 1. Order -1 marks a replacement, and of
    // rows 2 and 4 the earlier one stays. Reward type 7 is logged, but row 5 keeps its slot.
    Given<RouletteRewardData>(R"({"id":1,"order":2}, {"id":2,"order":-1}, {"id":3}, {"id":4,"order":-1},
                                 {"id":5,"order":1,"reward_type":7})");
    EXPECT_EQ(log.TakeErrors("ID(5) | reward_type(7)"), 1);
    EXPECT_THAT(IdsOf(RouletteRewardData::GetDatas(0)), ElementsAre(3, 5, 1));
    EXPECT_EQ(IdOf(RouletteRewardData::GetReplaceDatas(0)), 2);
    EXPECT_ANY_THROW(Given<RouletteRewardData>(R"({"id":6,"order":2})"));
    EXPECT_TRUE(RouletteData::GetDatas(4).empty());
    EXPECT_EQ(log.TakeErrors("[RouletteData - GetDatas] 4에 해당하는 RouletteData가 없습니다."), 1);
}

TEST_F(Rows, DeliveryRewardsShowTheirAmountWithItsUnit) {
    Given<DeliveryRewardData>(
        R"({"id":1,"reward_type":101,"reward_value":30}, {"id":2,"reward_type":1001,"reward_value":7},
                                 {"id":3,"reward_type":2,"reward_value":1500}, {"id":4,"reward_type":8,"reward_value":1})");
    DataBase::Parse<Locale>(R"([{"key":"string","en":"string","ko":"string"},
                                {"key":"TIME_MIN","en":"MIN","ko":"분"}, {"key":"TIME_DAY","en":"DAY","ko":"일"}])");
    // Asks for the texts anew at each call, so the second check shows that a language change
    // reaches rows already parsed.
    const auto texts = [] {
        std::vector<std::string> texts;
        for (const IRewardItem* step : DataBase::GetValues<DeliveryRewardData>()) texts.push_back(step->GetText());
        return texts;
    };
    EXPECT_THAT(texts(), ElementsAre("30<size=70%>MIN</size>", "7<size=70%>DAY</size>", "1.5K", ""));
    App::SetLanguage(SystemLanguage::Korean);
    EXPECT_THAT(texts(), ElementsAre("30<size=70%>분</size>", "7<size=70%>일</size>", "1.5K", ""));
}

}  // namespace
