#pragma once

#include "engine/ui/rect_transform.h"
#include "statics/vocabulary/zone.h"

class UpgradeSlot;

// A sheet of upgrade slots. It is open exactly while its object is active.
class UpgradePanel : public Component {
public:
    std::vector<Ref<UpgradeSlot>> slots;
    LINKS(slots)

    void Awake() override;

    bool IsOpen() const { return gameObject->ActiveSelf(); }
    // Redraws one that is open already.
    void Open(Zone zone = Zone::Zone_1);
    void Close() { gameObject->SetActive(false); }

protected:
    // Of the last opening.
    Zone _zone = Zone::Zone_1;

private:
    void OnUpgraded();
};

// The panel of the event stages: the player's slots and the workers' on two pages, each with its tab.
class EventUpgradePanel : public UpgradePanel {
public:
    enum class Pages { Player, Worker, Both };

    Ref<GameObject> playerPage, workerPage;
    Ref<CanvasGroup> playerTab, workerTab;
    LINKS_WITH(UpgradePanel, playerPage, workerPage, playerTab, workerTab)

    // With both, the player's page is in front.
    void Open(Zone zone, Pages pages);
    // The tabs. Either of them brings the other back.
    void SelectPlayerTotalPanel() { Open(_zone, Pages::Both); }
    void SelectWorkerTotalPanel();

private:
    void TurnTo(Pages page);
};
