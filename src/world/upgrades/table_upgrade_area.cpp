/*
 * Answers the upgrade pad's questions about a dining table through the linked TableArea. Grade and
 * type live on the table, the price list and the upgrade count on the area, and no copy is kept
 * here.
 */
#include "world/upgrades/table_upgrade_area.h"

#include "world/customers/dining/table.h"
#include "world/zones/table_area.h"

Ref<Transform> TableUpgradeArea::FacilityTransform() const { return tableArea->table->transform; }
int TableUpgradeArea::Grade() const { return tableArea->table->grade; }
int TableUpgradeArea::CurType() const { return tableArea->table->CurTableType(); }
const std::vector<CostData>& TableUpgradeArea::LevelCost() const { return tableArea->levelCost; }
int& TableUpgradeArea::UpgradeCount() { return tableArea->upgradeCount; }
void TableUpgradeArea::Preview(int type) { tableArea->table->Preview(type); }

const std::vector<StageTypeThumbnails>& TableUpgradeArea::Thumbnails() const {
    return tableArea->table->gradeObjectThumbnails;
}

std::vector<UpgradePad::Ability> TableUpgradeArea::Abilities(int type) const {
    const Table& table = *tableArea->table;
    // Each value is paired with that of grade 0, type 0, the base from which the gain is worked
    // out.
    return {{"UPGRADE_ABILITY_SPEED", Ability::Measure::Seconds, table.GetFoodEatTimerLevel(table.grade, type),
             table.GetFoodEatTimerLevel(0, 0)},
            {"UPGRADE_ABILITY_PRICE", Ability::Measure::Percent, table.GetTipPriceIncreaseLevel(table.grade, type),
             table.GetTipPriceIncreaseLevel(0, 0)}};
}

void TableUpgradeArea::RaiseFacility() {
    Table& table = *tableArea->table;
    // Kept before SetTableType puts the type back to 0.
    table.prevType = table.GetTableType();
    ++table.grade;
    table.SetTableType(0);
}

void TableUpgradeArea::ApplyType(int type, bool isNewGrade) {
    Table& table = *tableArea->table;
    // A new grade empties the purchased types; a change adds the type being left, read before
    // ObjectUpgrade runs.
    if (isNewGrade) {
        table.ClearTablePurchasedType();
    } else if (type != CurType()) {
        table.AddTablePurchasedType(CurType());
    }
    table.ObjectUpgrade(type);
}
