/*
 * Fills the level values and upgrade prices of the player and the workers from the table rows that
 * their keys name. A list without usable data keeps what it held before Init. An empty level list
 * is logged, while prices that cannot be had are passed over silently here.
 */
#include "statics/tuning/character_tuning.h"

#include "framework/gameplay/level_table_helper.h"
#include "framework/log/debug_logger.h"
#include "statics/stage/data_parse_helper.h"

namespace {

const Statics::StageObjectData* RowOf(const StageObjectKey& key) { return key.Row(StageObjectKey::STAGE_OBJECT_TAG); }

template <class Value>
void InitLevels(std::vector<Value>& levels, const Statics::StageObjectData* row, const std::string& label) {
    const Statics::AbilityRows steps = row->AbilityDataList().front();
    // Returning before InitData leaves the levels untouched, so the defaults set beforehand stay
    // in force.
    if (steps.empty()) return DebugLogger::LogError(label + " 스태틱 데이터가 비어있어 인스펙터 기본값을 사용합니다.");
    Common::Helper::InitData(levels, steps, RawDataType::RawData_Type_1);
}

void InitPrices(std::vector<CostData>& prices, const StageObjectKey& key) {
    // Two cases keep the present prices: an empty key, which is not looked up at all, and a row
    // whose costs cannot be parsed, where value_or hands the same list back.
    if (!key.IsEmpty()) prices = DataParseHelper::TryParseCostData(RowOf(key)).value_or(prices);
}

}  // namespace

// The speed key alone stands for the whole object; the capacity and price keys are not asked.
const Statics::StageObjectData* PlayerData::StageObjectData() const { return RowOf(speedDataKey); }

void PlayerData::Init() {
    InitLevels(moveSpeed, RowOf(speedDataKey), "[PlayerData] Player MoveSpeed");
    InitLevels(maxCount, RowOf(capacityDataKey), "[PlayerData] Player MaxCount");
    InitLevels(priceUp, RowOf(priceUpDataKey), "[PlayerData] Player PriceUp");
}

const Statics::StageObjectData* PlayerUpgradeData::StageObjectData() const { return RowOf(speedDataKey); }

void PlayerUpgradeData::Init() {
    InitPrices(playerSpeedCostDatas, speedDataKey);
    InitPrices(playerCapacityCostDatas, capacityDataKey);
    InitPrices(playerPriceCostDatas, priceUpDataKey);
}

void WorkerData::Init() {
    // Worker levels come from Row() without a tag, whereas the player's levels and all prices go
    // through RowOf and its STAGE_OBJECT_TAG.
    InitLevels(moveSpeed, speedDataKey.Row(), "[WorkerData] Worker MoveSpeed");
    InitLevels(maxCount, capacityDataKey.Row(), "[WorkerData] Worker MaxCount");
}

const Statics::StageObjectData* WorkerUpgradeData::StageObjectData() const { return RowOf(speedDataKey); }

void WorkerUpgradeData::Init() {
    InitPrices(workerSpeedCostDatas, speedDataKey);
    InitPrices(workerCapacityCostDatas, capacityDataKey);
    InitPrices(workerEmployCostDatas, employDataKey);
}
