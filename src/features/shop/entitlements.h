#pragma once

#include "game/game_manager.h"

// What the player has bought for good, and its restoring at the start.
class Entitlements : public GameArea {
public:
    using GameArea::GameArea;

    bool isEndRestore = true, hasSegwayAnyOne = false, useNoAdsAnyOne = false, hasPremiumPackageAnyOne = false;
    int productWorkerCount = 0;

    void CheckPurchaseProduct(bool isInit);
    void SetPurchaseObject();
    void RestoreCompletedGuideCreateObjects(const Stage& stage, const InstanceSaveData& record);
};
