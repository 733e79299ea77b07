// How the entitlements are applied again from what the store says that the player owns.
#include "features/boosts/offline_income.h"
#include "features/boosts/timed_buffs.h"
#include "features/events/delivery/delivery_manager.h"
#include "features/events/delivery/delivery_rewards.h"
#include "features/progression/star_level_manager.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/in_app_product_registration.h"
#include "features/shop/offer_manager.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "framework/gameplay/helper.h"
#include "game/flow/goal_focus.h"
#include "game/session/feature_hooks.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "ui/hud/player_attention.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

// Unlocked by any subscription, weekly or monthly.
constexpr int VIP_SKIN_ID = 15;
constexpr float GOAL_FOCUS_DELAY = 0.5f;

}  // namespace

Entitlements::Entitlements(GameManager& game) : GameArea(game) {
    PurchaseLayer& store = InAppPurchases();
    // The first use of the layer signs on to the store, so the listeners are added here, before
    // any restore is asked for.
    store.OnRestoreReady.Add(this, &Entitlements::OnPurchaseRestoreReady);
    store.OnRestoredNonconsumable.Add(this, &Entitlements::OnRestoredNonconsumableItems);
    store.OnRestoredSubscription.Add(this, &Entitlements::OnRestoredSubscriptionItems);
}

// `isInit` decides what goes with the restore: with true the goal is focused at the end, with
// false toasts tell the player how it went.
void Entitlements::CheckPurchaseProduct(bool isInit) { _game.StartRoutine("WaitRestore", WaitRestore(isInit)); }

Routine Entitlements::WaitRestore(bool isInit) {
    // Cleared first, so that the end of this restore is announced even if an earlier one has
    // already ended.
    SetEndRestore(false);
    while (_game.isLoading) co_await NextFrame();
    co_await WaitForEndOfFrame();

    // The answer may come after the wait has been given up. Whichever is first renews.
    const auto isOver = std::make_shared<bool>(false);
    // Runs its body once for each restore, on the answer, on the timeout or when the connection is
    // gone. The flag is shared, since a late answer can come after this routine has ended.
    const auto finish = [this, isInit, isOver] {
        if (std::exchange(*isOver, true)) return;
        SetEndRestore(true);
        RenewAfterRestore(isInit);
    };
    // A late answer still applies what is owned; only the renewal in `finish` is skipped by then.
    const auto answered = [this, isInit, finish] {
        OnRestoreAnswer(isInit);
        finish();
    };
    InAppPurchases().Restore({this, answered});

    // Unscaled time keeps the timeout running while the game is paused. An answer given at once
    // has already set the flag, and the loop is passed over.
    for (float waited = 0; !*isOver && waited < PURCHASE_RESTORE_TIMEOUT_SEC && PlayerAttention::IsOnline();
         waited += Time::UnscaledDelta())
        co_await NextFrame();
    finish();
}

// An answer does not mean that ownership is known. If it is not, the request is kept, and
// OnPurchaseRestoreReady completes it when the store signs on.
void Entitlements::OnRestoreAnswer(bool isInit) {
    SetEndRestore(true);
    if (InAppPurchases().IsOwnershipKnown()) {
        _pendingRestoreIsInit.reset();
        return PurchaseRestoreCallback(isInit);
    }
    _pendingRestoreIsInit = isInit;
    if (!isInit) SimpleToastMessage::Show(Helper::GetLanguageLocale("Restore_Fail"));
}

void Entitlements::SetEndRestore(bool value) {
    // Raised only on the change from false to true. An answered restore sets true twice, here from
    // OnRestoreAnswer and from `finish`, but is announced once.
    if (std::exchange(isEndRestore, value) != value && value) OnEndRestore.Raise();
}

void Entitlements::OnPurchaseRestoreReady() {
    // Makes up for what a restore had to leave out while ownership was unknown. Each mark is
    // cleared as it is read, and if no restore has ended yet, there is nothing to do:
    // RenewAfterRestore will find ownership known.
    if (const std::optional<bool> isInit = std::exchange(_pendingRestoreIsInit, {})) PurchaseRestoreCallback(*isInit);
    if (std::exchange(_isVipInitPending, false)) {
        RenewVip(true);
        InAppPurchases().GrantUnfinished();
    }
    if (std::exchange(_isOfferExposePending, false)) OfferManager::OfferAtGameStart();
}

// These come before the end of the restore is announced, so that those who wait for it find the advantages in place.
void Entitlements::OnRestoredNonconsumableItems(EProductName product) {
    using namespace Products;
    // These only switch things on. Switching off is left to PurchaseRestoreCallback, which asks
    // about every right it sets.
    if (RemovesAds(product)) SetEnableIapProduct_NoAds(true);
    if (product == x2reward) SetEnableIapProduct_X2Reward(true);
    if (IsAmong(product, PREMIUM_PACKAGE)) SetEnableIapProduct_PremiumPackage(true);
    if (IsAmong(product, GROWTH_OFFER)) SetEnableIapProduct_GrowthOffer(true);
    if (IsAmong(product, PREMIUM_PRO)) SetEnableIapProduct_PremiumPro(true);
    if (IsAmong(product, DECORATION)) Decorations().ChangeDecoration();
    for (int stageId = 0; stageId < std::ssize(FIRST_LANE); ++stageId) {
        // For battlepass3t2 the second test matches at index 2, so the second lane of stage 2 is
        // opened.
        if (product == FIRST_LANE[stageId]) SetEnableIapProduct_BattlePath1(true, stageId);
        if (product == SECOND_LANE[stageId]) SetEnableIapProduct_BattlePath2(true, stageId);
    }
    // Bought managers come back, also to a staff room whose file was lost; outside the staff room its file stays as
    // it is.
    const auto pack = std::ranges::find(MANAGER_PACKS, product);
    // The position in the group is the pack's number: managerpackfr gives 1.
    if (pack != MANAGER_PACKS.end() && _game.Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM)
        SetEnableIapProduct_ManagerPack(static_cast<int>(pack - MANAGER_PACKS.begin()), true);
}

