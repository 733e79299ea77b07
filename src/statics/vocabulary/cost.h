#pragma once

#include <vector>

#include "statics/vocabulary/item_type.h"

// One part of a price.
struct CostItem {
    ItemType itemType = ItemType::Money;
    int itemCount = 0;

    bool operator==(const CostItem&) const = default;
};

// Everything to pay for one level.
struct CostData {
    std::vector<CostItem> cost;

    bool operator==(const CostData&) const = default;
};
