/*
 * Holds the decoration rows and files each one under its stage as it is parsed. The three ability
 * slots are plain numbers in the table, and the accessors cast them to the enum without checking
 * the range.
 */
#pragma once

#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/ability_type.h"

namespace Statics {

// A stage's bought decoration and what it does.
struct Decoration : Data {
    int decoration_id = 0, stage = 0;
    int ability_type_01 = 0, ability_type_02 = 0, ability_type_03 = 0;
    float ability_value_01 = 0, ability_value_02 = 0, ability_value_03 = 0;
    COLUMNS(decoration_id, stage, ability_type_01, ability_type_02, ability_type_03, ability_value_01, ability_value_02,
            ability_value_03);

    LOOKUP(ByStage, OrderedMap<int, std::vector<const Decoration*>>);

    // The list keeps pointers to the rows themselves, in parse order, so a row must stay at its
    // address.
    void ParseJson() override { ByStage()[stage].push_back(this); }

    // A slot counts as used by its type alone; a value beside type 0 is ignored.
    bool HasAbility() const { return ability_type_01 != 0 || ability_type_02 != 0 || ability_type_03 != 0; }
    EDecorationAbilityType AbilityType01() const { return EDecorationAbilityType(ability_type_01); }
    EDecorationAbilityType AbilityType02() const { return EDecorationAbilityType(ability_type_02); }
    EDecorationAbilityType AbilityType03() const { return EDecorationAbilityType(ability_type_03); }
};

}  // namespace Statics
