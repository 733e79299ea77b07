// A wrong table mostly fails in silence, so the shipped ones are held against what the code assumes of them.
#include <gmock/gmock.h>

#include <set>

#include "content/content.h"
#include "content/world/tuning.h"
#include "features/events/reward_helper.h"
#include "features/staff/staff_room_inst.h"
#include "framework/gameplay/stage_item_helper.h"
#include "framework/text/json_record.h"
#include "statics/ads/interstitial_tables.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/events/roulette_tables.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/locale.h"
#include "statics/progression/battle_path_data.h"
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
using testing::Each;
using testing::ElementsAre;
using testing::Gt;

constexpr int MAIN_STAGE_COUNT = 10;

testing::AssertionResult CountsFrom(int first, const std::vector<int>& numbers) {
    for (int i = 0; i < std::ssize(numbers); ++i)
        if (numbers[i] != first + i) return testing::AssertionFailure() << testing::PrintToString(numbers);
    return numbers.empty() ? testing::AssertionFailure() << "no rows" : testing::AssertionSuccess();
}

bool IsText(std::string_view key) { return DataBase::ContainsKey<Locale>(key); }

// A repeat that a row class refuses, or a row that is missing, logs an error and so fails these tests.
class ShippedTables : public EngineTest {
protected:
    ShippedTables() {
        RegisterContent();
        Helper::Init(std::make_unique<Parser>());
        Helper::Load();
    }
};

TEST_F(ShippedTables, AllShipWithColumnsThatTheirRowClassesKnow) {
    const JsonRecord manifest = JsonRecord::Parse(Helper::StaticVersions()).value();
    EXPECT_EQ(manifest.Members().size(), Parser::Routes().size());
    for (const Parser::Route& table : Parser::Routes()) {
        SCOPED_TRACE(table.name);
        const std::string text =
            Helper::LoadData(table.name, JsonReading::AsInt(manifest.Find(table.name).value())).value();
        EXPECT_EQ(UniqueValidator::HasDuplicates(table.name, text), std::nullopt);

        JsonRecordReader reader(text);
        ASSERT_TRUE(reader.BeginArray() && reader.Next());
        for (const auto& [column, type] : reader.Record()->Members()) {
            const Field* field = table.columns().Find(column);
            ASSERT_TRUE(field) << column;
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

        std::set<ItemType> items;
        for (int slot = 0; Statics::EFoodType food : stage->FoodType()) {
            const bool isUsed = stage->event_stage ? slot < 3 : slot % 3 == 0;
            ++slot;
            const ItemType item = Common::Helper::GetStageItemType(stage->stage_id, food);
            EXPECT_EQ(item != ItemType::Total && items.insert(item).second, isUsed) << "slot " << slot;
            EXPECT_THAT(item, testing::Not(testing::AnyOf(ItemType::Chicken, ItemType::Shake)));
            if (food == Statics::EFoodType::Zerazo) EXPECT_THAT(stage->stage_id, testing::Not(testing::AnyOf(2, 6, 8)));
        }

        stage->Init();
        for (Zone zone : {Zone::Zone_1, Zone::Zone_2})
            EXPECT_GT(stage->GetPackageCostItem(0, zone).itemCount, stage->GetCoffeeCostItem(0, zone).itemCount);
    }
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1000));
    EXPECT_THAT(wallets, ElementsAre(0, 3, 4, 1, 5, 6, 2, 7, 8, 9, 1000));
    for (const char* fallback : {"Stage_1_Zerazo_Price", "Stage_1_Expand_Zerazo_Price", "Stage_1_OfflinePlus"})
        EXPECT_TRUE(DataBase::ContainsKey<StageObjectData>(fallback));
}

class ShippedBalance : public ShippedTables, public testing::WithParamInterface<const char*> {
protected:
    ShippedBalance() { DataBase::Get<RemoteConfig>("AB_BALANCE")->value = GetParam(); }

