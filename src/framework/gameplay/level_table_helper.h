// Fills a facility's arrays from its ability rows, and reads them without going out of bounds.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "statics/stage/stage_object_groups.h"
#include "statics/vocabulary/type_value_float.h"

// Which of an ability row's three values is meant.
enum class RawDataType { RawData_Type_1, RawData_Type_2, RawData_Type_3 };

namespace Common::Helper {

// The array becomes one value for each row; whole numbers are cut. Without rows it stays, which a name makes an error.
void InitData(std::vector<float>& array, const Statics::AbilityRows& rows, RawDataType column,
              std::string_view variableName = {});
void InitData(std::vector<int>& array, const Statics::AbilityRows& rows, RawDataType column);
// Without rows the array stays, and an error names it, or else the ability.
void InitDataForTryParseAbility(std::vector<float>& array, const Statics::AbilityRows& rows, EAbilityType abilityType,
                                std::string_view variableName = {});
void InitDataForTryParseFoodType(std::vector<Statics::EFoodType>& array,
                                 const std::vector<Statics::EFoodType>& fallback, const Statics::AbilityRows& rows);
inline void ResizeKeepValues(std::vector<TypeValueFloat>& table, int length) { table.resize(length); }

// The level and the type are clamped into the table. Nothing when the table or that level is empty.
std::optional<float> TryGetLevelTypeValue(const std::vector<TypeValueFloat>& table, int level, int type);
// Also nothing for a value that is not above 0, which is logged once for each field name.
std::optional<float> TryGetPositiveLevelTypeValue(const std::vector<TypeValueFloat>& table, int level, int type,
                                                  std::string_view fieldName);

}  // namespace Common::Helper
