/*
 * Copies ability rows into plain arrays and reads values back from tables by level and type. The
 * filling functions differ in what they do without data: some leave the array alone, while the
 * food types take a fallback. The reading functions clamp their indexes and return an empty
 * optional where there is no usable value.
 */
#include "framework/gameplay/level_table_helper.h"

#include <algorithm>
#include <set>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "framework/log/debug_logger.h"
#include "statics/stage/data_parse_helper.h"

namespace Common::Helper {
namespace {

// A type of its own, because PerRun is asked by type and this set must not mix with another set of
// strings.
struct LoggedNonPositiveFields : std::set<std::string> {};

float RawValue(const Statics::IStageObjectAbilityData& row, RawDataType column) {
    const float values[] = {row.value_1, row.value_2, row.value_3};
    return values[ToInt(column)];
}

template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
    // The list must not be empty, so callers check that first. With 5 entries, index 9 reads entry
    // 4 and index -1 reads entry 0.
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

void InitData(std::vector<float>& array, const Statics::AbilityRows& rows, RawDataType column,
              std::string_view variableName) {
    if (rows.empty()) {
        if (!variableName.empty())
            DebugLogger::LogError(
                Format("{0} 스태틱 데이터가 비어있습니다. dataListCount {1}", variableName, rows.size()));
        return;
    }
    array.clear();
    for (const auto* row : rows) array.push_back(RawValue(*row, column));
}

void InitData(std::vector<int>& array, const Statics::AbilityRows& rows, RawDataType column) {
    if (!rows.empty()) array.clear();
    for (const auto* row : rows) array.push_back(Saturate(RawValue(*row, column)));
}

void InitDataForTryParseAbility(std::vector<float>& array, const Statics::AbilityRows& rows, EAbilityType abilityType,
                                std::string_view variableName) {
    // The array is written only on success, so a failed parse leaves the earlier values in place.
    if (auto values = DataParseHelper::TryParseAbility(abilityType, rows)) {
        array = std::move(*values);
        return;
    }
    const std::string name = variableName.empty() ? EnumName(abilityType) : std::string(variableName);
    DebugLogger::LogError(name + " 스태틱 데이터 파싱에 실패했습니다.");
}

void InitDataForTryParseFoodType(std::vector<Statics::EFoodType>& array,
                                 const std::vector<Statics::EFoodType>& fallback, const Statics::AbilityRows& rows) {
    // Unlike the abilities above, a failed parse replaces the array here, and without an error.
    array = DataParseHelper::TryParseFoodType(rows).value_or(fallback);
}

std::optional<float> TryGetLevelTypeValue(const std::vector<TypeValueFloat>& table, int level, int type) {
    if (table.empty()) return std::nullopt;
    const std::vector<float>& values = Nearest(table, level).value;
    return values.empty() ? std::nullopt : std::optional(Nearest(values, type));
}

std::optional<float> TryGetPositiveLevelTypeValue(const std::vector<TypeValueFloat>& table, int level, int type,
                                                  std::string_view fieldName) {
    const std::optional<float> value = TryGetLevelTypeValue(table, level, type);
    // A missing value returns here too, without being logged.
    if (!value || *value > 0) return value;
    // The insertion succeeds only the first time, so repeated reads don't flood the log. The key
    // is the field name alone: a second bad level of the same field stays silent.
    if (PerRun<LoggedNonPositiveFields>().emplace(fieldName).second)
        DebugLogger::LogError(Format("{0} 스태틱 값이 {1} 입니다. level {2} / type {3} - 기본값을 사용합니다.",
                                     fieldName, *value, level, type));
    return std::nullopt;
}

}  // namespace Common::Helper
