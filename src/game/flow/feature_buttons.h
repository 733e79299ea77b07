#pragma once

#include "game/flow/flow_gates.h"
#include "game/game_manager.h"

// Decides which features are open, and shows or hides their HUD buttons.
class FeatureButtons : public GameArea {
public:
    using GameArea::GameArea;

    void ActiveButtons();
    void ActiveSkinButton();
    void ActiveHrRoomButton(bool isLoadReward);
    void ActiveRollingOfferButton();
    void ActiveRouletteButton();
    void ActiveDeliveryButton();
    void BeginDeliveryBreak();
    void ActivePlayerTotalUpgradeButton(int stageId);
    void ActiveInviteButton();
    void ActiveShareButton();
    void ActiveEventStageButton(bool isLoadReward);
    void ActiveEventStage(bool isLoadReward);

    bool CheckSkinButtonTime();
    bool CheckHrRoomButtonTime();
    bool CheckRollingOfferButtonTime();
    bool CheckInviteButtonTime();
    bool CheckVIPCustomerTime();
    bool CheckPlayerTotalUpgradeButtonTime() { return CheckPlayerTotalUpgradeButtonTime(_game.StageId()); }
    bool CheckPlayerTotalUpgradeButtonTime(int stageId);
    bool IsInvokeAnalyticsForEventStageButtonClick();

    // From the second day on, schedules the social popup and the daily offer.
    void CheckPlayTime();
    void OfferCreateTable();

private:
    bool IsOpen(FlowGate gate);
    bool HasTablesFor(std::string_view remoteKey);
};
