#pragma once

#include "engine/core/math.h"
#include "framework/collections/ordered_map.h"
#include "framework/gameplay/pool_kinds.h"
#include "statics/vocabulary/food_type.h"

using FoodCounts = OrderedMap<EFoodType, int>;

// A placed phone order, as it was when it was last saved.
struct CustomerData {
    OrderCustomerType type = OrderCustomerType::DeliveryCustomer;
    // Still wanted, and handed over.
    FoodCounts orderItems, holdItems;
    Vec3 position{0};
    int tableIndex = -1, chairIndex = -1;
    // Of the whole order, with every multiplier.
    int foodPrice = 0;
};

// Remembers the one pending phone order while its stage is not loaded. Nothing of it reaches the disk.
namespace TempDataManager {

void Init();
void UnInit();

// For the current stage.
void Save(CustomerData record);
// Null when the order is not that stage's, or the current one's.
const CustomerData* Load(int stageId);
const CustomerData* Load();
void Remove(int stageId);

}  // namespace TempDataManager
