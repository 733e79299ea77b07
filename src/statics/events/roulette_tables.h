// The prize wheels and their slots. Asking for a group that does not exist logs an error and gives nothing.
#pragma once

#include <vector>

#include "statics/store/data.h"
#include "statics/vocabulary/event_types.h"
#include "statics/vocabulary/reward_type.h"

namespace Statics {

struct RouletteData : Data {
    int group = 0, roulette_type = 0, reward_group_id = 0;
    // For a wheel paid by ads, the value is how many one spin takes.
    int cost_type = 0, cost_value = 0;
    COLUMNS(group, roulette_type, reward_group_id, cost_type, cost_value);

    static std::vector<const RouletteData*> GetDatas(int group);

    void ParseJson() override;
    ERouletteType RouletteType() const { return ERouletteType(roulette_type); }
    ERouletteCostType CostType() const { return ERouletteCostType(cost_type); }
};

struct RouletteRewardData : Data {
    int group_id = 0;
    // The slot's place on the wheel. A negative one marks the prize for those who have no ads left to remove.
    int order = 0;
    int reward_type = 0, reward_value = 0, weight = 0;
    COLUMNS(group_id, order, reward_type, reward_value, weight);

    // In rising order.
    static std::vector<const RouletteRewardData*> GetDatas(int group);
    static const RouletteRewardData* GetReplaceDatas(int group);

    void ParseJson() override;
    ERewardType RewardType() const { return ERewardType(reward_type); }
};

}  // namespace Statics
