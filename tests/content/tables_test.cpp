// A wrong table mostly fails in silence, so the shipped ones are held against what the code assumes of them.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "content/content.h"
#include "content/world/tuning.h"
#include "engine/io/json.h"
#include "features/events/reward_helper.h"
#include "features/shop/skin/skin_room_view.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "framework/gameplay/stage_item_helper.h"
#include "framework/text/json_record.h"
#include "services/ads/intervals/interval_schedule.h"
#include "statics/ads/interstitial_tables.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/events/roulette_tables.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/locale.h"
#include "statics/progression/battle_path_data.h"
#include "statics/progression/player_total_upgrade_data.h"
#include "statics/progression/quest_tables.h"
#include "statics/progression/star_level_tables.h"
#include "statics/remote_config/remote_config.h"
#include "statics/remote_config/remote_config_helper.h"
#include "statics/shop/rolling_offer_data.h"
#include "statics/shop/skin.h"
#include "statics/shop/time_reward_tables.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/staff_skin_id.h"
#include "statics/store/data_base.h"
#include "statics/store/loader.h"
#include "statics/store/unique_validator.h"
#include "support/engine/engine_test.h"

namespace {

using namespace Statics;
using DataBase::GetValues;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;

// Main stages have the ids 0 to 9, and the event stage, 1000, is not counted here. Some tables
// name the same stages 1 to 10 instead, so the loops below run from 0 up to but not including this
// number or from 1 up to and including it, depending on the table they read.
constexpr int MAIN_STAGE_COUNT = 10;

// Compares by position, so the numbers must be in order as well as without gap or repeat: from 1,
// {1, 2, 3} passes, while {1, 3} fails at index 1, where 2 is due. An empty list fails too, so
// that a lookup or filter that finds nothing cannot pass as correct.
testing::AssertionResult CountsFrom(int first, const std::vector<int>& numbers) {
    for (int i = 0; i < std::ssize(numbers); ++i)
        if (numbers[i] != first + i) return testing::AssertionFailure() << testing::PrintToString(numbers);
    return numbers.empty() ? testing::AssertionFailure() << "no rows" : testing::AssertionSuccess();
}

// Asks only whether the key has a row in Locale, not whether that row has words in each language.
bool IsText(std::string_view key) { return DataBase::ContainsKey<Locale>(key); }

// A shipped table as its text holds it. A cell that is left out reads as 0.
struct TableText {
    // The first element of a table's array is not a row: it maps each column's name to the name of
    // its type.
    Json header;
    std::vector<Json> rows;

    // Looks up the table's version in the manifest and parses the text of that version, without
    // going through the row classes. Blank and repeated rows are therefore still here, though a
    // store that files rows by key could not show them.
    static TableText Of(std::string_view name) {
        const Json manifest = ParseJson(Helper::StaticVersions()).value();
        const Json table = ParseJson(Helper::LoadData(name, JsonGet<int>(manifest, name)).value()).value();
        return {table.at(0), std::vector<Json>(table.begin() + 1, table.end())};
    }

    static int Cell(const Json& row, const std::string& column) { return JsonGet<int>(row, column); }

    std::vector<int> Column(const std::string& column) const {
        std::vector<int> cells;
        for (const Json& row : rows) cells.push_back(Cell(row, column));
        return cells;
    }

    // The rows by the value of a column, in table order.
    std::map<int, std::vector<const Json*>> GroupedBy(const std::string& column) const {
        // The pointers lead into this object's rows, so the TableText must outlive the groups;
        // callers keep it in a named variable for that reason. The map sorts its keys, so walking
        // the groups visits the column's values in rising order, whatever the order of the rows.
        std::map<int, std::vector<const Json*>> groups;
        for (const Json& row : rows) groups[Cell(row, column)].push_back(&row);
        return groups;
    }

