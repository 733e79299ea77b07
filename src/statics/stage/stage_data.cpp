/*
 * Resolves the prices of a stage in two steps. ParseJson uses the stage's own columns to settle
 * the keys, and Init follows those keys to other rows and copies their first-level prices. Init
 * therefore needs ParseJson to have run and the stage-object and cost tables to be loaded.
 */
#include "statics/stage/stage_data.h"

#include <algorithm>

#include "framework/text/string_extensions.h"
#include "statics/stage/data_parse_helper.h"
#include "statics/store/data_base.h"

namespace Statics {
namespace {

// Only an empty key takes the fallback; an unknown one is kept and is logged when its row is
// looked up.
StageObjectKey KeyOr(const std::string& key, const char* fallback) { return key.empty() ? fallback : key; }

std::array<StageObjectKey, ZONE_COUNT> ZoneKeys(const std::string& joined, const char* fallback) {
    const std::vector<std::string> pieces = Util::StringExtensions::Split(joined, '&');
    std::array<StageObjectKey, ZONE_COUNT> keys;
    // With two zones, "A&B" gives A and B, while "A" gives A to both. Split must return at least
    // one piece.
    for (size_t zone = 0; zone < keys.size(); ++zone)
        keys[zone] = KeyOr(pieces[std::min(zone, pieces.size() - 1)], fallback);
    return keys;
}

// A row without prices gives an empty list, on which the getters' at(index) throws.
std::vector<CostItem> PriceOf(const StageObjectData* row) {
    return DataParseHelper::TryParseCostItem(row).value_or(std::vector<CostItem>());
}

}  // namespace

StageData* StageData::OfStage(int stageId) {
    for (StageData* stage : DataBase::GetValues<StageData>())
        if (stage->stage_id == stageId) return stage;
    return nullptr;
}

void StageData::ParseJson() {
    _itemPriceKeys = ZoneKeys(zone_item_price_data_key, "Stage_1_Zerazo_Price");
    _packagePriceKeys = ZoneKeys(zone_package_price_data_key, "Stage_1_Expand_Zerazo_Price");
    _offlinePlusKey = KeyOr(offline_reward_plus_key, "Stage_1_OfflinePlus");
    money_unit = 1;
}

void StageData::Init() {
    for (Zone zone : {Zone::Zone_1, Zone::Zone_2}) {
        zoneCoffeePrice[ToInt(zone)] = PriceOf(ZoneUpgradableObjectData(zone));
        zoneDriveCarCoffeePrice[ToInt(zone)] = PriceOf(ZonePackagePriceData(zone));
    }
    offlineRewardPlusCost = PriceOf(OfflineRewardPlusCost());
}

std::array<EFoodType, StageData::FOOD_SLOT_COUNT> StageData::FoodType() const {
    // The numbers are cast as they stand, from food_type_1 in slot 0 to food_type_6 in slot 5.
    return {EFoodType(food_type_1), EFoodType(food_type_2), EFoodType(food_type_3),
            EFoodType(food_type_4), EFoodType(food_type_5), EFoodType(food_type_6)};
}

}  // namespace Statics
