#pragma once

// The current stage's food slots, and whether an order and a table have kinds in common.
#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"

namespace Common::Helper {

ItemType GetStageItemType(EFoodType slot);
EFoodType GetEFoodType(ItemType item);
EFoodTypeFlag GetEFoodTypeFlag(ItemType item);

// Whether both sides hold the same kinds, and any at all.
bool GetSameMenuKind(int burgers, int drinks, int fries, int tableBurgers, int tableDrinks, int tableFries);

// Whether the table has any item that is wanted.
template <class Stack>
bool GetSameMenuKind(const OrderedMap<ItemType, int>& wanted, const OrderedMap<ItemType, Stack>& onTable) {
    for (const auto& [type, stack] : onTable)
        for (const auto& [wantedType, count] : wanted)
            if (wantedType == type && count > 0 && !stack.empty()) return true;
    return false;
}

}  // namespace Common::Helper
