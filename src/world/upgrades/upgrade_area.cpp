#include "world/upgrades/upgrade_area.h"

std::span<const CostItem> UpgradeArea::FullCost() const {
    NotBuiltYet("UpgradeArea::FullCost");
    return {};
}

void UpgradeArea::PriceSetting() { NotBuiltYet("UpgradeArea::PriceSetting"); }
void UpgradeArea::SetPrice(const CostMap&) { NotBuiltYet("UpgradeArea::SetPrice"); }
void UpgradeArea::CreateForCheat() { NotBuiltYet("UpgradeArea::CreateForCheat"); }
void UpgradeArea::OnLastUnitLanded(ItemType) { NotBuiltYet("UpgradeArea::OnLastUnitLanded"); }

bool UpgradeArea::AcceptsPlayer() const {
    NotBuiltYet("UpgradeArea::AcceptsPlayer");
    return false;
}

void UpgradeArea::SetSprite(SpritePtr, SpritePtr) { NotBuiltYet("UpgradeArea::SetSprite"); }
