#pragma once

#include <array>

#include "statics/store/lookup.h"
#include "statics/vocabulary/reward_type.h"

namespace Statics {

struct BattlePathInfo {
    struct Reward {
        ERewardType type;
        int amount;
    };

    // Of the free, the manager and the CEO lane.
    std::array<Reward, 3> lanes;
    // For buying a lane; read from a stage's level 0.
    Reward managerReward, ceoReward;
};

// One level of a stage's reward track. Ids are those of the star levels.
struct BattlePathData : Data {
    int level = 0;
    int battle_path_reward_type_1 = 0, battle_path_reward_value_1 = 0;
    int battle_path_reward_type_2 = 0, battle_path_reward_value_2 = 0;
    int battle_path_reward_type_3 = 0, battle_path_reward_value_3 = 0;
    int battle_path_manager_reward_type = 0, battle_path_manager_reward_value = 0;
    int battle_path_ceo_reward_type = 0, battle_path_ceo_reward_value = 0;
    COLUMNS(level, battle_path_reward_type_1, battle_path_reward_value_1, battle_path_reward_type_2,
            battle_path_reward_value_2, battle_path_reward_type_3, battle_path_reward_value_3,
            battle_path_manager_reward_type, battle_path_manager_reward_value, battle_path_ceo_reward_type,
            battle_path_ceo_reward_value);

    LOOKUP(Data, OrderedMap<int, BattlePathInfo>);

    void ParseJson() override {
        Data().Add(id,
                   {.lanes = {{{ERewardType(battle_path_reward_type_1), battle_path_reward_value_1},
                               {ERewardType(battle_path_reward_type_2), battle_path_reward_value_2},
                               {ERewardType(battle_path_reward_type_3), battle_path_reward_value_3}}},
                    .managerReward = {ERewardType(battle_path_manager_reward_type), battle_path_manager_reward_value},
                    .ceoReward = {ERewardType(battle_path_ceo_reward_type), battle_path_ceo_reward_value}});
    }
};

}  // namespace Statics
