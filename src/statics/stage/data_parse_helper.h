// Turns a stage object's rows into what the game works with. Each gives nothing when there are no rows.
#pragma once

#include <optional>
#include <vector>

#include "statics/stage/stage_object_data.h"
#include "statics/vocabulary/cost.h"

namespace DataParseHelper {

// The price of the first level.
std::optional<std::vector<CostItem>> TryParseCostItem(const Statics::StageObjectData* object);
// The price of every level.
std::optional<std::vector<CostData>> TryParseCostData(const Statics::StageObjectData* object);
// One value for each row. A row without the ability repeats the value before it, beginning with the default.
std::optional<std::vector<float>> TryParseAbility(EAbilityType abilityType, const Statics::AbilityRows& rows,
                                                  float defaultValue = 0);
std::optional<std::vector<Statics::EFoodType>> TryParseFoodType(const Statics::AbilityRows& rows);

}  // namespace DataParseHelper
