#pragma once

#include <array>

#include "statics/store/lookup.h"
#include "statics/vocabulary/currency_type.h"
#include "statics/vocabulary/star_level_types.h"

namespace Statics {

struct StarLevelInfo {
    struct CurrencyReward {
        ECurrencyType type;
        int value;
    };

    int prestigeLevel, level;
    // The stage's total experience that completes this level.
    int exp;
    // Handed out on reaching it.
    std::array<CurrencyReward, 2> currencyRewards;
    std::array<EStarLevelRewardType, 5> rewardTypes;
};

// One star level of one stage. Its id is 1000 * (stage id + 1) + level.
struct StarLevelData : Data {
    static constexpr int IDS_PER_STAGE = 1000;

    int level = 0, prestige_level = 0, exp = 0;
    int currency_reward_type1 = 0, currency_reward_value_1 = 0, currency_reward_type2 = 0, currency_reward_value_2 = 0;
    int reward_type_1 = 0, reward_type_2 = 0, reward_type_3 = 0, reward_type_4 = 0, reward_type_5 = 0;
    COLUMNS(level, prestige_level, exp, currency_reward_type1, currency_reward_value_1, currency_reward_type2,
            currency_reward_value_2, reward_type_1, reward_type_2, reward_type_3, reward_type_4, reward_type_5);

    LOOKUP(Data, OrderedMap<int, StarLevelInfo>);
    // By stage id: the level, counted from 1, that first opens the next stage.
    LOOKUP(NewStageRewardLevel, OrderedMap<int, int>);

    void ParseJson() override;
};

// The experience for building or upgrading one kind of facility.
struct StarExpData : Data {
    struct StarExp {
        // The second is for doing it through a rewarded ad.
        int exp, expRv;
    };

    int type = 0, exp = 0, exp_rv = 0;
    COLUMNS(type, exp, exp_rv);

    LOOKUP(Data, OrderedMap<EStarLevelFacilityType, StarExp>);

    void ParseJson() override { Data().Add(EStarLevelFacilityType(type), {exp, exp_rv}); }
};

}  // namespace Statics
