/*
 * Fills a station's upgrade costs and per-grade values from the row that its key names. Each Init
 * only pairs its own tables with the abilities that feed them, and InitTables does the shared
 * work: costs first, then table sizes, then values.
 */
#include "statics/tuning/station_tuning.h"

#include "framework/gameplay/level_table_helper.h"
#include "statics/stage/data_parse_helper.h"

void StationData::InitTables(std::initializer_list<AbilityTable> tables) {
    if (upgradableObjectDataKey.IsEmpty()) return;
    levelCost = DataParseHelper::TryParseCostData(StageObjectData()).value_or(levelCost);

    const auto grades = StageObjectData()->AbilityDataList();
    // The loop below indexes each table by grade, so they are sized first: three hand-set entries
    // and a row of five grades give five.
    for (const AbilityTable& each : tables) Common::Helper::ResizeKeepValues(each.table, std::ssize(grades));
    for (size_t grade = 0; grade < grades.size(); ++grade)
        for (const AbilityTable& each : tables)
            Common::Helper::InitDataForTryParseAbility(each.table[grade].value, grades[grade], each.ability);
}

void CoffeeMachineData::Init() {
    InitTables({{delayLevel, EAbilityType::Delay_Pixed}, {maxValueLevel, EAbilityType::MaxStackCount_Point}});
}

void CounterData::Init() { InitTables({{workerSellTimerLevel, EAbilityType::Delay_Pixed}}); }

void DriveCarCounterData::Init() { InitTables({{sellPriceLevel, EAbilityType::IncreaseSellPrice_Point}}); }

// InitTables reads both the costs and the grades through this override.
const Statics::StageObjectData* PackageTableData::StageObjectData() const {
    return upgradableObjectDataKey.Row(StageObjectKey::STAGE_OBJECT_TAG);
}

void PackageTableData::Init() {
    InitTables({{delayLevel, EAbilityType::Delay_Pixed}, {maxItemValueLevel, EAbilityType::MaxStackCount_Point}});
}