    // Each grade above the first offers three types, and every one of them is better than any of the grade before.
    static void ExpectImproves(const StationData& station, const std::vector<TypeValueFloat>& grades, bool isDelay) {
        SCOPED_TRACE(station.name);
        ASSERT_EQ(station.levelCost.size(), grades.size());
        EXPECT_GE(grades[0].value.at(0), isDelay ? 0.2f : 0);
        for (size_t grade = 1; grade < grades.size(); ++grade) {
            ASSERT_EQ(grades[grade].value.size(), 3u);
            for (float before : grades[grade - 1].value)
                for (float now : grades[grade].value)
                    EXPECT_TRUE(now > 0 && (isDelay ? now < before : now > before)) << grade;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Both, ShippedBalance, testing::Values("1", "2"));

TEST_P(ShippedBalance, EveryPriceIsMoneyAboveZero) {
    for (const StageObjectData* object : GetValues<StageObjectData>(TYPE_BY::KEY))
        for (int level = 0; const IStageObjectCostData* price : object->CostDataList())
            EXPECT_TRUE(price->level == level++ && price->type_1 == ToInt(ECurrencyType::Money) && price->value_1 > 0 &&
                        price->value_1 < 1'000'000)
                << object->key;
}

TEST_P(ShippedBalance, EveryZoneHasStationsThatImproveAndUpgradesWithPrices) {
    for (const StageData* stage : GetValues<StageData>()) {
        const Tuning first(stage->stage_id);
        int opening = 0;
        for (const char* name : {"Door", "Table_1", "CoffeeMachine_1", "Counter"})
            opening += first.BuildCost(name).at(0).itemCount;
        EXPECT_EQ(opening, 180) << stage->stage_name;
        EXPECT_EQ(first.Player()->moveSpeed.size(), first.PlayerUpgrades()->playerSpeedCostDatas.size() + 1);
        EXPECT_EQ(first.Player()->maxCount.size(), first.PlayerUpgrades()->playerCapacityCostDatas.size() + 1);
        EXPECT_EQ(first.Player()->priceUp.size(), first.PlayerUpgrades()->playerPriceCostDatas.size() + 1);

        for (int zone = 0; zone < (stage->event_stage ? 1 : ZONE_COUNT); ++zone) {
            const Tuning tuning(stage->stage_id, Zone(zone));
            const auto machine = tuning.Machine(3);
            const auto packer = tuning.PackageTable();
            ExpectImproves(*machine, machine->delayLevel, true);
            ExpectImproves(*machine, machine->maxValueLevel, false);
            ExpectImproves(*packer, packer->delayLevel, true);
            ExpectImproves(*packer, packer->maxItemValueLevel, false);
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
    int largestAward = 0;
    for (int kind = 1; kind < ToInt(EStarLevelFacilityType::Total); ++kind) {
        const auto [exp, expRv] = StarExpData::Data().At(EStarLevelFacilityType(kind));
        EXPECT_TRUE(exp > 0 && expRv >= exp);
        largestAward = std::max(largestAward, expRv);
    }

    int rows = 0;
    for (const StageData* stage : GetValues<StageData>()) {
        SCOPED_TRACE(stage->stage_name);
        const int firstId = StarLevelData::IDS_PER_STAGE * (stage->stage_id + 1);
        std::vector<Unlock> unlocks;
        std::vector<int> districts;
        for (int level = 0, exp = 0; const StarLevelInfo *row = StarLevelData::Data().Find(firstId + level);
             ++level, ++rows) {
            EXPECT_EQ(row->level, level);
            EXPECT_GT(row->exp - std::exchange(exp, row->exp), largestAward);
            EXPECT_EQ(BattlePathData::Data().ContainsKey(firstId + level), !stage->event_stage);
            const size_t districtsBefore = districts.size();
            for (Unlock unlock : row->rewardTypes) {
                unlocks.push_back(unlock);
                if (unlock >= Unlock::Region0UnLock && unlock <= Unlock::Region8UnLock)
                    districts.push_back(ToInt(unlock));
            }
            EXPECT_LE(districts.size(), districtsBefore + 1);
        }
        EXPECT_TRUE(CountsFrom(ToInt(Unlock::Region0UnLock), districts));
        EXPECT_EQ(std::ranges::count(unlocks, Unlock::NewStage), 1);
        if (stage->event_stage) continue;
        EXPECT_THAT(unlocks, testing::IsSupersetOf({Unlock::MapUnLock, Unlock::ShowSpecialOrder,
                                                    Unlock::DisturbingCustomerUnlock, Unlock::CleanBotUnlock}));
        EXPECT_TRUE(DataBase::Get<Skin>(ToInt(BattlePathData::Data().At(firstId).ceoReward.type))->battle_path);
    }
    EXPECT_EQ(rows, StarLevelData::Data().Count()) << "a gap in some stage's levels";
}

TEST_F(ShippedTables, SwitchesAndAdSchedules) {
    for (const std::string& key : DataBase::GetKeys<RemoteConfig>())
        EXPECT_FALSE(key.starts_with("TESTLAB_") || key.starts_with("DEVICE_TIER_") || key == "VRN_DSP_DISABLED")
            << key;
    for (const char* key : {"IS_START_LV", "IS_INTERVAL", "IS_N_SECSHOW", "AO_MV", "USPATH_A", "MVF_ON", "IB_ID"})
        EXPECT_TRUE(DataBase::ContainsKey<RemoteConfig>(key)) << key;
    const std::pair<const char*, const char*> needed[] = {{"AB_BALANCE", "1"}, {"IS_ON", "1"},     {"DISWP_P_A", "1"},
                                                          {"AOA_ENABLE", "0"}, {"AB_SEGWAY", "0"}, {"ADS_NR", ""}};
    for (const auto& [key, value] : needed) EXPECT_EQ(RemoteConfigHelper::Get(key), value) << key;
    EXPECT_GT(RemoteConfigHelper::GetToFloat("AB_SC_BUFF"), 0);

    for (int day = 1; day <= 30; ++day) EXPECT_GT(InterstitialDynamicInterval::GetInterval(day, false), 0);
    ASSERT_EQ(GetValues<DISWPData>().at(0)->group, RemoteConfigHelper::GetToInt("DISWP_G_ID"));
    for (const DISWPData* row : GetValues<DISWPData>())
        EXPECT_THAT((std::array{row->day, row->count, row->interval, row->number_of_popup_shown, row->reward_amount}),
                    Each(Gt(0)));
}

TEST_F(ShippedTables, Staff) {
    EXPECT_EQ(StaffData::Data().Count(), 80);
    for (const auto& [id, staff] : StaffData::Data()) {
        EXPECT_TRUE(IsDefined(StaffSkinId(id)) && staff->grade_type == id / 1000 + 1) << id;
        EXPECT_TRUE(StaffUpgradeData::staffUpgradeData().ContainsKey(EStaffGradeType(staff->grade_type)));
    }
    EXPECT_THAT(DataBase::GetIds<StaffDrawData>(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(CountsFrom(1, DataBase::GetIds<StaffRewardDrawData>()));
    EXPECT_TRUE(CountsFrom(1, DataBase::GetIds<StaffSlotData>()));
    for (int pack = 1; pack < ToInt(EDrawPackType::Total); ++pack) {
        float total = 0;
        for (EStaffGradeType grade : EnumValues<EStaffGradeType>())
            total += StaffDrawProbabilityData::GetProbability(EDrawPackType(pack), grade);
        EXPECT_NEAR(total, 1, 0.01) << pack;
    }
    for (int stageId = 0; stageId < MAIN_STAGE_COUNT; ++stageId) {
        std::vector<int> places;
        int forSale = 0;
        for (const auto& staff : StaffRoomData::StageInsts().At(stageId)) {
            places.push_back(staff->Index());
            forSale += staff->UnlockCostType() == ECurrencyType::InApp;
            EXPECT_TRUE(StaffRoomUpgradeData::GetUpgradeCost(staff->Grade(), staff->MaxLevel() - 1));
        }
        EXPECT_TRUE(CountsFrom(0, places));
        EXPECT_EQ(forSale, 1);
    }
}

TEST_F(ShippedTables, Quests) {
    for (const QuestForEventStage* quest : *QuestForEventStage::GetQuest(1000))
        EXPECT_TRUE(quest->IsStackableCondition() && IsText(quest->QuestNameKey()) && quest->target_value > 0)
            << quest->id;
    for (const RealEventQuest* quest : *RealEventQuest::GetQuest(1))
        EXPECT_TRUE(quest->IsStackableCondition() && IsText(quest->QuestNameKey())) << quest->id;
    EXPECT_TRUE(CountsFrom(0, RollingQuestList::Data().Keys()));
    for (int id : RollingQuestList::Data().Values()) EXPECT_TRUE(IsText(RollingQuestData::Data().At(id)->locale_key));
}

TEST_F(ShippedTables, SalesChallenge) {
    EXPECT_TRUE(CountsFrom(1, SalesChallengeData::Data().Keys()));
    EXPECT_TRUE(CountsFrom(1, SalesChallengeGhostData::Data().Keys()));
    for (const SalesChallengeData* challenge : GetValues<SalesChallengeData>()) {
        for (auto kind : SalesChallengeGroupData::CategoryData().At(challenge->category))
            EXPECT_GT(SalesChallengeScoreData::GetScore(kind), 0);
        const auto& steps = SalesChallengeGaugeRewardData::ChallengeTypeData().At(challenge->type);
        EXPECT_TRUE(std::ranges::is_sorted(steps.Values(), {}, &SalesChallengeGaugeRewardData::score));
        EXPECT_TRUE(CountsFrom(1, SalesChallengeRankRewardData::ChallengeIDData().At(challenge->type).Keys()));
        const int field = RemoteConfigHelper::GetToInt("AB_SC_MAX") + 1;
        for (int rank = 1; rank <= field; ++rank)
            EXPECT_TRUE(SalesChallengeRankRewardData::GetData(challenge->type, rank, field)) << rank;
    }
}

TEST_F(ShippedTables, ShopAndPrizes) {
    EXPECT_TRUE(CountsFrom(1, DataBase::GetIds<Skin>()));
    EXPECT_GE(DataBase::GetCount<Skin>(), ToInt(ERewardType::Skin28));
    for (const Skin* skin : Skin::Data()) {
        EXPECT_TRUE(IsText(Format("SKIN_NAME_{0}", skin->id)));
        if (skin->Index() < MAIN_STAGE_COUNT) EXPECT_THAT(Skin::ByStage().At(skin->Index()), ElementsAre(skin));
    }
    for (const auto& [id, step] : TimeRewardData::Data())
        for (int stage = 1; stage <= MAIN_STAGE_COUNT; ++stage)
            EXPECT_GT(TimeRewardAmountByStage::GetRewardAmount(step.order, stage), 0);

    EXPECT_TRUE(CountsFrom(1, RollingOfferData::GroupData().Keys()));
    for (const auto& [group, chain] : RollingOfferData::GroupData()) EXPECT_TRUE(CountsFrom(1, chain.Keys()));
    for (const RollingOfferData* offer : GetValues<RollingOfferData>())
        EXPECT_EQ(offer->OfferType() == ECostType::InApp, !offer->product_name.empty());

    for (const DeliveryRewardData* step : GetValues<DeliveryRewardData>()) {
        EXPECT_NE(step->GetText(), "") << step->id;
        if (RewardHelper::IsTimed(step->RewardType())) EXPECT_TRUE(step->GetTextIcon());
        if (step->RewardType() == ERewardType::Jewel) EXPECT_TRUE(step->GetIcon(true));
    }
    for (const RouletteData* wheel : RouletteData::GetDatas(RemoteConfigHelper::GetToInt("AB_RL_G_ID"))) {
        std::vector<int> places;
        for (const RouletteRewardData* slot : RouletteRewardData::GetDatas(wheel->reward_group_id))
            places.push_back(slot->order);
        EXPECT_TRUE(CountsFrom(0, places));
        EXPECT_TRUE(RouletteRewardData::GetReplaceDatas(wheel->reward_group_id));
    }
}

}  // namespace
