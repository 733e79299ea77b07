/*
 * Turns each star level row into a StarLevelInfo and notes at which level a stage opens the next.
 */
#include "statics/progression/star_level_tables.h"

#include <algorithm>

namespace Statics {

void StarLevelData::ParseJson() {
    using Unlock = EStarLevelRewardType;
    const std::array unlocks = {Unlock(reward_type_1), Unlock(reward_type_2), Unlock(reward_type_3),
                                Unlock(reward_type_4), Unlock(reward_type_5)};
    Data().Add(id, {.prestigeLevel = prestige_level,
                    .level = level,
                    .exp = exp,
                    .currencyRewards = {{{ECurrencyType(currency_reward_type1), currency_reward_value_1},
                                         {ECurrencyType(currency_reward_type2), currency_reward_value_2}}},
                    .rewardTypes = unlocks});

    // Id 3007 gives 3 - 1, so stage 2.
    const int stageId = id / IDS_PER_STAGE - 1;
    // The first matching row wins, so a stage's levels must be parsed in rising order. Level 6 is
    // stored as 7, because the lookup counts from 1.
    if (std::ranges::count(unlocks, Unlock::NewStage) > 0 && !NewStageRewardLevel().ContainsKey(stageId))
        NewStageRewardLevel().Add(stageId, level + 1);
}

}  // namespace Statics
