/*
 * Opens the upgrade panel when the step tracker accepts an entering or staying collider, and
 * closes it when the tracker accepts the leaving one or the walk-on routine calls for it.
 */
#include "world/player/player_upgrade_area.h"

#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_panels.h"
#include "world/zones/area.h"

void PlayerUpgradeArea::OnTriggerEnter(Collider& other) {
    if (_step.Entered(other)) OpenUI();
}

void PlayerUpgradeArea::OnTriggerStay(Collider& other) {
    if (_step.Stays(other)) OpenUI();
}

void PlayerUpgradeArea::OnTriggerExit(Collider& other) {
    if (_step.Left(other)) CloseUI();
}

void PlayerUpgradeArea::OpenUI() {
    UpgradePanels& panels = Hud().Area<UpgradePanels>();
    // An event stage has one zone, and the player's own is Total wherever no music area reaches.
    Game().IsEventStage() ? panels.PlyerEventUpgradeUIOpen(Zone::Zone_1) : panels.PlayerUpgradeUIOpen();
    // The call above may leave no panel open; then the step is not marked answered and no routine
    // starts.
    if (!Hud().IsUpgradePanelOpen()) return;
    MatStep::Answered("the player's office");
    // Both entering and staying can lead here, so an earlier watch is ended before a new one
    // starts.
    StopRoutine("WalkOn");
    StartRoutine("WalkOn",
                 MatStep::GoesOnceWalkedOn([] { return Hud().IsUpgradePanelOpen(); }, {this, [this] { CloseUI(); }}));
}

void PlayerUpgradeArea::CloseUI() {
    UpgradePanels& panels = Hud().Area<UpgradePanels>();
    Game().IsEventStage() ? panels.PlayerTotalUpgradeUIClose() : panels.PlayerUpgradeUIClose();
}
