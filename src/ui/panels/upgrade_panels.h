#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/zone.h"

class EventUpgradePanel;
class HudButton;
class UpgradePanel;

// Opens and closes the panels on which the player and the workers are upgraded, in the layout that the remote switch
// asks for, and keeps the event stages' upgrade button.
class UpgradePanels : public Component {
public:
    // These offer money and an ad at every level.
    Ref<UpgradePanel> playerUpgradeSlots, workerUpgradeSlots, playerTotalUpgradeSlotsAB;
    Ref<EventUpgradePanel> totalEventUpgradeSlotsAB;
    // These alternate.
    Ref<UpgradePanel> playerUpgrade2Slots, workerUpgrade2Slots, playerTotalUpgradeSlots;
    Ref<EventUpgradePanel> totalEventUpgradeSlots;
    Ref<HudButton> playerTotalUpgradeButton;
    LINKS(playerUpgradeSlots, workerUpgradeSlots, playerTotalUpgradeSlotsAB, totalEventUpgradeSlotsAB,
          playerUpgrade2Slots, workerUpgrade2Slots, playerTotalUpgradeSlots, totalEventUpgradeSlots,
          playerTotalUpgradeButton)

    void Start() override;

    // The offices of a main stage.
    void PlayerUpgradeUIOpen();
    void PlayerUpgradeUIClose();
    void HRUpgradeUIOpen(Zone zone);
    void HRUpgradeUIClose();

    // The offices of an event stage, the HUD's button, and the way out of all three.
    void PlyerEventUpgradeUIOpen(Zone zone);
    void WorkerEventUpgradeUIOpen(Zone zone);
    void PlayerTotalUpgradeUIOpen();
    void PlayerTotalUpgradeUIClose();

    // At the start of a stage, without its pop-in.
    void ShowPlayerTotalUpgradeButton(bool shown);
    // With its pop-in and sparks, unless it is shown already.
    void PlayerTotalUpgradeButtonOn();
    void PlayerTotalUpgradeRedDotCheck();

private:
    UpgradePanel& PlayerPanel() const;
    UpgradePanel& WorkerPanel() const;
    UpgradePanel& TotalPanel() const;
    EventUpgradePanel& EventPanel() const;
    void CloseAll();
};
