#pragma once

#include "statics/store/data.h"

namespace Statics {

// One level of the player's upgrades that hold on all stages. A row's position in its table is its level.
struct IPlayerTotalUpgradeData : Data {
    int level = 0;
    int capacity = 0, capacity_cost = 0, capacity_cost_type = 0;
    int price = 0, price_cost = 0, price_cost_type = 0;
    float speed = 0;
    int speed_cost = 0, speed_cost_type = 0;
    COLUMNS(level, capacity, capacity_cost, capacity_cost_type, price, price_cost, price_cost_type, speed, speed_cost,
            speed_cost_type);
};

// One table's lookups. A built-in default stands in for a missing row and for a value that is not above 0; beyond both,
// the answer is 0.
template <bool IS_EVENT>
struct PlayerTotalUpgradeTable : IPlayerTotalUpgradeData {
    void ParseJson() override;

    // The highest level.
    static int GetMaxUpgradeCount();
    static int GetPlayerUpgradeCapacity(int level);
    static int GetPlayerUpgradeCapacityCost(int level);
    static int GetPlayerUpgradeCapacityCostType(int level);
    static int GetPlayerUpgradePrice(int level);
    static int GetPlayerUpgradePriceCost(int level);
    static int GetPlayerUpgradePriceCostType(int level);
    static float GetPlayerUpgradeSpeed(int level);
    static int GetPlayerUpgradeSpeedCost(int level);
    static int GetPlayerUpgradeSpeedCostType(int level);
};

struct PlayerTotalUpgradeData : PlayerTotalUpgradeTable<false> {};
struct PlayerTotalEventUpgradeData : PlayerTotalUpgradeTable<true> {};

}  // namespace Statics
