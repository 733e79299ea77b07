/*
 * Turns ownership of products into running effects: price and speed factors, ad settings, the
 * ride, workers, skins and staff. Several products can give the same advantage, so many setters
 * keep a latch that a later false does not undo. The setters for bundles and subscriptions build
 * on the simpler ones and rely on those latches. Factors go into the shared BoostState, and the
 * price marks are redrawn from it after each change made here.
 */
#include "features/shop/entitlements.h"

#include "app/user/user.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/timed_buffs.h"
#include "features/shop/purchase_layer.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/session/feature_hooks.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "save/instance_save_data.h"
#include "services/ads/ads_helper.h"
#include "services/ads/dis_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/player.h"
#include "world/workers/worker.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

constexpr int FIRST_LANE_SKIN_ID = 19;

int FactorFor(bool isDoubled) { return isDoubled ? 2 : 1; }

void RefreshPriceMarks(const BoostState& boosts) {
    // The two sources multiply: one doubled gives 2 * 1 = 2 and the double marks, both give 2 * 2
    // = 4 and the four-times marks instead. At 1 neither kind shows.
    const int factor = boosts.priceDouble * boosts.subscritionPriceDouble;
    const UIManager& hud = Hud();
    for (const auto& mark : {hud.priceDoubleEffect, hud.eventPriceDoubleEffect}) mark->SetActive(factor == 2);
    for (const auto& mark : {hud.priceFourTimesEffect, hud.eventPriceFourTimesEffect}) mark->SetActive(factor == 4);
}

}  // namespace

Entitlements& GameManager::Purchases() { return Own(_purchases); }

void Entitlements::SetEnableIapProduct_NoAds(bool enable) {
    // Before any grant, a false call still goes through and saves the flag as off. After a grant,
    // further calls of either kind stop here.
    if (useNoAdsAnyOne) return;
    useNoAdsAnyOne = enable;
    PurchaseNoAds(enable);
}

void Entitlements::PurchaseNoAds(bool enable) {
    // Only a grant touches the ads themselves. The routines are stopped first, so neither is still
    // running when the banner is hidden; false just records the flag.
    if (enable) {
        _game.StopRoutine("NoAdsBuffCheck");
        _game.StopRoutine("WaitShowBanner");
        DISManager::SetPaused(true);
        AdsHelper::Banner::Hide();
        Hud().Area<BoostGauges>().NoAdsBoostOff();
    }
    User::SetNoAds(enable);
    User::Save();
    Hud().BoostIconSizeChange();
}

void Entitlements::PurchasePriceDouble() {
    _game.Boosts().priceDouble = 2;
    RefreshPriceMarks(_game.Boosts());
}

void Entitlements::TryPurchaseNonConsumableItem(EProductName product, Callback<bool> done) {
    _game.isLoading = true;
    InAppPurchases().Purchase(product, {this, [this, done](bool isBought) {
                                            done(isBought);
                                            _game.isLoading = false;
                                        }});
}

void Entitlements::SetPriceDouble(int& factor, bool& latch, bool enable) {
    // Each source of doubling passes its own factor and latch, so one can be on while the other is
    // off. While the latch is open, false puts the factor back to 1; once it is set, nothing here
    // changes the factor again.
    if (latch) return;
    latch = enable;
    factor = FactorFor(enable);
    // Listeners are told after the factor is written, so they reckon with the new one.
    _game.MoneyObjectChange.Raise();
    RefreshPriceMarks(_game.Boosts());
}

void Entitlements::SetEnableIapProduct_X2Reward(bool enable) {
    SetPriceDouble(_game.Boosts().priceDouble, _useDoubleRewardsAnyOne, enable);
}

void Entitlements::SetEnableIapProduct_X2RewardSubscrition(bool enable) {
    SetPriceDouble(_game.Boosts().subscritionPriceDouble, _useSubscritionDoubleRewardsAnyOne, enable);
}

void Entitlements::SetEnableIapProduct_X2OfflineReward(bool enable) {
    _useDoubleOfflineRewardsAnyOne |= enable;
    // The factor follows the latch, not the argument: calls with false, true, false give 1, 2, 2.
    _game.Boosts().offlineRewardDouble = FactorFor(_useDoubleOfflineRewardsAnyOne);
}

void Entitlements::SetEnableIapProduct_SubscriptionDouble(bool enable) {
    _useSubscritionAnyOne |= enable;
    BoostState& boosts = _game.Boosts();
    boosts.subscritionMoveSpeedDouble = boosts.subscritionCapacityDouble = FactorFor(_useSubscritionAnyOne);
    _game.Levels().SetPlayerMoveSpeedAnimation();
}

