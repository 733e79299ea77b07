/*
 * Files each loaded row under its group number and hands out whole groups. ParseJson adds the row
 * to a map kept for the run, and GetDataListWithGroup reads the same map, so a group is complete
 * only after its table has been parsed.
 */
#include "statics/stage/stage_object_groups.h"

#include <unordered_map>

#include "statics/store/lookup.h"

namespace Statics {
namespace {

// BALANCE is not used inside, but it makes a separate type, and so a separate map, for each table.
template <class Columns, int BALANCE>
struct Groups : std::unordered_map<int, std::vector<const Columns*>> {};

// The pointer type picks the overload: abilities sort by type, costs by level.
constexpr auto OrderColumn(const IStageObjectAbilityData*) { return &IStageObjectAbilityData::type; }
constexpr auto OrderColumn(const IStageObjectCostData*) { return &IStageObjectCostData::level; }

}  // namespace

std::vector<UpgradableAbilityInfo> IStageObjectAbilityData::AbilityInfos() const {
    std::vector<UpgradableAbilityInfo> infos = {
        {EAbilityType(type_1), value_1}, {EAbilityType(type_2), value_2}, {EAbilityType(type_3), value_3}};
    // If only type_2 names no ability, the first and third remain, in that order.
    std::erase_if(infos, [](const UpgradableAbilityInfo& info) { return !IsDefined(info.abilityType); });
    return infos;
}

EFoodType IStageObjectAbilityData::FoodType() const { return DefinedOrZero<EFoodType>(food_type); }

std::vector<UpgradableCostInfo> IStageObjectCostData::CostInfos() const {
    if (!IsDefined(ECurrencyType(type_1))) return {};
    return {{ECurrencyType(type_1), value_1}};
}

template <class Columns, int BALANCE>
void GroupedRow<Columns, BALANCE>::ParseJson() {
    // The map keeps the address of this row, so the row must not move or die while the map is in
    // use.
    InsertByOrder<Columns>(PerRun<Groups<Columns, BALANCE>>()[this->group_id], this, OrderColumn(this));
}

template <class Columns, int BALANCE>
const std::vector<const Columns*>& GroupedRow<Columns, BALANCE>::GetDataListWithGroup(int groupId) {
    // Asking for an unknown group adds an empty one. Later insertions leave references to existing
    // groups valid.
    return PerRun<Groups<Columns, BALANCE>>()[groupId];
}

// The template bodies are visible only here, so another balance needs its own instantiations.
template struct GroupedRow<IStageObjectAbilityData, 1>;
template struct GroupedRow<IStageObjectAbilityData, 2>;
template struct GroupedRow<IStageObjectCostData, 1>;
template struct GroupedRow<IStageObjectCostData, 2>;

}  // namespace Statics
