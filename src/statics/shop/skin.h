#pragma once

#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/ability_type.h"
#include "statics/vocabulary/currency_type.h"

namespace Statics {

// One of the player's outfits: how it is had, and what it does when worn and when owned. Ids count from 1.
struct Skin : Data {
    static constexpr int NO_STAGE = -1, CURRENT_WALLET = -1;

    int grade = 0;
    // The stage that must be open, and the rewarded ads or the price that pay for it.
    int cost_stage = 0, cost_rv = 0, cost_type = 0, cost_value = 0, money_index = 0;
    // Where it comes from, if not from the skin shop.
    bool vip = false, battle_path = false, eating_challenge = false, renovation = false;
    int ability_type_01 = 0, ability_type_02 = 0, ability_type_03 = 0;
    float ability_value_01 = 0, ability_value_02 = 0, ability_value_03 = 0;
    int unlock_ability_type_01 = 0, unlock_ability_type_02 = 0, unlock_ability_type_03 = 0;
    float unlock_ability_value_01 = 0, unlock_ability_value_02 = 0, unlock_ability_value_03 = 0;
    COLUMNS(grade, cost_stage, cost_rv, cost_type, cost_value, money_index, vip, battle_path, eating_challenge,
            renovation, ability_type_01, ability_type_02, ability_type_03, ability_value_01, ability_value_02,
            ability_value_03, unlock_ability_type_01, unlock_ability_type_02, unlock_ability_type_03,
            unlock_ability_value_01, unlock_ability_value_02, unlock_ability_value_03);

    // The slots that are set, in their order.
    OrderedMap<ESkinAbilityType, float> abilityData, unlockAbilityData;

    LOOKUP(Data, std::vector<const Skin*>);
    // By cost_stage, without the skins that are only rewards.
    LOOKUP(ByStage, OrderedMap<int, std::vector<const Skin*>>);

    void ParseJson() override;

    int Index() const { return id - 1; }
    bool HasAbility() const { return abilityData.Count() > 0; }
    bool HasUnlockAbility() const { return unlockAbilityData.Count() > 0; }
    ECurrencyType CostType() const { return ECurrencyType(cost_type); }
    // The wallet that pays for it.
    int MoneyIndex(int currentMoneyIndex) const {
        return money_index == CURRENT_WALLET ? currentMoneyIndex : money_index;
    }
};

}  // namespace Statics
