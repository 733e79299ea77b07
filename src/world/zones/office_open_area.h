#pragma once

#include "statics/stage/stage_object.h"
#include "world/zones/build_area.h"

// Builds an office and opens its panel. It takes no claim on the player, so it must overlap no other pad.
class OfficeOpenArea : public BuildArea, public IStageObject {
public:
    StageObjectKey upgradableObjectDataKey;
    std::vector<CostItem> createCost;

    OfficeOpenArea() {
        _visit.claimsPlayer = false;
        _rules.releasesAfterRun = false;
    }

    std::span<const CostItem> FullCost() const override { return createCost; }
    const Statics::StageObjectData* StageObjectData() const override { return upgradableObjectDataKey.Row(); }
    void Init() override;
    // Leaves the panel closed.
    void CreateForCheat() override;

protected:
    bool OffersAd() const override { return false; }
    void Build() override;
    void OnPresented() override;
    virtual void OpenPanel() = 0;

private:
    Routine OpenOnceBack();

    bool _opensPanel = true;
};
