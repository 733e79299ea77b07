#pragma once

#include "game/game_manager.h"

// The remote test switches that choose between variants of features. They are read once, when the game scene starts.
class RemoteSwitches : public GameArea {
public:
    // The values of abStaffRoom.
    static constexpr int HIRED_WORKERS = 0, DRAWN_STAFF = 1, STAFF_ROOM = 2;

    using GameArea::GameArea;

    int abWorker = 0, abUpgrade = 0, abNoAds = 0, abSegway = 0, abCreateAD = 0, abSpeedUpgrade = 0;
    int abOfflineRewardGet = 0, adSpeedObjectTimerOffset = 0;
    int abFirstInterstitial = 0, abYesBanner = 0, interstitialPopup = 0;
    int abStaffRoom = HIRED_WORKERS, abSkinRoom = 0;

    void RemoteConfigSet();
    // Event stages use hired workers whatever abStaffRoom says.
    bool UsesHiredWorkers() const { return abStaffRoom == HIRED_WORKERS || _game.IsEventStage(); }
};
