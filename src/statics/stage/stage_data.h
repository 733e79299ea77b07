#pragma once

#include <array>
#include <string>
#include <vector>

#include "statics/stage/stage_object.h"
#include "statics/stage/stage_object_data.h"
#include "statics/vocabulary/cost.h"
#include "statics/vocabulary/zone.h"

namespace Statics {

// One restaurant: what it sells, for how much, in which money, and what it earns while the player is away.
struct StageData : Data, IStageObject {
    static constexpr int FOOD_SLOT_COUNT = 6;

    // Main stages count from 0, event stages from 1000.
    int stage_id = 0;
    std::string stage_name;
    bool event_stage = false, use_player_total_data = false;
    int camera_angle = 0;
    // The wallet. The unit is always 1, whatever the table says.
    int money_index = 0, money_unit = 0;
    int food_type_1 = 0, food_type_2 = 0, food_type_3 = 0, food_type_4 = 0, food_type_5 = 0, food_type_6 = 0;
    float offline_reward = 0;
    int offline_reward_plus = 0, offline_reward_plus_step = 0, offline_reward_plus_max = 0;
    int offline_reward_price_start = 0, offline_reward_price_step = 0;
    std::string offline_reward_plus_key;
    // One stage-object key for each zone, joined by "&". The last also serves the zones after it.
    std::string zone_item_price_data_key, zone_package_price_data_key;
    COLUMNS(stage_id, stage_name, event_stage, use_player_total_data, camera_angle, money_index, money_unit,
            food_type_1, food_type_2, food_type_3, food_type_4, food_type_5, food_type_6, offline_reward,
            offline_reward_plus, offline_reward_plus_step, offline_reward_plus_max, offline_reward_price_start,
            offline_reward_price_step, offline_reward_plus_key, zone_item_price_data_key, zone_package_price_data_key);

    // Filled by Init.
    std::array<std::vector<CostItem>, ZONE_COUNT> zoneCoffeePrice, zoneDriveCarCoffeePrice;
    std::vector<CostItem> offlineRewardPlusCost;

    // Null for an unknown stage.
    static StageData* OfStage(int stageId);

    void ParseJson() override;
    void Init() override;
    const Statics::StageObjectData* StageObjectData() const override { return nullptr; }

    // By slot: the first three belong to the first zone.
    std::array<EFoodType, FOOD_SLOT_COUNT> FoodType() const;

    // The rows that hold the prices; never null.
    const Statics::StageObjectData* ZoneUpgradableObjectData(Zone zone) const {
        return _itemPriceKeys.at(ToInt(zone)).Row();
    }
    const Statics::StageObjectData* ZonePackagePriceData(Zone zone) const {
        return _packagePriceKeys.at(ToInt(zone)).Row();
    }
    const Statics::StageObjectData* OfflineRewardPlusCost() const { return _offlinePlusKey.Row(); }

    // What an item and a package sell for. Both throw before Init, and for a price that the tables lack.
    CostItem GetCoffeeCostItem(int index, Zone zone) const { return zoneCoffeePrice.at(ToInt(zone)).at(index); }
    CostItem GetPackageCostItem(int index, Zone zone) const {
        return zoneDriveCarCoffeePrice.at(ToInt(zone)).at(index);
    }

private:
    std::array<StageObjectKey, ZONE_COUNT> _itemPriceKeys, _packagePriceKeys;
    StageObjectKey _offlinePlusKey;
};

}  // namespace Statics