    // A reader that files rows by these columns keeps only one of those that share their values.
    testing::AssertionResult Distinct(std::initializer_list<std::string> columns) const {
        // The cells are compared as one combined value: with two columns, (1, 2) and (2, 1)
        // differ, and only a second (1, 2) is a repeat. Two rows that both leave out a column
        // agree on it, as both read 0.
        std::set<std::vector<int>> seen;
        for (const Json& row : rows) {
            std::vector<int> values;
            for (const std::string& column : columns) values.push_back(Cell(row, column));
            if (!seen.insert(values).second) return testing::AssertionFailure() << "repeated " << row.dump();
        }
        return testing::AssertionSuccess();
    }
};

// Does for one group from GroupedBy what Column does for the whole table, keeping the table order
// within the group.
std::vector<int> CellsOf(const std::vector<const Json*>& rows, const std::string& column) {
    std::vector<int> cells;
    for (const Json* row : rows) cells.push_back(TableText::Cell(*row, column));
    return cells;
}

// A repeat that a row class refuses, or a row that is missing, logs an error and so fails these tests.
class ShippedTables : public EngineTest {
protected:
    // Init hands over the parser that Load then needs to turn the texts into rows, so the order of
    // these calls matters. GoogleTest builds a new fixture for each test, so the tables are loaded
    // again before each one.
    ShippedTables() {
        RegisterContent();
        Helper::Init(std::make_unique<Parser>());
        Helper::Load();
    }
};

TEST_F(ShippedTables, AllShipWithColumnsThatTheirRowClassesKnow) {
    const JsonRecord manifest = JsonRecord::Parse(Helper::StaticVersions()).value();
    // The loop below finds each route in the manifest; the equal counts add the other direction,
    // so a table that ships without a route is noticed too.
    EXPECT_EQ(manifest.Members().size(), Parser::Routes().size());
    for (const Parser::Route& table : Parser::Routes()) {
        SCOPED_TRACE(table.name);
        const std::string text =
            Helper::LoadData(table.name, JsonReading::AsInt(manifest.Find(table.name).value())).value();
        // Checked on the raw text, where a repeated row can still be seen.
        EXPECT_EQ(UniqueValidator::HasDuplicates(table.name, text), std::nullopt);

        JsonRecordReader reader(text);
        // Only the header record is read. This has to be an ASSERT, because the loop below
        // dereferences that record.
        ASSERT_TRUE(reader.BeginArray() && reader.Next());
        // In the header a member's name is the column and its value is the type, written as a
        // word.
        for (const auto& [column, type] : reader.Record()->Members()) {
            const Field* field = table.columns().Find(column);
            ASSERT_TRUE(field) << column;
            // Whatever is not exactly one of the three words counts as text. A header that says
            // "Int" thus expects a text field and fails against an int field, rather than being
            // passed over.
            const FieldKind kind = type == "int"     ? FieldKind::Int
                                   : type == "float" ? FieldKind::Float
                                   : type == "bool"  ? FieldKind::Bool
                                                     : FieldKind::Text;
            EXPECT_EQ(field->kind, kind) << column;
        }
    }
}

TEST_F(ShippedTables, EveryStageHasItsWalletFoodsAndPrices) {
    std::vector<int> ids, wallets;
    for (StageData* stage : GetValues<StageData>()) {
        SCOPED_TRACE(stage->stage_name);
        ids.push_back(stage->stage_id);
        wallets.push_back(stage->money_index);
        EXPECT_EQ(stage->event_stage, stage->stage_id == 1000);
        EXPECT_THAT(stage->camera_angle, testing::AnyOf(45, 135));
        EXPECT_TRUE(IsText(Format("Cafe_Name{0}", stage->stage_id)));
        EXPECT_NE(Common::Helper::GetStagePackageType(stage->stage_id), ItemType::Total);

        // Collects the stage's items so far, to show that no two used slots of a stage give the
        // same item.
        std::set<ItemType> items;
        for (int slot = 0; Statics::EFoodType food : stage->FoodType()) {
            // The event stage uses its first three slots, 0, 1 and 2. A main stage uses the first
            // slot of each three: 0, 3, 6 and so on.
            const bool isUsed = stage->event_stage ? slot < 3 : slot % 3 == 0;
            // Raised before the checks, so a failure message counts slots from 1: slot 0 is
            // reported as "slot 1".
            ++slot;
            const ItemType item = Common::Helper::GetStageItemType(stage->stage_id, food);
            // Total stands for no item and is not inserted, as the && stops before it. A used slot
            // must give an item that is new to this stage. An unused slot may give Total or an
            // item that an earlier slot has already given, but not a new one.
            EXPECT_EQ(item != ItemType::Total && items.insert(item).second, isUsed) << "slot " << slot;
            EXPECT_THAT(item, testing::Not(testing::AnyOf(ItemType::Chicken, ItemType::Shake)));
            if (food == Statics::EFoodType::Zerazo) EXPECT_THAT(stage->stage_id, testing::Not(testing::AnyOf(2, 6, 8)));
        }

        // Called before the cost items are read below. It is also why this loop takes the stages
        // as non-const pointers.
        stage->Init();
        for (Zone zone : {Zone::Zone_1, Zone::Zone_2})
            EXPECT_GT(stage->GetPackageCostItem(0, zone).itemCount, stage->GetCoffeeCostItem(0, zone).itemCount);
    }
    // ElementsAre fixes the order as well as the content, so the ids must come out rising with the
    // event stage last.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1000));
    // The wallet number is not the stage id: stage 3 pays into wallet 1 and stage 6 into wallet 2.
    // No number appears twice, so no two stages share a wallet.
    EXPECT_THAT(wallets, ElementsAre(0, 3, 4, 1, 5, 6, 2, 7, 8, 9, 1000));
    for (const char* fallback : {"Stage_1_Zerazo_Price", "Stage_1_Expand_Zerazo_Price", "Stage_1_OfflinePlus"})
        EXPECT_TRUE(DataBase::ContainsKey<StageObjectData>(fallback));
}

class ShippedBalance : public ShippedTables, public testing::WithParamInterface<const char*> {
protected:
    // The base constructor has loaded the tables by now, so the parameter replaces the shipped
    // value of the switch. Set any earlier, it would be overwritten by the load. The test body
    // then reads its balance under this value.
    ShippedBalance() { DataBase::Get<RemoteConfig>("AB_BALANCE")->value = GetParam(); }

