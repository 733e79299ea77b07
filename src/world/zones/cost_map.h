#pragma once

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/item_type.h"

// What remains to pay of a price. Money is counted in the stage's money units.
using CostMap = OrderedMap<ItemType, int>;
