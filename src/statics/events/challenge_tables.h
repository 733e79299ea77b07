// A simpler challenge against four rivals. The parser routes no table to these classes, so their lookups stay empty.
#pragma once

#include <array>
#include <optional>

#include "statics/store/lookup.h"
#include "statics/vocabulary/event_types.h"

namespace Statics {

// One table row with a numbered column for each rival. ParseJson regroups the columns into a
// Challenge, so readers can loop over the rivals.
struct ChallengeData : Data {
    // The same index means the same rival in all three arrays: index 1 holds the figures of the
    // ghost2 columns.
    struct Challenge {
        int interval, duration;
        std::array<float, 4> ghostInterval;
        std::array<int, 4> ghostMinValue, ghostMaxValue;
    };

    int interval = 0, duration = 0;
    float ghost1_sale_interval = 0, ghost2_sale_interval = 0, ghost3_sale_interval = 0, ghost4_sale_interval = 0;
    int ghost1_sale_min_value = 0, ghost2_sale_min_value = 0, ghost3_sale_min_value = 0, ghost4_sale_min_value = 0;
    int ghost1_sale_max_value = 0, ghost2_sale_max_value = 0, ghost3_sale_max_value = 0, ghost4_sale_max_value = 0;
    COLUMNS(interval, duration, ghost1_sale_interval, ghost2_sale_interval, ghost3_sale_interval, ghost4_sale_interval,
            ghost1_sale_min_value, ghost2_sale_min_value, ghost3_sale_min_value, ghost4_sale_min_value,
            ghost1_sale_max_value, ghost2_sale_max_value, ghost3_sale_max_value, ghost4_sale_max_value);

    // The last row's.
    LOOKUP(Data, std::optional<Challenge>);

    // Data() is the lookup declared above, not the base struct of that name. It holds no value
    // until a row is parsed, and each further row replaces the whole challenge.
    void ParseJson() override {
        Data() =
            Challenge{interval,
                      duration,
                      {ghost1_sale_interval, ghost2_sale_interval, ghost3_sale_interval, ghost4_sale_interval},
                      {ghost1_sale_min_value, ghost2_sale_min_value, ghost3_sale_min_value, ghost4_sale_min_value},
                      {ghost1_sale_max_value, ghost2_sale_max_value, ghost3_sale_max_value, ghost4_sale_max_value}};
    }
};

struct ChallengeRewardData : Data {
    // The challenge is encoded in the row's id: ids 2000 to 2999 all divide down to challenge 2.
    static constexpr int IDS_PER_CHALLENGE = 1000;

    int reward_type = 0, reward_value = 0;
    COLUMNS(reward_type, reward_value);

    // By challenge, then by kind.
    LOOKUP(Reward, OrderedMap<int, OrderedMap<EChallengeRewardType, int>>);

    void ParseJson() override {
        // A row without a reward type or with an amount of 0 or less is skipped, and adds no entry
        // for its challenge either.
        if (reward_type != 0 && reward_value > 0)
            Reward()[id / IDS_PER_CHALLENGE].Add(EChallengeRewardType(reward_type), reward_value);
    }
};

}  // namespace Statics
