// The shop's chain of timed free rewards. Quests and troubles measure their pay by it too.
#pragma once

#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/currency_type.h"

namespace Statics {

struct TimeRewardData : Data {
    struct TimeReward {
        // The delay is in seconds.
        int delay, order, type;
    };

    int delay = 0, order = 0, type = 0;
    COLUMNS(delay, order, type);

    LOOKUP(Data, OrderedMap<int, TimeReward>);

    void ParseJson() override { Data().Add(id, {delay, order, type}); }
};

struct TimeRewardAmountByStage : Data {
    struct Amount {
        ECurrencyType type = ECurrencyType::Unknown;
        int amount = 0;
    };

    // Both count from 1.
    int order = 0, stage = 0;
    int rewardtype = 0, rewardamount = 0;
    COLUMNS(order, stage, rewardtype, rewardamount);

    // [order - 1][stage - 1]
    LOOKUP(StagebyRewardAmount, std::vector<std::vector<Amount>>);
    // An order or a stage outside the table is logged and clamped.
    static int GetRewardAmount(int order, int stage);

    void ParseJson() override;
};

}  // namespace Statics
