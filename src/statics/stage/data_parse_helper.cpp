/*
 * Turns the rows of a stage object into plain lists of costs, ability values and foods. Both cost
 * functions pass rows from CostDataList through CostItems, so the balance chosen there also
 * decides these prices. No object or no rows gives nullopt, while a row without a usable price
 * still gives an empty list.
 */
#include "statics/stage/data_parse_helper.h"

#include <algorithm>

#include "framework/log/debug_logger.h"

namespace DataParseHelper {
namespace {

std::vector<CostItem> CostItems(const Statics::IStageObjectCostData& row) {
    std::vector<CostItem> items;
    for (const auto& [currency, amount] : row.CostInfos()) {
        if (currency == ECurrencyType::Unknown) continue;
        if (currency != ECurrencyType::Money && currency != ECurrencyType::Jewel)
            DebugLogger::LogError("[DataParaseHelper.TryParseCost] 지원하지 않는 재화 타입 입니다. type: " +
                                  EnumName(currency));
        // Whatever is not Jewel is priced as Money here, also after the error above.
        items.push_back({currency == ECurrencyType::Jewel ? ItemType::Jewel : ItemType::Money, amount});
    }
    return items;
}

}  // namespace

std::optional<std::vector<CostItem>> TryParseCostItem(const Statics::StageObjectData* object) {
    if (!object || object->CostDataList().empty()) return std::nullopt;
    // The rows rise by level, so the front one is the lowest.
    return CostItems(*object->CostDataList().front());
}

std::optional<std::vector<CostData>> TryParseCostData(const Statics::StageObjectData* object) {
    if (!object || object->CostDataList().empty()) return std::nullopt;
    std::vector<CostData> levels;
    // A row without items still adds an entry, so positions keep matching the rows.
    for (const auto* row : object->CostDataList()) levels.push_back({CostItems(*row)});
    return levels;
}

std::optional<std::vector<float>> TryParseAbility(EAbilityType abilityType, const Statics::AbilityRows& rows,
                                                  float defaultValue) {
    if (rows.empty()) return std::nullopt;
    std::vector<float> values;
    // With a default of 1 and rows holding 5, nothing and 7, the result is 5, 5, 7.
    float carried = defaultValue;
    for (const auto* row : rows) {
        // AbilityInfos returns a new vector, which must outlive the iterator into it.
        const auto infos = row->AbilityInfos();
        const auto info = std::ranges::find(infos, abilityType, &Statics::UpgradableAbilityInfo::abilityType);
        if (info != infos.end()) carried = info->value;
        values.push_back(carried);
    }
    return values;
}

std::optional<std::vector<Statics::EFoodType>> TryParseFoodType(const Statics::AbilityRows& rows) {
    if (rows.empty()) return std::nullopt;
    std::vector<Statics::EFoodType> foods;
    for (const auto* row : rows) foods.push_back(row->FoodType());
    return foods;
}

}  // namespace DataParseHelper
