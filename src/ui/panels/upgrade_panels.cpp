/*
 * Picks one of two layouts for each panel from the remote switch and passes the HUD's open and
 * close calls on to it. The switch is read at each call rather than stored. It also keeps the red
 * dot of the total upgrade button, which is worked out again on every money change, after each
 * upgrade and whenever the button is set for a stage.
 */
#include "ui/panels/upgrade_panels.h"

#include "game/flow/flow_progress.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/ui_manager.h"
#include "ui/panels/ability_upgrade.h"
#include "ui/panels/upgrade_panel.h"

namespace {

using Pages = EventUpgradePanel::Pages;

int Variant() { return Game().Switches().abUpgrade; }

// The cap is tested first because a price may only be asked for below it. A level that takes an ad
// counts as within reach whatever the player has: level 2 lights the dot with no money, while
// level 3 needs the price.
bool IsWithinReach(UpgradeKind kind) {
    const AbilityUpgrade ability(kind);
    return !ability.IsAtTop() && (AbilityUpgrade::IsADUpgradeButton(ability.Level()) ||
                                  Game().Wallets().SpendableMoney() >= ability.NextMoneyPrice());
}

}  // namespace

void UpgradePanels::Start() {
    Game().MoneyChange.Add(this, &UpgradePanels::PlayerTotalUpgradeRedDotCheck);
    // An office that goes with its stage never sees the player leave.
    Game().ChangeStageEvent.Add(this, &UpgradePanels::CloseAll);
}

// The office panels alternate only for variant 1, whereas the total panels below alternate for
// everything but 0. A variant of 2 would get the plain offices together with the alternating total
// panels.
UpgradePanel& UpgradePanels::PlayerPanel() const {
    return *(Variant() == 1 ? playerUpgrade2Slots : playerUpgradeSlots);
}
UpgradePanel& UpgradePanels::WorkerPanel() const {
    return *(Variant() == 1 ? workerUpgrade2Slots : workerUpgradeSlots);
}
UpgradePanel& UpgradePanels::TotalPanel() const {
    return *(Variant() == 0 ? playerTotalUpgradeSlotsAB : playerTotalUpgradeSlots);
}
EventUpgradePanel& UpgradePanels::EventPanel() const {
    return *(Variant() == 0 ? totalEventUpgradeSlotsAB : totalEventUpgradeSlots);
}

void UpgradePanels::PlayerUpgradeUIOpen() { PlayerPanel().Open(); }
void UpgradePanels::PlayerUpgradeUIClose() { PlayerPanel().Close(); }
void UpgradePanels::HRUpgradeUIOpen(Zone zone) { WorkerPanel().Open(zone); }
void UpgradePanels::HRUpgradeUIClose() { WorkerPanel().Close(); }
void UpgradePanels::PlyerEventUpgradeUIOpen(Zone zone) { EventPanel().Open(zone, Pages::Player); }
void UpgradePanels::WorkerEventUpgradeUIOpen(Zone zone) { EventPanel().Open(zone, Pages::Worker); }

void UpgradePanels::PlayerTotalUpgradeUIOpen() {
    // The event panel opens on Zone_1 here, since the HUD's button belongs to no zone.
    Game().IsEventStage() ? EventPanel().Open(Zone::Zone_1, Pages::Both) : TotalPanel().Open();
}

void UpgradePanels::PlayerTotalUpgradeUIClose() {
    // On an event stage, closing a panel is also what brings up the button once that point of the
    // flow has been passed.
    if (Game().IsEventStage() && Game().Flow().HasPassed(FlowGates::PLAYER_TOTAL_UPGRADE_BUTTON_OPEN))
        PlayerTotalUpgradeButtonOn();
    // Both are closed without asking which was open, as closing a closed panel only sets it
    // inactive again.
    TotalPanel().Close();
    EventPanel().Close();
}

void UpgradePanels::CloseAll() {
    // Goes by the HUD's own list and not by the links here, so a new panel must be in that list to
    // close when the stage changes.
    for (const Ref<GameObject>& panel : Hud().upgradePanels) panel->SetActive(false);
}

void UpgradePanels::ShowPlayerTotalUpgradeButton(bool shown) {
    shown ? playerTotalUpgradeButton->Show(false) : playerTotalUpgradeButton->Hide();
    PlayerTotalUpgradeRedDotCheck();
}

void UpgradePanels::PlayerTotalUpgradeButtonOn() { playerTotalUpgradeButton->Show(true); }

void UpgradePanels::PlayerTotalUpgradeRedDotCheck() {
    using enum UpgradeKind;
    constexpr std::array KINDS{PlayerTotalCapacityUpgrade, PlayerTotalSpeedUpgrade, PlayerTotalPriceUpUpgrade};
    // One ability within reach is enough to light the dot.
    playerTotalUpgradeButton->reddot->SetActive(std::ranges::any_of(KINDS, IsWithinReach));
}
