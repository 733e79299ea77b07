#pragma once

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/zone.h"

// The HUD's area that opens and closes the panels of the player's upgrades.
class PlayerUpgradePanels : public Component {
public:
    void PlayerUpgradeUIOpen() { NotBuiltYet("UIManager::PlayerUpgradeUIOpen"); }
    void PlayerUpgradeUIClose() { NotBuiltYet("UIManager::PlayerUpgradeUIClose"); }
    void PlyerEventUpgradeUIOpen(Zone /*zone*/) { NotBuiltYet("UIManager::PlyerEventUpgradeUIOpen"); }
    void PlayerTotalUpgradeUIClose() { NotBuiltYet("UIManager::PlayerTotalUpgradeUIClose"); }
};
