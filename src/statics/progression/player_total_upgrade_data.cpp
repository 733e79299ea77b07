/*
 * Answers what each upgrade level gives and costs, from the parsed table with built-in defaults
 * behind it. ParseJson appends each row to the Levels object of its table, and the getters read it
 * through With, which picks a source separately for each value. The normal and the event table
 * share the code but neither rows nor defaults.
 */
#include "statics/progression/player_total_upgrade_data.h"

#include <deque>
#include <vector>

#include "engine/core/runtime.h"
#include "statics/vocabulary/currency_type.h"

namespace Statics {
namespace {

using Row = IPlayerTotalUpgradeData;

struct DefaultRules {
    int capacityStep;
    double speedStep;
    // By level. Capacity and speed cost the same.
    std::vector<int> costs, priceCosts;
};

DefaultRules RulesOf(bool isEvent) {
    // Both lists must be equally long, because the constructor of Levels indexes priceCosts by the
    // length of costs. There are 6 levels here and 21 below.
    if (isEvent) return {3, 0.5, {60, 110, 180, 300, 500, 1000}, {110, 180, 300, 500, 1000, 1400}};
    return {1,
            0.15,
            {60,    300,   600,   900,   2000,  3000,   4000,   5000,   6000,   8000,  12000,
             15000, 18000, 21000, 24000, 80000, 100000, 110000, 162000, 176000, 190000},
            {300,   600,   900,   2000,  3000,   4000,   5000,   6000,   8000,   12000, 15000,
             18000, 21000, 24000, 27000, 100000, 110000, 120000, 176000, 190000, 204000}};
}

class Levels {
public:
    explicit Levels(const DefaultRules& rules) {
        for (int level = 0; level < std::ssize(rules.costs); ++level) {
            Row& row = _defaults.emplace_back();
            // At level 2 the event rules give capacity 2 + 3 * 2 = 8, speed 3 + 0.5 * 2 = 4, price
            // 2, and costs of 180 and 300.
            row.capacity = 2 + rules.capacityStep * level;
            row.speed = static_cast<float>(3 + rules.speedStep * level);
            row.price = level;
            row.capacity_cost = row.speed_cost = rules.costs[level];
            row.price_cost = rules.priceCosts[level];
            row.capacity_cost_type = row.speed_cost_type = row.price_cost_type = ToInt(ECurrencyType::Money);
        }
    }

    // The index becomes the level, so rows must arrive in rising level; their level column is not
    // read.
    void Add(const Row* row) { _rows.push_back(row); }
    // One parsed row is enough to make the table decide: 3 rows give 2, while an empty event table
    // gives 5.
    int TopLevel() const { return static_cast<int>(_rows.empty() ? _defaults.size() : _rows.size()) - 1; }

    // The table's row when its value in the column is usable, else the default one.
    template <class Value>
    const Row& With(Value Row::* column, int level) const {
        // Out of range, the blank row stands in; its zeros then lead to the default or, past the
        // defaults, are the answer.
        const Row* row = level >= 0 && level < std::ssize(_rows) ? _rows[level] : &_blank;
        return row->*column <= 0 && level >= 0 && level < std::ssize(_defaults) ? _defaults[level] : *row;
    }

private:
    std::vector<const Row*> _rows;
    std::deque<Row> _defaults;
    Row _blank;
};

template <bool IS_EVENT>
Levels& LevelsOf() {
    // Each value of IS_EVENT makes a Shared type of its own, which keeps the two tables apart in
    // PerRun.
    struct Shared : Levels {
        Shared() : Levels(RulesOf(IS_EVENT)) {}
    };
    return PerRun<Shared>();
}

}  // namespace

template <bool IS_EVENT>
void PlayerTotalUpgradeTable<IS_EVENT>::ParseJson() {
    LevelsOf<IS_EVENT>().Add(this);
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetMaxUpgradeCount() {
    return LevelsOf<IS_EVENT>().TopLevel();
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradeCapacity(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::capacity, level).capacity;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradeCapacityCost(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::capacity_cost, level).capacity_cost;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradeCapacityCostType(int level) {
    // Selected by the cost, not by the type, so that amount and currency come from the same row.
    return LevelsOf<IS_EVENT>().With(&Row::capacity_cost, level).capacity_cost_type;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradePrice(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::price, level).price;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradePriceCost(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::price_cost, level).price_cost;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradePriceCostType(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::price_cost, level).price_cost_type;
}

template <bool IS_EVENT>
float PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradeSpeed(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::speed, level).speed;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradeSpeedCost(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::speed_cost, level).speed_cost;
}

template <bool IS_EVENT>
int PlayerTotalUpgradeTable<IS_EVENT>::GetPlayerUpgradeSpeedCostType(int level) {
    return LevelsOf<IS_EVENT>().With(&Row::speed_cost, level).speed_cost_type;
}

// The member definitions are not in the header, so both versions are instantiated here for its
// users to link to.
template struct PlayerTotalUpgradeTable<false>;
template struct PlayerTotalUpgradeTable<true>;

}  // namespace Statics
