#pragma once

#include <memory>

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/item_type.h"

// What remains to pay of a price. Money is counted in the stage's money units.
using CostMap = OrderedMap<ItemType, int>;
// A zone and its stage's save record hold the same map.
using SharedCost = std::shared_ptr<CostMap>;
