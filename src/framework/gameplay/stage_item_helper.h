// Which item carries a food on a stage. Each gives ItemType::Total when there is none.
#pragma once

#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"

namespace Common::Helper {

ItemType GetStageItemType(int stageId, Statics::EFoodType food);
ItemType GetStagePackageType(int stageId);
ItemType GetStageExpandStagePackageType(int stageId);
// The item whose placement offsets this one shares; usually itself.
ItemType GetItemTypeOffset(ItemType type);

}  // namespace Common::Helper
