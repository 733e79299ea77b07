// The rows that hold prices and abilities, filed in numbered groups. Each table exists once for each balance.
#pragma once

#include <vector>

#include "statics/store/data.h"
#include "statics/vocabulary/ability_type.h"
#include "statics/vocabulary/currency_type.h"
#include "statics/vocabulary/food_type.h"

namespace Statics {

struct UpgradableAbilityInfo {
    EAbilityType abilityType;
    float value;
};

struct UpgradableCostInfo {
    ECurrencyType currencyType;
    int amount;
};

// Up to three abilities of one type of a facility's grade, or of one step of an upgrade line.
struct IStageObjectAbilityData : Data {
    int group_id = 0;
    // Orders the rows of a group.
    int type = 0;
    int type_1 = 0, type_2 = 0, type_3 = 0;
    float value_1 = 0, value_2 = 0, value_3 = 0;
    int food_type = 0;
    COLUMNS(group_id, type, type_1, type_2, type_3, value_1, value_2, value_3, food_type);

    // Without those whose number names no ability.
    std::vector<UpgradableAbilityInfo> AbilityInfos() const;
    EFoodType FoodType() const;
};

// The price of one level.
struct IStageObjectCostData : Data {
    int group_id = 0;
    // Orders the rows of a group.
    int level = 0;
    int type_1 = 0, value_1 = 0;
    COLUMNS(group_id, level, type_1, value_1);

    // Empty when the number names no currency.
    std::vector<UpgradableCostInfo> CostInfos() const;
};

using AbilityRows = std::vector<const IStageObjectAbilityData*>;
using CostRows = std::vector<const IStageObjectCostData*>;

// One table's rows, by group and in rising order.
template <class Columns, int BALANCE>
struct GroupedRow : Columns {
    void ParseJson() override;
    // Empty for an unknown group.
    static const std::vector<const Columns*>& GetDataListWithGroup(int groupId);
};

struct StageObjectAbilityData : GroupedRow<IStageObjectAbilityData, 1> {};
struct StageObjectAbilityData2 : GroupedRow<IStageObjectAbilityData, 2> {};
struct StageObjectCostData : GroupedRow<IStageObjectCostData, 1> {};
struct StageObjectCostData2 : GroupedRow<IStageObjectCostData, 2> {};

}  // namespace Statics
