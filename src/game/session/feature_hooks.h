#pragma once

#include "game/game_manager.h"

// What the session does on behalf of ads, the shop and the live events.
class FeatureHooks : public GameArea {
public:
    using GameArea::GameArea;

    // Called after every completed rewarded ad. The first of a run opens the jewel offer.
    void CompleteRewardAd(float popupDelay);

    void ApplySkin(int skinId);
    void CancelApplySkin(int skinId);
    void UnlockSkin(int skinId);
    void VIPPackSubscription();

    Routine RollingOfferRefresh();
    Routine CheckEnableRealEvent();
    Routine CheckFirstOpenRealEvent();
    Routine CheckActiveRealEvent();
    Routine OpenRealEvent();

private:
    Routine VIPPackSubscriptionCoroutine();
    Routine OpenOnceChecked(Routine open);

    bool _seeTheAdInFirstSession = false;
};
