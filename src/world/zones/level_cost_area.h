#pragma once

#include "statics/stage/stage_object.h"
#include "world/zones/build_area.h"

// A build pad whose price is the first level of a stage-object row.
class LevelCostArea : public BuildArea, public IStageObject {
public:
    StageObjectKey upgradableObjectDataKey;
    // Entry 0 builds; a table's later entries reach its grades.
    std::vector<CostData> levelCost;

    std::span<const CostItem> FullCost() const override;
    const Statics::StageObjectData* StageObjectData() const override { return upgradableObjectDataKey.Row(); }
    void Init() override;
    void InitPrice() override;
};
