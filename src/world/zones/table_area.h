#pragma once

#include "world/zones/level_cost_area.h"

class Table;
class TableUpgradeArea;

// Builds a dining table, and afterwards puts out the table's upgrade pad whenever an upgrade is due.
class TableArea : public LevelCostArea {
public:
    Ref<Table> table;
    // May be empty.
    Ref<TableUpgradeArea> tableUpgradeArea;
    LINKS_WITH(LevelCostArea, table)

    // Upgrades that the stage's flow has granted and that are not made yet.
    int upgradeCount = 0;

    Ref<GameObject> Facility() const override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    EStarLevelFacilityType ExpType() const override { return EStarLevelFacilityType::Table; }
    void OnPlayerStill() override;
    void OnBought() override;
    void Install() override;
    void Build() override;

private:
    void CountActiveTables(int zone);
    void OpenFeaturesByTableCount();
    bool IsUpgradeDue() const;
};
