#include "world/player/player_upgrade_area.h"

#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_panels.h"
#include "world/zones/area.h"

void PlayerUpgradeArea::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    _steppedOn = true;
    OnTriggerStay(other);
}

// A step taken while the camera is away on a visit opens the panel once it is back, if the player still stands here.
void PlayerUpgradeArea::OnTriggerStay(Collider& other) {
    if (!_steppedOn || !Area::IsReactingTo(other)) return;
    _steppedOn = false;
    OpenUI();
}

void PlayerUpgradeArea::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    _steppedOn = false;
    CloseUI();
}

void PlayerUpgradeArea::OpenUI() {
    UpgradePanels& panels = Hud().Area<UpgradePanels>();
    // An event stage has one zone, and the player's own is Total wherever no music area reaches.
    Game().IsEventStage() ? panels.PlyerEventUpgradeUIOpen(Zone::Zone_1) : panels.PlayerUpgradeUIOpen();
}

void PlayerUpgradeArea::CloseUI() {
    UpgradePanels& panels = Hud().Area<UpgradePanels>();
    Game().IsEventStage() ? panels.PlayerTotalUpgradeUIClose() : panels.PlayerUpgradeUIClose();
}
