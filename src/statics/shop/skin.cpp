/*
 * Files each parsed skin in the lookups and folds its numbered ability columns into two maps, one
 * for wearing and one for owning.
 */
#include "statics/shop/skin.h"

namespace Statics {
namespace {

OrderedMap<ESkinAbilityType, float> SetSlots(std::initializer_list<std::pair<int, float>> slots) {
    OrderedMap<ESkinAbilityType, float> abilities;
    // Type 0 marks an empty slot: types 3, 0 and 5 give two entries, 3 and then 5.
    for (const auto& [type, value] : slots)
        if (type != 0) abilities.Add(ESkinAbilityType(type), value);
    return abilities;
}

}  // namespace

void Skin::ParseJson() {
    Data().push_back(this);
    // The vip flag is not tested, so a VIP skin is still listed under its stage.
    if (!battle_path && !eating_challenge && !renovation) ByStage()[cost_stage].push_back(this);
    abilityData = SetSlots({{ability_type_01, ability_value_01},
                            {ability_type_02, ability_value_02},
                            {ability_type_03, ability_value_03}});
    unlockAbilityData = SetSlots({{unlock_ability_type_01, unlock_ability_value_01},
                                  {unlock_ability_type_02, unlock_ability_value_02},
                                  {unlock_ability_type_03, unlock_ability_value_03}});
}

}  // namespace Statics
