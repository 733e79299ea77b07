// What the player and a zone's workers can do at each upgrade level, and what each step costs. Init takes it from the
// tables, and leaves what was set by hand wherever those have nothing. Price n is that of the step from level n.
#pragma once

#include <vector>

#include "statics/stage/stage_object.h"
#include "statics/vocabulary/cost.h"

class PlayerData : public IStageObject {
public:
    StageObjectKey speedDataKey, capacityDataKey, priceUpDataKey;
    std::vector<int> maxCount = {2, 5, 8, 11, 14, 17};
    std::vector<float> moveSpeed = {3.0f, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f};
    // Added to the price of each item sold.
    std::vector<int> priceUp = {1, 2, 3, 4, 5, 6};

    const Statics::StageObjectData* StageObjectData() const override;
    void Init() override;
};

class PlayerUpgradeData : public IStageObject {
public:
    StageObjectKey speedDataKey, capacityDataKey, priceUpDataKey;
    std::vector<CostData> playerSpeedCostDatas, playerCapacityCostDatas, playerPriceCostDatas;

    const Statics::StageObjectData* StageObjectData() const override;
    void Init() override;
};

class WorkerData : public IStageObject {
public:
    StageObjectKey speedDataKey, capacityDataKey;
    std::vector<int> maxCount = {1, 2, 3, 4, 5, 6};
    std::vector<float> moveSpeed = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};

    const Statics::StageObjectData* StageObjectData() const override { return speedDataKey.Row(); }
    void Init() override;
};

class WorkerUpgradeData : public IStageObject {
public:
    StageObjectKey speedDataKey, capacityDataKey, employDataKey;
    std::vector<CostData> workerSpeedCostDatas, workerCapacityCostDatas, workerEmployCostDatas;

    const Statics::StageObjectData* StageObjectData() const override;
    void Init() override;
};