    // Each grade above the first offers three types, and every one of them is better than any of the grade before.
    static void ExpectImproves(const StationData& station, const std::vector<TypeValueFloat>& grades, bool isDelay) {
        SCOPED_TRACE(station.name);
        // One cost entry belongs to each grade, the first included. An ASSERT in this helper ends
        // only the helper, so the calling test goes on to its next station.
        ASSERT_EQ(station.levelCost.size(), grades.size());
        // The first grade is held to a floor only: 0.2 for a delay, 0 for other values. It needs
        // at least one value but, unlike later grades, not three.
        EXPECT_GE(grades[0].value.at(0), isDelay ? 0.2f : 0);
        for (size_t grade = 1; grade < grades.size(); ++grade) {
            ASSERT_EQ(grades[grade].value.size(), 3u);
            // Each value is compared with each value of the grade before, not just with its
            // neighbour. For delays, after {0.9, 0.8, 0.7} the next grade must lie wholly below
            // 0.7; a 0.75 would fail against the 0.7 though it beats the other two.
            for (float before : grades[grade - 1].value)
                for (float now : grades[grade].value)
                    EXPECT_TRUE(now > 0 && (isDelay ? now < before : now > before)) << grade;
        }
    }
};

// Runs each TEST_P below twice, once with AB_BALANCE at "1" and once at "2", so both balances must
// satisfy the same rules.
INSTANTIATE_TEST_SUITE_P(Both, ShippedBalance, testing::Values("1", "2"));

TEST_P(ShippedBalance, EveryPriceIsMoneyAboveZero) {
    // These rows are indexed by key and not by id, so GetValues has to be told which index to
    // walk.
    for (const StageObjectData* object : GetValues<StageObjectData>(TYPE_BY::KEY))
        for (int level = 0; const IStageObjectCostData* price : object->CostDataList())
            EXPECT_TRUE(price->level == level++ && price->type_1 == ToInt(ECurrencyType::Money) && price->value_1 > 0 &&
                        price->value_1 < 1'000'000)
                << object->key;
}

TEST_P(ShippedBalance, EveryZoneHasStationsThatImproveAndUpgradesWithPrices) {
    for (const StageData* stage : GetValues<StageData>()) {
        // Built without a zone, for what belongs to the stage as a whole: the opening builds and
        // the player's upgrades.
        const Tuning first(stage->stage_id);
        // Adds up the first price of the four objects named below. The sum must be 180 on each
        // stage, so raising one of these prices means lowering another by as much.
        int opening = 0;
        for (const char* name : {"Door", "Table_1", "CoffeeMachine_1", "Counter"})
            opening += first.BuildCost(name).at(0).itemCount;
        EXPECT_EQ(opening, 180) << stage->stage_name;
        // The value a player starts with has no price, so there is one value more than there are
        // prices: five speeds go with four prices. The same holds for capacity and price below,
        // and for the workers' speed in each zone.
        EXPECT_EQ(first.Player()->moveSpeed.size(), first.PlayerUpgrades()->playerSpeedCostDatas.size() + 1);
        EXPECT_EQ(first.Player()->maxCount.size(), first.PlayerUpgrades()->playerCapacityCostDatas.size() + 1);
        EXPECT_EQ(first.Player()->priceUp.size(), first.PlayerUpgrades()->playerPriceCostDatas.size() + 1);

        // The event stage has only the first zone; asking for the second would look for objects
        // that its tables need not have.
        for (int zone = 0; zone < (stage->event_stage ? 1 : ZONE_COUNT); ++zone) {
            const Tuning tuning(stage->stage_id, Zone(zone));
            const auto machine = tuning.Machine(3);
            const auto packer = tuning.PackageTable();
            ExpectImproves(*machine, machine->delayLevel, true);
            ExpectImproves(*machine, machine->maxValueLevel, false);
            ExpectImproves(*packer, packer->delayLevel, true);
            ExpectImproves(*packer, packer->maxItemValueLevel, false);
            // The counter's value is a selling time, so lower is better and it is checked as a
            // delay. The drive-thru's is a price, which has to rise.
            ExpectImproves(*tuning.Counter(), tuning.Counter()->workerSellTimerLevel, true);
            ExpectImproves(*tuning.DriveThru(), tuning.DriveThru()->sellPriceLevel, false);
            EXPECT_THAT(StageObjectKey(tuning.Key("Table_8")).Row()->AbilityDataList(),
                        Each(testing::Not(testing::IsEmpty())));
            EXPECT_THAT(tuning.Workers()->maxCount, Each(Gt(0)));
            EXPECT_EQ(tuning.Workers()->moveSpeed.size(), tuning.WorkerUpgrades()->workerSpeedCostDatas.size() + 1);
            EXPECT_GE(tuning.WorkerUpgrades()->workerEmployCostDatas.size(), 3u);
        }
    }
}

TEST_F(ShippedTables, StarLevelsRiseOneAtATimeAndUnlockInOrder) {
    using Unlock = EStarLevelRewardType;
    // Ends up as the most experience that one award can give. Only expRv has to be compared, since
    // it is checked to be no smaller than exp.
    int largestAward = 0;
    // Starts at 1, so the kind numbered 0 needs no row.
    for (int kind = 1; kind < ToInt(EStarLevelFacilityType::Total); ++kind) {
        const auto [exp, expRv] = StarExpData::Data().At(EStarLevelFacilityType(kind));
        EXPECT_TRUE(exp > 0 && expRv >= exp);
        largestAward = std::max(largestAward, expRv);
    }

    // Counts the rows reached through all stages, for the comparison with the size of the table at
    // the end.
    int rows = 0;
    for (const StageData* stage : GetValues<StageData>()) {
        SCOPED_TRACE(stage->stage_name);
        // Each stage owns a block of ids: stage 0 starts at IDS_PER_STAGE, stage 1 at twice that,
        // and the event stage at 1001 times that.
        const int firstId = StarLevelData::IDS_PER_STAGE * (stage->stage_id + 1);
        std::vector<Unlock> unlocks;
        std::vector<int> districts;
        // Stops at the first id without a row. If level 7 were missing, levels 8 and up would not
        // be visited, and nothing in the loop would notice; the row count after the stages is what
        // tells.
        for (int level = 0, exp = 0; const StarLevelInfo *row = StarLevelData::Data().Find(firstId + level);
             ++level, ++rows) {
            EXPECT_EQ(row->level, level);
            // The step from one level to the next must exceed the largest award, so that a single
            // award cannot carry a player over two levels. With a largest award of 30 and a level
            // at 100, the next must be at 131 or more; 130 fails. The first level is measured from
            // 0.
            EXPECT_GT(row->exp - std::exchange(exp, row->exp), largestAward);
            // Each level of a main stage has a battle path row under the same id, and the event
            // stage has none.
            EXPECT_EQ(BattlePathData::Data().ContainsKey(firstId + level), !stage->event_stage);
            const size_t districtsBefore = districts.size();
            for (Unlock unlock : row->rewardTypes) {
                unlocks.push_back(unlock);
                if (unlock >= Unlock::Region0UnLock && unlock <= Unlock::Region8UnLock)
                    districts.push_back(ToInt(unlock));
            }
            // A level may open one district at most; the check after the loop only sees the whole
            // list and would not tell two at once from two in turn.
            EXPECT_LE(districts.size(), districtsBefore + 1);
        }
        // Districts must open from Region0UnLock upwards without skipping one, and each stage, the
        // event stage included, must open at least one.
        EXPECT_TRUE(CountsFrom(ToInt(Unlock::Region0UnLock), districts));
        EXPECT_EQ(std::ranges::count(unlocks, Unlock::NewStage), 1);
        if (stage->event_stage) continue;
        EXPECT_THAT(unlocks, testing::IsSupersetOf({Unlock::MapUnLock, Unlock::ShowSpecialOrder,
                                                    Unlock::DisturbingCustomerUnlock, Unlock::CleanBotUnlock}));
        // A skin reward's number is used directly as the id of the skin. The reward at each main
        // stage's first level must therefore be a number that names a skin, and that skin must be
        // marked as belonging to the battle path.
        EXPECT_TRUE(DataBase::Get<Skin>(ToInt(BattlePathData::Data().At(firstId).ceoReward.type))->battle_path);
    }
    EXPECT_EQ(rows, StarLevelData::Data().Count()) << "a gap in some stage's levels";
}

TEST_F(ShippedTables, SwitchesAndAdSchedules) {
    // Keys of these forms must be absent from the shipped table altogether, whatever their value.
    for (const std::string& key : DataBase::GetKeys<RemoteConfig>())
        EXPECT_FALSE(key.starts_with("TESTLAB_") || key.starts_with("DEVICE_TIER_") || key == "VRN_DSP_DISABLED")
            << key;
    for (const char* key : {"IS_START_LV", "IS_INTERVAL", "IS_N_SECSHOW", "AO_MV", "USPATH_A", "MVF_ON", "IB_ID"})
        EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << key;
    // These switches are held to an exact value, compared as text, so "1.0" would not do for "1".
    const std::pair<const char*, const char*> needed[] = {{"AB_BALANCE", "1"}, {"IS_ON", "1"},     {"DISWP_P_A", "1"},
                                                          {"AOA_ENABLE", "0"}, {"AB_SEGWAY", "0"}, {"ADS_NR", ""}};
    for (const auto& [key, value] : needed) EXPECT_EQ(RemoteConfigHelper::Get(key), value) << key;
    EXPECT_GT(RemoteConfigHelper::GetToFloat("AB_SC_BUFF"), 0);

    for (int day = 1; day <= 30; ++day) EXPECT_GT(InterstitialDynamicInterval::GetInterval(day, false), 0);
    // The first row must belong to the group that the switch selects. It is an ASSERT, since the
    // checks of the rows below mean little if another group is in use.
    ASSERT_EQ(GetValues<DISWPData>().at(0)->group, RemoteConfigHelper::GetToInt("DISWP_G_ID"));
    for (const DISWPData* row : GetValues<DISWPData>())
        EXPECT_THAT((std::array{row->day, row->count, row->interval, row->number_of_popup_shown, row->reward_amount}),
                    Each(Gt(0)));
}

// An announced ad's reward follows the restaurant's income as far as a table by play day and position can: it climbs
// through a day, since the longer a restaurant is played the more it earns, and starts higher on a later day, when the
// player plays a later restaurant.
TEST_F(ShippedTables, TheAnnouncedAdsRewardClimbsThroughADayAndFromDayToDay) {
    StaticsGroupData group;
    // The group is filled from the rows directly, so the test asks for rewards through the same
    // lookup by day and position that the group offers, not by reading the rows one by one.
    for (const DISWPData* row : GetValues<DISWPData>()) group.AddData(*row);
    const auto ad = [&](int day, int n) { return group.DayFor(day).GetIntervalData(n); };
    for (int day = 1; day <= 3; ++day) {
        for (int n = 1; n <= 20; ++n) {
            EXPECT_TRUE(ad(day, n).NeedPopupExposure) << "day " << day << ", ad " << n;
            // Within a day two ads in a row may pay the same, but no ad may pay less than the one
            // before. The first ad has no predecessor and is left out.
            if (n > 1) EXPECT_GE(ad(day, n).RewardAmount, ad(day, n - 1).RewardAmount) << "day " << day << ", ad " << n;
        }
        // A flat day would pass the check above, so the tenth ad must also pay at least four times
        // the first: after a first reward of 100, at least 400.
        EXPECT_GE(ad(day, 10).RewardAmount, 4 * ad(day, 1).RewardAmount) << "day " << day;
        // Strictly more here: two days that open with the same reward fail.
        if (day > 1) EXPECT_GT(ad(day, 1).RewardAmount, ad(day - 1, 1).RewardAmount) << "day " << day;
    }
}

TEST_F(ShippedTables, Staff) {
    EXPECT_EQ(StaffData::Data().Count(), 80);
    for (const auto& [id, staff] : StaffData::Data()) {
        // The grade can be read from the id by whole division: an id of 2005 gives 2005 / 1000 + 1
        // = 3. A new member of staff needs an id in the thousand of its grade as well as an entry
        // in StaffSkinId.
        EXPECT_TRUE(IsDefined(StaffSkinId(id)) && staff->grade_type == id / 1000 + 1) << id;
        EXPECT_TRUE(StaffUpgradeData::staffUpgradeData().ContainsKey(EStaffGradeType(staff->grade_type)));
    }
    EXPECT_THAT(DataBase::GetIds<StaffDrawData>(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(CountsFrom(1, DataBase::GetIds<StaffRewardDrawData>()));
    // A guarantee, and the tutorial's Magic draw, must find somebody from the first stage on.
    const auto firstStageHas = [](int grade) {
        return std::ranges::any_of(StaffData::Data(), [grade](const auto& entry) {
            return entry.second->grade_type == grade && entry.second->open_stage_id == 0;
        });
    };
    EXPECT_TRUE(firstStageHas(ToInt(EStaffGradeType::Magic)));
    for (const StaffRewardDrawData* guarantee : GetValues<StaffRewardDrawData>())
        EXPECT_TRUE(firstStageHas(guarantee->grade_type)) << guarantee->id;
    for (const auto& [grade, steps] : StaffUpgradeData::staffUpgradeData()) EXPECT_GE(steps.at(0).needExp, 2);

    EXPECT_THAT(DataBase::GetIds<StaffSlotData>(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // Set once some slot is found that costs star level 1, so that a player has a slot without
    // first paying or climbing. Which slot it is does not matter.
    bool slotAtStart = false;
    for (const auto& [id, price] : StaffSlotData::Data()) {
        EXPECT_THAT(price.type,
                    AnyOf(ECurrencyType::Money, ECurrencyType::Jewel, ECurrencyType::AD, ECurrencyType::StarLevel))
            << id;
        EXPECT_GT(price.value, 0) << id;
        slotAtStart |= price.type == ECurrencyType::StarLevel && price.value == 1;
    }
    EXPECT_TRUE(slotAtStart);
    // The pack numbered 0 is left out. For each other pack the chances of all grades are fractions
    // that must add up to 1, with 0.01 allowed for rounding: 0.7, 0.25 and 0.05 pass, while 0.7
    // and 0.25 alone do not.
    for (int pack = 1; pack < ToInt(EDrawPackType::Total); ++pack) {
        float total = 0;
        for (EStaffGradeType grade : EnumValues<EStaffGradeType>())
            total += StaffDrawProbabilityData::GetProbability(EDrawPackType(pack), grade);
        EXPECT_NEAR(total, 1, 0.01) << pack;
    }
    for (int stageId = 0; stageId < MAIN_STAGE_COUNT; ++stageId) {
        // The places in a stage's staff room must run from 0 in list order, so both a gap and a
        // swapped pair fail.
        std::vector<int> places;
        int forSale = 0;
        for (const auto& staff : StaffRoomData::StageInsts().At(stageId)) {
            places.push_back(staff->Index());
            forSale += staff->UnlockCostType() == ECurrencyType::InApp;
            // Asks for the price of the last step, the one that leads to the highest level: with a
            // highest level of 5, the price at 4. A grade whose price list is too short for its
            // highest level fails here.
            EXPECT_TRUE(StaffRoomUpgradeData::GetUpgradeCost(staff->Grade(), staff->MaxLevel() - 1));
        }
        EXPECT_TRUE(CountsFrom(0, places));
        EXPECT_EQ(forSale, 1);
    }
}

TEST_F(ShippedTables, Quests) {
    // Goes through the quests of stage 1000, the event stage. Each needs a condition that adds up,
    // a name in Locale and a target above 0.
    for (const QuestForEventStage* quest : *QuestForEventStage::GetQuest(1000))
        EXPECT_TRUE(quest->IsStackableCondition() && IsText(quest->QuestNameKey()) && quest->target_value > 0)
            << quest->id;
    for (const RealEventQuest* quest : *RealEventQuest::GetQuest(1))
        EXPECT_TRUE(quest->IsStackableCondition() && IsText(quest->QuestNameKey())) << quest->id;
    // The list's keys are positions from 0 without a gap, and its values are ids in
    // RollingQuestData. At fails the test if a position names a quest that has no row.
    EXPECT_TRUE(CountsFrom(0, RollingQuestList::Data().Keys()));
    for (int id : RollingQuestList::Data().Values()) EXPECT_TRUE(IsText(RollingQuestData::Data().At(id)->locale_key));
}

TEST_F(ShippedTables, SalesChallenge) {
    EXPECT_TRUE(CountsFrom(1, SalesChallengeData::Data().Keys()));
    EXPECT_TRUE(CountsFrom(1, SalesChallengeGhostData::Data().Keys()));
    for (const SalesChallengeData* challenge : GetValues<SalesChallengeData>()) {
        // Each kind of sale in the challenge's category must score, or selling it would add
        // nothing to the challenge.
        for (auto kind : SalesChallengeGroupData::CategoryData().At(challenge->category))
            EXPECT_GT(SalesChallengeScoreData::GetScore(kind), 0);
        const auto& steps = SalesChallengeGaugeRewardData::ChallengeTypeData().At(challenge->type);
        // Sorted means not falling: two steps may ask for the same score, but none may ask for
        // less than the step before it.
        EXPECT_TRUE(std::ranges::is_sorted(steps.Values(), {}, &SalesChallengeGaugeRewardData::score));
        EXPECT_TRUE(CountsFrom(1, SalesChallengeRankRewardData::ChallengeIDData().At(challenge->type).Keys()));
        // The field is one larger than the switch says: at 9, ten ranks are checked. Each must
        // find a reward, so raising the switch can call for more reward rows.
        const int field = RemoteConfigHelper::GetToInt("AB_SC_MAX") + 1;
        for (int rank = 1; rank <= field; ++rank)
            EXPECT_TRUE(SalesChallengeRankRewardData::GetData(challenge->type, rank, field)) << rank;
    }
}

TEST_F(ShippedTables, ShopAndPrizes) {
    EXPECT_TRUE(CountsFrom(1, DataBase::GetIds<Skin>()));
    // The ids run from 1 without a gap, so this count makes sure that a reward number up to
    // Skin28, taken as a skin id, finds its row.
    EXPECT_GE(DataBase::GetCount<Skin>(), ToInt(ERewardType::Skin28));
    for (const Skin* skin : Skin::Data()) {
        EXPECT_TRUE(IsText(Format("SKIN_NAME_{0}", skin->id)));
        // Rewarded ads alone would leave the jewels that stand in for them with nothing to buy.
        if (skin->cost_rv > 0) EXPECT_NE(skin->cost_type, 0) << skin->id;
    }
    // Each stage comes with one uniform of its own, which is put on when its restaurant opens.
    for (int stage = 0; stage < MAIN_STAGE_COUNT; ++stage) EXPECT_EQ(Skin::ByStage().At(stage).size(), 1u) << stage;
    // The constant lies one below the id in the table, hence the + 1. This skin must have a cost
    // type and must not be tied to a stage.
    const Skin& free = *DataBase::Get<Skin>(SkinRoomView::FREE_SKIN_ID + 1);
    EXPECT_NE(free.cost_type, 0);
    EXPECT_EQ(free.cost_stage, Skin::NO_STAGE);
    EXPECT_TRUE(DataBase::Get<Skin>(15)->vip);
    for (int id = 19; id <= 28; ++id) EXPECT_TRUE(DataBase::Get<Skin>(id)->battle_path) << id;
    for (const auto& [id, step] : TimeRewardData::Data())
        for (int stage = 1; stage <= MAIN_STAGE_COUNT; ++stage)
            EXPECT_GT(TimeRewardAmountByStage::GetRewardAmount(step.order, stage), 0);

    // Groups are numbered from 1, and so are the steps within each group's chain.
    EXPECT_TRUE(CountsFrom(1, RollingOfferData::GroupData().Keys()));
    for (const auto& [group, chain] : RollingOfferData::GroupData()) EXPECT_TRUE(CountsFrom(1, chain.Keys()));
    // Holds in both directions: an offer sold for real money needs a product name, and one that is
    // not must leave the name empty.
    for (const RollingOfferData* offer : GetValues<RollingOfferData>())
        EXPECT_EQ(offer->OfferType() == ECostType::InApp, !offer->product_name.empty());

    for (const DeliveryRewardData* step : GetValues<DeliveryRewardData>()) {
        EXPECT_NE(step->GetText(), "") << step->id;
        // Only timed rewards need the text's icon, and only jewels are asked for the icon variant
        // below; for other rewards neither is checked.
        if (RewardHelper::IsTimed(step->RewardType())) EXPECT_TRUE(step->GetTextIcon());
        if (step->RewardType() == ERewardType::Jewel) EXPECT_TRUE(step->GetIcon(true));
    }
    // Only the wheels of the group that the switch selects are checked. Changing the switch
    // changes which wheels have to be complete.
    for (const RouletteData* wheel : RouletteData::GetDatas(RemoteConfigHelper::GetToInt("AB_RL_G_ID"))) {
        std::vector<int> places;
        // The slots must come out as 1, 2, 3 and so on. A replacement prize has a negative order
        // in the table, so it must not be among them; it is fetched on its own below.
        for (const RouletteRewardData* slot : RouletteRewardData::GetDatas(wheel->reward_group_id))
            places.push_back(slot->order);
        EXPECT_TRUE(CountsFrom(1, places));
        EXPECT_TRUE(RouletteRewardData::GetReplaceDatas(wheel->reward_group_id));
    }
}

TEST_F(ShippedTables, OnlyTablesWithAnIdOrKeyAreIndexedAndEveryRowIsFiled) {
    // Pairs each indexed table with the column that files its rows. The header must have that
    // column, and each row must fill it: an id of at least 1 or a key that is not empty. A row
    // that leaves the id out reads 0 and fails.
    const std::pair<const char*, const char*> indexed[] = {
        {"StageData", "id"},        {"DISWPData", "id"},
        {"QuestCondition", "id"},   {"RealEventQuestCondition", "id"},
        {"StaffRoomData", "id"},    {"Skin", "id"},
        {"Decoration", "id"},       {"DeliveryRewardData", "id"},
        {"StageObjectData", "key"}, {"RemoteConfig", "key"},
        {"Locale", "key"}};
    for (const auto& [name, column] : indexed) {
        SCOPED_TRACE(name);
        const TableText table = TableText::Of(name);
        ASSERT_TRUE(table.header.contains(column));
        for (const Json& row : table.rows)
            EXPECT_TRUE(column == std::string_view("id") ? TableText::Cell(row, "id") >= 1
                                                         : !JsonGet<std::string>(row, "key").empty())
                << row.dump();
    }
    // A language without its column would show the key.
    const Json texts = TableText::Of("Locale").header;
    // Takes the languages from the fields of the Locale class itself, so a language added there is
    // checked without a change here. The id field is not a language and is skipped.
    for (const Field& language : FieldSet::Of(Locale()).All())
        if (language.name != "id") EXPECT_TRUE(texts.contains(language.name)) << language.name;

    // The order of the manifest's members, which matters because one table's rows need another
    // table while they are parsed.
    std::vector<std::string_view> order;
    const JsonRecord manifest = JsonRecord::Parse(Helper::StaticVersions()).value();
    for (const JsonRecord::Member& table : manifest.Members()) order.push_back(table.name);
    // A member of staff reads the steps of its grade as its row is parsed.
    EXPECT_LT(std::ranges::find(order, "StaffUpgradeData"), std::ranges::find(order, "StaffData"));
}

TEST_F(ShippedTables, StageObjectsNameTheirStageAndGroupsThatExist) {
    const TableText objects = TableText::Of("StageObjectData");
    // The whole key has to match, and the first group captures the stage number: "Stage_3_Table_2"
    // gives 3.
    const std::regex keyForm("Stage_(\\d+)_\\w+");
    for (const Json& row : objects.rows) {
        std::smatch parts;
        const std::string key = JsonGet<std::string>(row, "key");
        ASSERT_TRUE(std::regex_match(key, parts, keyForm)) << key;
        // Keys number the stages one above their ids, so main stages read 1 to 10 and the event
        // stage, with the id 1000, reads 1001.
        const int stage = std::stoi(parts[1]);
        EXPECT_TRUE((stage >= 1 && stage <= MAIN_STAGE_COUNT) || stage == 1001) << key;
    }

    // The objects that each stage must have, without the stage prefix. The loops below add the
    // numbered ones and those of the second zone, whose names begin with Expand_.
    std::vector<std::string> names = {"Counter",
                                      "DriveThru",
                                      "PackageTable",
                                      "HR",
                                      "PlayerUpgrade",
                                      "WorkerMoveSpeed",
                                      "WorkerCapacity",
                                      "WorkerEmployment",
                                      "PlayerMoveSpeed",
                                      "PlayerCapacity",
                                      "PriceUp",
                                      "Zerazo_Price",
                                      "ZerazoPackage_Price",
                                      "OfflinePlus",
                                      "RestRoom",
                                      "Kiosk",
                                      "SkinRoom"};
    for (int n = 1; n <= 13; ++n) names.push_back(Format("Table_{0}", n));
    for (int n = 1; n <= 10; ++n) names.push_back(Format("District_{0}", n));
    for (int n = 1; n <= 3; ++n) names.push_back(Format("CoffeeMachine_{0}", n));
    for (const char* second :
         {"Counter", "Zerazo_Price", "ZerazoPackage_Price", "CoffeeMachine_1", "CoffeeMachine_2", "CoffeeMachine_3"})
        names.push_back(Format("Expand_{0}", second));
    for (int n = 1; n <= 8; ++n) names.push_back(Format("Expand_Table_{0}", n));
    // The event stage has a single zone, so its Expand_ objects are not asked for.
    for (int stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1001})
        for (const std::string& name : names)
            if (stage <= MAIN_STAGE_COUNT || !name.starts_with("Expand_"))
                EXPECT_TRUE(DataBase::ContainsKey<StageObjectData>(Format("Stage_{0}_{1}", stage, name)))
                    << stage << " " << name;

    // The two balances are kept side by side. The suffix picks the table and the infix the columns
    // that point into it: the second reads StageObjectCostData2 through cost_group_2_id, the first
    // StageObjectCostData through cost_group_id.
    for (const auto& [suffix, infix] : {std::pair("", ""), std::pair("2", "_2")}) {
        SCOPED_TRACE(Format("variant '{0}'", suffix));
        const TableText costs = TableText::Of(Format("StageObjectCostData{0}", suffix));
        const TableText abilities = TableText::Of(Format("StageObjectAbilityData{0}", suffix));
        EXPECT_TRUE(costs.Distinct({"group_id", "level"}));
        EXPECT_TRUE(abilities.Distinct({"group_id", "type"}));
        for (const auto& [group, rows] : costs.GroupedBy("group_id")) {
            EXPECT_NE(group, 0) << "a blank row would join this group";
            // Levels must stand in the table in rising order from 0, since the rows are compared
            // in table order and not sorted first.
            EXPECT_TRUE(CountsFrom(0, CellsOf(rows, "level"))) << group;
            EXPECT_THAT(CellsOf(rows, "type_1"), Each(testing::AnyOf(1, 2))) << group;
        }
        const auto abilityGroups = abilities.GroupedBy("group_id");
        for (const auto& [group, rows] : abilityGroups) {
            EXPECT_NE(group, 0);
            // Ability types are numbered like the levels of a cost group: from 0, in table order,
            // without a gap.
            EXPECT_TRUE(CountsFrom(0, CellsOf(rows, "type"))) << group;
        }
        const auto costGroups = costs.GroupedBy("group_id");
        for (const Json& row : objects.rows) {
            SCOPED_TRACE(JsonGet<std::string>(row, "key"));
            // Each object needs a cost group. No group may be numbered 0, so an object that leaves
            // the column out, which reads 0, fails too.
            EXPECT_TRUE(costGroups.contains(TableText::Cell(row, Format("cost_group{0}_id", infix))));
            // An ability group may be left out: 0 means that the object has no ability at that
            // grade. Any other number must name a group that exists.
            for (int grade = 0; grade < StageObjectData::GRADE_COUNT; ++grade)
                if (const int group = TableText::Cell(row, Format("ability_group{0}_level{1}_id", infix, grade)))
                    EXPECT_TRUE(abilityGroups.contains(group)) << group;
        }
    }
}

TEST_F(ShippedTables, LevelTablesGiveEveryLevelItsOwnValues) {
    for (const char* name : {"PlayerTotalUpgradeData", "PlayerTotalEventUpgradeData"}) {
        SCOPED_TRACE(name);
        const TableText table = TableText::Of(name);
        EXPECT_TRUE(CountsFrom(0, table.Column("level")));
        // Below 1, the built-in default of the level would stand in.
        for (const char* column : {"capacity", "capacity_cost", "price_cost", "speed_cost"})
            EXPECT_THAT(table.Column(column), Each(testing::Ge(1))) << column;
        for (const Json& row : table.rows) EXPECT_GT(JsonGet<float>(row, "speed"), 0);
    }
    // Level 0 has a row but is no upgrade, so the rows are one more than the upgrades: ten
    // upgrades need eleven rows, levels 0 to 10.
    EXPECT_EQ(PlayerTotalUpgradeData::GetMaxUpgradeCount() + 1,
              std::ssize(TableText::Of("PlayerTotalUpgradeData").rows));

    const TableText interstitials = TableText::Of("InterstitialDynamicInterval");
    EXPECT_TRUE(interstitials.Distinct({"day", "order"}));
    const auto days = interstitials.GroupedBy("day");
    // The days come from the sorted keys of the groups, so the final check finds a missing day
    // whatever the order of the rows. The orders within a day are taken as the table has them and
    // must already be sorted.
    std::vector<int> playDays;
    for (const auto& [day, steps] : days) {
        playDays.push_back(day);
        EXPECT_TRUE(CountsFrom(1, CellsOf(steps, "order"))) << day;
    }
    EXPECT_TRUE(CountsFrom(1, playDays));
}

TEST_F(ShippedTables, QuestsAndChallengesStepInOrderAndNameTheirGoals) {
    const TableText goalTable = TableText::Of("QuestCondition"),
                    realGoalTable = TableText::Of("RealEventQuestCondition");
    const auto goals = goalTable.GroupedBy("id");
    // A goal may have several rows under one id; the name is looked for in the first of them only.
    for (const auto& [goal, rows] : goals) EXPECT_TRUE(IsText(JsonGet<std::string>(*rows.at(0), "name_key"))) << goal;
    const TableText eventQuests = TableText::Of("QuestForEventStage");
    EXPECT_TRUE(eventQuests.Distinct({"stage_id", "order"}));
    // A quest's condition must be one of the listed numbers and also have its rows in
    // QuestCondition. Adding a row there is therefore not enough for a new kind of goal: the list
    // has to grow too.
    for (int goal : eventQuests.Column("condition")) {
        EXPECT_THAT(goal, testing::AnyOf(1000, 1001, 1002, 1003, 1100, 1200));
        EXPECT_TRUE(goals.contains(goal)) << goal;
    }
    const auto realGoals = realGoalTable.GroupedBy("id");
    for (const auto& [goal, rows] : realGoals) EXPECT_TRUE(IsText(JsonGet<std::string>(*rows.at(0), "name_key")));
    for (int goal : TableText::Of("RealEventQuest").Column("condition")) {
        EXPECT_EQ(goal, 1000);
        EXPECT_TRUE(realGoals.contains(goal));
    }

    const TableText rolling = TableText::Of("RollingQuestData");
    // With types 1 to 5 and tiers 1 to 3, a pair that may not repeat allows at most fifteen rows.
    EXPECT_TRUE(rolling.Distinct({"quest_type", "tier"}));
    EXPECT_THAT(rolling.Column("quest_type"), Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
    EXPECT_THAT(rolling.Column("tier"), Each(testing::AllOf(testing::Ge(1), testing::Le(3))));

    EXPECT_TRUE(TableText::Of("SalesChallengeGaugeRewardData").Distinct({"data_type", "order"}));
    const TableText ranks = TableText::Of("SalesChallengeRankRewardData");
    EXPECT_TRUE(ranks.Distinct({"data_type", "order"}));
    // The switch names a rank step, so it has to lie within the steps of each challenge type: for
    // a type with 12 rows, from 1 to 12. Shortening one type's rewards can break it as much as
    // changing the switch.
    const int sharedFrom = RemoteConfigHelper::GetToInt("AB_SC_R_TH");
    for (const auto& [type, steps] : ranks.GroupedBy("data_type")) {
        EXPECT_GE(sharedFrom, 1);
        EXPECT_LE(sharedFrom, std::ssize(steps)) << type;
    }
}

TEST_F(ShippedTables, PrizesAndSwitchesUseOnlyWhatTheirReadersKnow) {
    for (const Json& row : TableText::Of("Skin").rows) {
        for (const char* column : {"ability_type_0{0}", "unlock_ability_type_0{0}"}) {
            std::vector<int> kinds;
            // 0 marks an empty slot and is skipped, so two empty slots do not count as a repeat.
            // The remaining kinds must differ: {3, 5} passes, while {3, 3} makes a set of one
            // against a list of two and fails. Each of the two column families is checked by
            // itself.
            for (int slot = 1; slot <= 3; ++slot)
                if (const int kind = TableText::Cell(row, Format(column, slot))) kinds.push_back(kind);
            EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), kinds.size()) << row.dump();
        }
    }
    // A delivery reward of another type fails here, so a new type has to be added to this set as
    // well as to the table.
    const std::set<int> withIcons = {1, 2, 4, 101, 102, 103, 104, 105, 106, 1001};
    for (int reward : TableText::Of("DeliveryRewardData").Column("reward_type"))
        EXPECT_TRUE(withIcons.contains(reward)) << reward;
    const TableText wheels = TableText::Of("RouletteData");
    EXPECT_THAT(wheels.Column("roulette_type"), Each(testing::AnyOf(0, 1)));
    EXPECT_THAT(wheels.Column("cost_type"), Each(testing::AnyOf(0, 1)));
    const TableText prizes = TableText::Of("RouletteRewardData");
    // A negative order marks the replacement prize, and each group needs exactly one. None would
    // leave nothing to replace with, and two would leave the choice open.
    for (const auto& [group, slots] : prizes.GroupedBy("group_id"))
        EXPECT_EQ(std::ranges::count_if(CellsOf(slots, "order"), [](int order) { return order < 0; }), 1) << group;

    // A switch that is read as a whole number reads "1.0" as 0.
    const std::regex fraction("-?\\d*\\.\\d*");
    for (const RemoteConfig* row : GetValues<RemoteConfig>(TYPE_BY::KEY))
        if (row->key != "AB_SC_BUFF" && row->key != "PD_INTERVAL")
            EXPECT_FALSE(std::regex_match(row->value, fraction)) << row->key << " = " << row->value;
}

}  // namespace
