#pragma once

#include <string>

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/item_type.h"

// The price label of a pad: a line for each item but empty cups, with money multiplied by the stage's unit.
std::string GetCreateCostText(const OrderedMap<ItemType, int>& costs);
inline std::string GetUpgradeCostText(const OrderedMap<ItemType, int>& costs) { return GetCreateCostText(costs); }
