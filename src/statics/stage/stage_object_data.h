#pragma once

#include <array>
#include <string>
#include <string_view>

#include "statics/stage/stage_object_groups.h"

namespace Statics {

// One tunable thing of a stage, such as "Stage_3_Counter". It names the groups that hold its prices and abilities.
// The names that exist are listed in assets/tables/stage_objects.py.
struct StageObjectData : Data {
    static constexpr int GRADE_COUNT = 3;

    int cost_group_id = 0, cost_group_2_id = 0;
    int ability_group_level0_id = 0, ability_group_level1_id = 0, ability_group_level2_id = 0;
    int ability_group_2_level0_id = 0, ability_group_2_level1_id = 0, ability_group_2_level2_id = 0;
    COLUMNS(cost_group_id, cost_group_2_id, ability_group_level0_id, ability_group_level1_id, ability_group_level2_id,
            ability_group_2_level0_id, ability_group_2_level1_id, ability_group_2_level2_id);

    // Stage 2 and "Counter" give "Stage_3_Counter".
    static std::string Key(int stageId, std::string_view name);

    // One row for each level. Having none is logged, once.
    const CostRows& CostDataList() const;
    // For each grade, one row for each type.
    std::array<AbilityRows, GRADE_COUNT> AbilityDataList() const;

private:
    mutable bool _hasReportedNoCost = false;
};

}  // namespace Statics

// The remote switch "AB_BALANCE", fixed for the run when it is first read. 2 selects the second set of tables.
namespace ABTestKeyHelper::StageObject {

int Style();
inline int AbilityStyle() { return Style(); }

}  // namespace ABTestKeyHelper::StageObject
