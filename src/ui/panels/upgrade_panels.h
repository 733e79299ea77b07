#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/zone.h"

// Opens and closes the panels on which the player and the workers are upgraded.
class UpgradePanels : public Component {
public:
    void ShowPlayerTotalUpgradeButton(bool shown);
    void PlayerTotalUpgradeUIClose();
    void HRUpgradeUIOpen(Zone zone);
    void HRUpgradeUIClose();
    void WorkerEventUpgradeUIOpen(Zone zone);
};