void Entitlements::SetEnableIapProduct_Subscription(bool enable) {
    // A false runs through all four, and each checks its own latch, so a missing subscription
    // takes away nothing that was already granted this run.
    SetEnableIapProduct_NoAds(enable);
    SetEnableIapProduct_X2RewardSubscrition(enable);
    SetEnableIapProduct_X2OfflineReward(enable);
    SetEnableIapProduct_SubscriptionDouble(enable);
}

void Entitlements::GrantPremium() {
    // The segway flag also keeps a later SetEnableIapProduct_PremiumPro(false) from ending the
    // ride.
    hasPremiumPackageAnyOne = hasSegwayAnyOne = true;
    SetEnableIapProduct_NoAds(true);
    SetEnableIapProduct_X2Reward(true);
    _game.Buffs().SetSegway();
}

void Entitlements::SetEnableIapProduct_PremiumPackage(bool enable) {
    // Even a false call asks the store, so an owned bundle is granted in full whatever the caller
    // passed.
    if (enable || InAppPurchases().Owns(EProductName::premumbundle)) return GrantPremium();
    // A player who is riding at this moment keeps both the flag and the ride.
    if (CurPlayer().onSegway) return;
    hasSegwayAnyOne = false;
    _game.Buffs().EndSegway();
}

void Entitlements::SetEnableIapProduct_PremiumPro(bool enable) {
    if (enable) {
        // Stopped ahead of the grant, so that this routine does not run on beside the lasting
        // ride.
        _game.StopRoutine("SegwayBuffCheck");
        GrantPremium();
        Hud().Area<BoostGauges>().SegwayExperienceBoostOff();
        return;
    }
    SetEnableIapProduct_NoAds(false);
    SetEnableIapProduct_X2Reward(false);
    if (!hasSegwayAnyOne) _game.Buffs().EndSegway();
}

void Entitlements::SetEnableIapProduct_GrowthOffer(bool enable) {
    SetEnableIapProduct_NoAds(enable);
    const Stage& stage = *_game.curStage;
    // One worker at most comes from this offer in a run. The latch is set only after these checks,
    // so a call that finds no worker left in the stage does not use it up.
    if (!enable || _hasGrowthOfferAnyOne || productWorkerCount >= std::ssize(stage.productWorkers)) return;
    _hasGrowthOfferAnyOne = true;
    const Ref<Worker> worker = stage.productWorkers[productWorkerCount++];
    // The worker is counted already; it appears now only if the stage's office is active.
    if (const auto office = stage.GetHrOpenArea(); office && office->Facility()->ActiveInHierarchy()) {
        worker->thisAgent->SetEnabled(true);
        worker->gameObject->SetActive(true);
    }
}

void Entitlements::SetEnableIapProduct_BattlePath2(bool enable, int stageId) {
    // Ownership is recorded for whatever id comes in, but a skin is touched only for an id within
    // the list. Stage id 2, for example, maps to skin 19 + 2 = 21.
    hasBattlePath2[stageId] = enable;
    if (stageId < 0 || stageId >= std::ssize(Products::SECOND_LANE)) return;
    const int skinId = FIRST_LANE_SKIN_ID + stageId;
    enable ? _game.Hooks().UnlockSkin(skinId) : _game.Hooks().CancelApplySkin(skinId);
}

void Entitlements::SetEnableIapProduct_ManagerPack(int pack, bool enable) {
    const StaffRoomManager::PackStages stages = StaffRoomManager::MANAGER_PACK_STAGES.at(pack);
    // `end` is left out: a pack with first 3 and end 6 covers stages 3, 4 and 5. A false is passed
    // on to each of them too.
    for (int stageId = stages.first; stageId < stages.end; ++stageId)
        StaffRoomManager::StageInAppStaffUnlock(stageId, enable);
}

void Entitlements::SetPurchaseObject() {
    Player& player = CurPlayer();
    // Read from the factor rather than from hasSegwayAnyOne, so the ride shows whatever raised the
    // factor above 1.
    const bool rides = _game.Boosts().segwayMoveSpeedDouble > 1;
    player.moveSpeedPurchaseObject->SetActive(rides);
    player.capacityPurchaseObject->SetActive(_game.Boosts().segwayCapacityDouble > 1);
    player.RideASegway(rides, true);
}

void Entitlements::RestoreCompletedGuideCreateObjects(const Stage& stage, const InstanceSaveData& record) {
    if (_game.StageId() != 0) return;
    const std::vector<Guide>& steps = stage.stageGuide->guide;
    // A saved index of 3 shows the objects of steps 0, 1 and 2. The second bound keeps an index
    // larger than the guide from reading past its end.
    for (int step = 0; step < record.guideProgressIndex && step < std::ssize(steps); ++step)
        for (const Ref<GameObject>& object : steps[step].createObject)
            if (object) object->SetActive(true);
}
