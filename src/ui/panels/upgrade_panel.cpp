/*
 * Fills and shows a sheet of slots, and redraws the whole sheet after a sale in one of them. A
 * slot raises Upgraded, and OnUpgraded refreshes its neighbours and the HUD's red dot. The event
 * panel sets its tabs and page first, then leaves the slots to the base class.
 */
#include "ui/panels/upgrade_panel.h"

#include "engine/ui/canvas_group.h"
#include "game/session/remote_switches.h"
#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_panels.h"
#include "ui/panels/upgrade_slot.h"

namespace {

constexpr float TAB_OFFSET = 130, BACK_TAB_ALPHA = 0.55f;

void PlaceTab(const Ref<CanvasGroup>& tab, bool isShown, float x) {
    tab->gameObject->SetActive(isShown);
    RectOf(tab)->SetAnchoredPosition({x, RectOf(tab)->AnchoredPosition().y});
}

}  // namespace

void UpgradePanel::Awake() {
    for (const Ref<UpgradeSlot>& slot : slots) slot->Upgraded.Add(this, &UpgradePanel::OnUpgraded);
}

void UpgradePanel::Open(Zone zone) {
    _zone = zone;
    for (const Ref<UpgradeSlot>& slot : slots) {
        const bool isPlayerSpeed =
            slot->Kind() == UpgradeKind::PlayerSpeedUpgrade || slot->Kind() == UpgradeKind::PlayerTotalSpeedUpgrade;
        // Decided anew at each opening, so a changed switch takes effect the next time the panel
        // opens.
        slot->gameObject->SetActive(!isPlayerSpeed || Game().Switches().abSpeedUpgrade != 1);
        slot->Show(zone);
    }
    gameObject->SetActive(true);
}

void UpgradePanel::OnUpgraded() {
    // A sale can change the others: a first hire lifts their covers, and spent jewels may leave
    // too few for their ad buttons.
    for (const Ref<UpgradeSlot>& slot : slots) slot->Refresh();
    Hud().Area<UpgradePanels>().PlayerTotalUpgradeRedDotCheck();
}

void EventUpgradePanel::Open(Zone zone, Pages pages) {
    // Side by side the tabs stand at -130 and 130; a single tab is centred at 0.
    const float offset = pages == Pages::Both ? TAB_OFFSET : 0;
    PlaceTab(playerTab, pages != Pages::Worker, -offset);
    PlaceTab(workerTab, pages != Pages::Player, offset);
    TurnTo(pages);
    UpgradePanel::Open(zone);
}

void EventUpgradePanel::SelectWorkerTotalPanel() {
    Open(_zone, Pages::Both);
    // Open has just put the player's page in front, so this has to follow it.
    TurnTo(Pages::Worker);
}

void EventUpgradePanel::TurnTo(Pages page) {
    // Both counts as the player's page, since only Worker turns to the other.
    const bool isWorkers = page == Pages::Worker;
    playerPage->SetActive(!isWorkers);
    workerPage->SetActive(isWorkers);
    playerTab->alpha = isWorkers ? BACK_TAB_ALPHA : 1;
    workerTab->alpha = isWorkers ? 1 : BACK_TAB_ALPHA;
}
