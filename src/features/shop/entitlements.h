#pragma once

#include <map>

#include "features/shop/product.h"
#include "game/game_manager.h"

// The lasting advantages of what the player owns. None is saved: each launch asks the store and applies them again.
class Entitlements : public GameArea {
public:
    static constexpr float PURCHASE_RESTORE_TIMEOUT_SEC = 12;

    explicit Entitlements(GameManager& game);

    // The store has answered, or has been waited for long enough.
    bool isEndRestore = false;
    Event<> OnEndRestore;

    bool useNoAdsAnyOne = false, hasSegwayAnyOne = false, hasPremiumPackageAnyOne = false;
    // The lanes of the reward track, by stage id.
    std::map<int, bool> hasBattlePath1, hasBattlePath2;
    int productWorkerCount = 0;

    // The restore sequence: purchase_restore.cpp.
    void CheckPurchaseProduct(bool isInit);
    // At the player's request, with a word on how it went.
    void Restore() { CheckPurchaseProduct(false); }
    // Grants a purchase that the store still held at the launch, by what it was bought for. False when it cannot be
    // granted yet, and is left for a later launch.
    bool GrantUnfinishedPurchase(EProductName product, std::string_view payload);

    // Once one product has switched an advantage on, no other switches it off during the run.
    void SetEnableIapProduct_NoAds(bool enable);
    // Their only lasting gift is the end of the interstitials.
    void SetEnableIapProduct_SpecialOffer(bool enable) { SetEnableIapProduct_NoAds(enable); }
    void SetEnableIapProduct_StarterPack(bool enable) { SetEnableIapProduct_NoAds(enable); }
    void SetEnableIapProduct_X2Reward(bool enable);
    void SetEnableIapProduct_PremiumPackage(bool enable);
    void SetEnableIapProduct_PremiumPro(bool enable);
    void SetEnableIapProduct_GrowthOffer(bool enable);
    void SetEnableIapProduct_Subscription(bool enable);
    void SetEnableIapProduct_BattlePath1(bool enable, int stageId) { hasBattlePath1[stageId] = enable; }
    void SetEnableIapProduct_BattlePath2(bool enable, int stageId);
    // The bought managers of the staff rooms of the first three stages, the next three and the last four.
    void SetEnableIapProduct_UsManagerPack(bool enable) { SetEnableIapProduct_ManagerPack(0, enable); }
    void SetEnableIapProduct_FrManagerPack(bool enable) { SetEnableIapProduct_ManagerPack(1, enable); }
    void SetEnableIapProduct_UkManagerPack(bool enable) { SetEnableIapProduct_ManagerPack(2, enable); }
    void SetEnableIapProduct_ManagerPack(int pack, bool enable);
    void PurchaseNoAds(bool enable);
    // The doubled sale price without its latch, with the marks to match. Nothing calls it.
    void PurchasePriceDouble();
    // A purchase during which the game counts as loading, until `done` has heard the answer. Nothing calls them;
    // granting is up to `done`.
    void TryPurchaseNonConsumableItem(EProductName product, Callback<bool> done);
    void TryPurchaseConsumableItem(EProductName product, Callback<bool> done) {
        TryPurchaseNonConsumableItem(product, std::move(done));
    }

    // Shows the ride on a new stage's player.
    void SetPurchaseObject();
    // Shows what the first stage's guide has revealed so far.
    void RestoreCompletedGuideCreateObjects(const Stage& stage, const InstanceSaveData& record);

private:
    void SetPriceDouble(int& factor, bool& latch, bool enable);
    void SetEnableIapProduct_X2RewardSubscrition(bool enable);
    void SetEnableIapProduct_X2OfflineReward(bool enable);
    void SetEnableIapProduct_SubscriptionDouble(bool enable);
    void GrantPremium();

    Routine WaitRestore(bool isInit);
    void OnRestoreAnswer(bool isInit);
    void OnRestoredNonconsumableItems(EProductName product);
    void OnRestoredSubscriptionItems(EProductName product);
    void OnPurchaseRestoreReady();
    void PurchaseRestoreCallback(bool isInit);
    void SetEndRestore(bool value);
    void RenewAfterRestore(bool isInit);
    void RenewVip(bool forced);

    bool _useDoubleRewardsAnyOne = false, _useSubscritionDoubleRewardsAnyOne = false;
    bool _useDoubleOfflineRewardsAnyOne = false, _useSubscritionAnyOne = false, _hasGrowthOfferAnyOne = false;
    // What waits until ownership is known. The first holds whether its restore was the launch's.
    std::optional<bool> _pendingRestoreIsInit;
    bool _isVipInitPending = false, _isOfferExposePending = false;
};
