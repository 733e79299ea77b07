#include "ui/panels/upgrade_panels.h"

#include "engine/core/log.h"

void UpgradePanels::ShowPlayerTotalUpgradeButton(bool) { NotBuiltYet("UpgradePanels::ShowPlayerTotalUpgradeButton"); }
void UpgradePanels::PlayerTotalUpgradeUIClose() { NotBuiltYet("UpgradePanels::PlayerTotalUpgradeUIClose"); }
void UpgradePanels::HRUpgradeUIOpen(Zone) { NotBuiltYet("UpgradePanels::HRUpgradeUIOpen"); }
void UpgradePanels::HRUpgradeUIClose() { NotBuiltYet("UpgradePanels::HRUpgradeUIClose"); }
void UpgradePanels::WorkerEventUpgradeUIOpen(Zone) { NotBuiltYet("UpgradePanels::WorkerEventUpgradeUIOpen"); }
