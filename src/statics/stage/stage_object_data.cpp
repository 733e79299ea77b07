/*
 * Chooses between two sets of price and ability tables for a stage object. Style reads the remote
 * switch once and keeps it for the run, and both list methods ask it which group ids and which
 * table to use. A style other than 2 means the first set.
 */
#include "statics/stage/stage_object_data.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "framework/log/debug_logger.h"
#include "statics/remote_config/remote_config_helper.h"

namespace {

// UNREAD marks a style that has not been fetched yet.
constexpr int UNREAD = -1, FIRST_BALANCE = 1, SECOND_BALANCE = 2;

struct Balance {
    int style = UNREAD;
};

int ReadStyle() {
    const std::string text = RemoteConfigHelper::Get("AB_BALANCE");
    if (const auto style = ParseInt(text)) return *style;
    DebugLogger::LogError(
        "[ABTestKeyHelper.StageObject.Style.Get] RemoteConfig 값 을 정수로 변환할 수 없습니다. value: " + text);
    // Style stores this fallback too, so a text that is no number is logged once and not read
    // again.
    return FIRST_BALANCE;
}

}  // namespace

int ABTestKeyHelper::StageObject::Style() {
    int& style = PerRun<Balance>().style;
    if (style == UNREAD) style = ReadStyle();
    return style;
}

namespace Statics {

std::string StageObjectData::Key(int stageId, std::string_view name) {
    // Stage ids count from 0 but keys from 1, so stage 0 gives "Stage_1_" and the name.
    return Format("Stage_{0}_{1}", stageId + 1, name);
}

const CostRows& StageObjectData::CostDataList() const {
    const CostRows& rows = ABTestKeyHelper::StageObject::Style() == SECOND_BALANCE
                               ? StageObjectCostData2::GetDataListWithGroup(cost_group_2_id)
                               : StageObjectCostData::GetDataListWithGroup(cost_group_id);
    // The exchange runs only when the rows are empty, so the flag is set by the first failure and
    // silences later ones.
    if (rows.empty() && !std::exchange(_hasReportedNoCost, true))
        DebugLogger::LogError(
            Format("[stageObjectData.CostDataList.Get] 해당 정보를 찾을 수 없습니다. key: {0},  groupIds: {1}", key,
                   cost_group_id));
    return rows;
}

std::array<AbilityRows, StageObjectData::GRADE_COUNT> StageObjectData::AbilityDataList() const {
    if (ABTestKeyHelper::StageObject::AbilityStyle() == SECOND_BALANCE) {
        const auto group = &StageObjectAbilityData2::GetDataListWithGroup;
        // The lists are copied into the array, but the row pointers in them still refer to the
        // table's rows.
        return {group(ability_group_2_level0_id), group(ability_group_2_level1_id), group(ability_group_2_level2_id)};
    }
    const auto group = &StageObjectAbilityData::GetDataListWithGroup;
    return {group(ability_group_level0_id), group(ability_group_level1_id), group(ability_group_level2_id)};
}

}  // namespace Statics
