/*
 * Declares an upgrade pad that forwards to the table and the area behind it and holds no facility
 * state of its own.
 */
#pragma once

#include "world/upgrades/upgrade_pad.h"

class TableArea;

// The upgrade pad of a dining table.
class TableUpgradeArea : public UpgradePad {
public:
    // It and its table must be set before the pad is asked about its facility.
    Ref<TableArea> tableArea;
    LINKS_WITH(UpgradePad, tableArea)

    TableUpgradeArea() { previewLead = 3.5f; }

    EUpgradeObjectView Kind() const override { return EUpgradeObjectView::TABLE; }
    Ref<Transform> FacilityTransform() const override;
    int Grade() const override;
    int CurType() const override;
    const std::vector<StageTypeThumbnails>& Thumbnails() const override;
    std::vector<Ability> Abilities(int type) const override;
    void Preview(int type) override;

protected:
    const std::vector<CostData>& LevelCost() const override;
    // A reference, so what is written through it lands in the area's own count.
    int& UpgradeCount() override;
    EWhereToUse WhereToUse() const override { return EWhereToUse::Table; }
    void RaiseFacility() override;
    void ApplyType(int type, bool isNewGrade) override;
};