void Entitlements::OnRestoredSubscriptionItems(EProductName) {
    // Which subscription it is makes no difference, as all share one switch.
    SetEnableIapProduct_Subscription(true);
    _game.Hooks().UnlockSkin(VIP_SKIN_ID);
}

// Sets each right to what the store says now, so a subscription that has run out is passed as
// false. Call it only with ownership known, as both callers do: before that Owns answers false for
// everything, and all these rights would be switched off. Manager packs are not touched here.
void Entitlements::PurchaseRestoreCallback(bool isInit) {
    using namespace Products;
    const PurchaseLayer& store = InAppPurchases();
    if (!isInit) SimpleToastMessage::Show(Helper::GetLanguageLocale("SETTING_RESTORE_DESC"));
    // The extra worker is counted afresh.
    productWorkerCount = 0;
    _hasGrowthOfferAnyOne = false;

    // The same products as in Products::RemovesAds, asked the other way round. One added there has
    // to be added here, or this line would switch off what the restore event switched on.
    SetEnableIapProduct_NoAds(store.Owns(noads) || store.Owns(specialoffer) || store.OwnsAny(ADS_FREE) ||
                              store.OwnsAny(STARTER));
    SetEnableIapProduct_X2Reward(store.Owns(x2reward));
    SetEnableIapProduct_PremiumPackage(store.Owns(premiumpackage));
    SetEnableIapProduct_PremiumPro(store.OwnsAny(PREMIUM_PRO));
    SetEnableIapProduct_GrowthOffer(store.OwnsAny(GROWTH_OFFER));
    SetEnableIapProduct_Subscription(store.OwnsAny(VIP_WEEKLY) || store.OwnsAny(VIP_MONTHLY));
    for (int stageId = 0; stageId < std::ssize(FIRST_LANE); ++stageId) {
        SetEnableIapProduct_BattlePath1(store.Owns(FIRST_LANE[stageId]), stageId);
        SetEnableIapProduct_BattlePath2(store.Owns(SECOND_LANE[stageId]), stageId);
    }
    Decorations().ChangeDecoration();
}

void Entitlements::RenewVip(bool forced) {
    VIPPackSubscriptionHelper::Init(forced, {this, [this] { _game.Hooks().VIPPackSubscription(); }});
}

void Entitlements::RenewAfterRestore(bool isInit) {
    const bool isOwnershipKnown = InAppPurchases().IsOwnershipKnown();
    // Set together when the store has not signed on, for OnPurchaseRestoreReady to take up;
    // cleared when it has, so nothing runs twice.
    _isVipInitPending = _isOfferExposePending = !isOwnershipKnown;

    _game.RestartRoutine("CheckOfflineReward", _game.Offline().CheckOfflineReward());
    _game.Offline().OfflineRewardCheck();
    if (isOwnershipKnown) {
        RenewVip(false);
        // Waits for known ownership, since until then it is not certain what the store still
        // holds.
        InAppPurchases().GrantUnfinished();
    }
    if (isInit) _game.Goals().FocusGoal(GOAL_FOCUS_DELAY);
    OfferManager::Init(OneTimeFlags::ElapsedDay());
    // After Init, and only with ownership known: until then the offers would take every product
    // for not bought.
    if (isOwnershipKnown) OfferManager::OfferAtGameStart();
    StarLevelManager::SetAfterRestore();
    _game.Buffs().StartChecks();
}

// The payload is asked before the product, because one product can be bought for different things.
// False leaves the purchase unfinished with the store, to be tried again at a later launch.
bool Entitlements::GrantUnfinishedPurchase(EProductName product, std::string_view payload) {
    if (payload == DeliveryRewards::GROUP_KEY) {
        // The delivery track is made only while its event is on.
        DeliveryRewards* track = DeliveryManager::Data();
        if (!track) return false;
        // A track that is already bought is not granted again, but still counts as success, so the
        // purchase can be finished.
        if (!track->IsPurchased) track->CheckedPurchased();
        return true;
    }
    // A payload that names a cell of the rolling offer is settled there, and that answer decides
    // whether the purchase is finished.
    if (const std::optional<int> cell = RollingOfferManager::BoughtCellOf(payload))
        return RollingOfferManager::GrantBoughtCell(*cell);
    // Without such a payload the product alone says what to give.
    InAppProductRegistration::ApplyProduct(product);
    return true;
}
