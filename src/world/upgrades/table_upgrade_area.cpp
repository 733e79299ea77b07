#include "world/upgrades/table_upgrade_area.h"

std::span<const CostItem> TableUpgradeArea::FullCost() const {
    NotBuiltYet("TableUpgradeArea::FullCost");
    return {};
}

void TableUpgradeArea::PriceSetting() { NotBuiltYet("TableUpgradeArea::PriceSetting"); }
void TableUpgradeArea::SetPrice(const CostMap&) { NotBuiltYet("TableUpgradeArea::SetPrice"); }
void TableUpgradeArea::CreateForCheat() { NotBuiltYet("TableUpgradeArea::CreateForCheat"); }
void TableUpgradeArea::OnLastUnitLanded(ItemType) { NotBuiltYet("TableUpgradeArea::OnLastUnitLanded"); }

bool TableUpgradeArea::AcceptsPlayer() const {
    NotBuiltYet("TableUpgradeArea::AcceptsPlayer");
    return false;
}
