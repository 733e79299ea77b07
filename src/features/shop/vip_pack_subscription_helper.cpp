/*
 * Holds the VIP subscription state of one run and steers the popup that sells it. Init reads
 * ownership and dates from the store and the last collection day from the file; TryGetJewels then
 * pays out the days since and writes the file. The popup goes from ShowPopupView through TryBuy or
 * TryRestore to HidePopupView, which reports the outcome to whoever opened it. While the store is
 * busy, lockedProc turns away a second request and keeps OnClosePopup from hiding the popup.
 */
#include "features/shop/vip_pack_subscription_helper.h"

#include "app/app.h"
#include "app/notices/lasting_view.h"
#include "engine/io/json.h"
#include "features/events/timer_manager.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/vip_pack_subscription_view.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "game/session/wallet_set.h"
#include "save/files/file_io_util.h"
#include "ui/hud/ui_manager.h"
#include "world/player/player.h"

namespace VIPPackSubscriptionHelper {

namespace {

using enum EProductName;

struct State {
    bool isInited = false;
    RoutineHandle coInit;
    Ref<VIPPackSubscriptionView> popupView;
    Callback<bool> onPopupHideCallback;
    bool lockedProc = false, isPurchaedSubscription = false;
    bool hasAllInOneProduct = false, hasAllInOneProduct2 = false;
    EProductName hasProductName = Unknown;
    DateTime purchaseDate, expireDate, lastGetDate;
};

State& The() { return PerRun<State>(); }

bool IsFirstTier(EProductName product) { return product == Sub_Weekly_VipPackage || product == Sub_Monthly_VipPackage; }

// Cut to midnight, so that dates compare by day and not by hour.
DateTime UtcToday() { return TimerManager::GetCurrentTime().Date(); }

Routine Co_Init(Callback<> done) {
    State& state = The();
    const PurchaseLayer& store = InAppPurchases();
    for (const EProductName package : PACKAGES) {
        if (!store.Owns(package)) continue;
        (IsFirstTier(package) ? state.hasAllInOneProduct : state.hasAllInOneProduct2) = true;
        // The last owned package in the order of PACKAGES wins: with Sub_Weekly_VipPackage and
        // s7allinonemonth owned, both flags are set and the name is s7allinonemonth.
        state.hasProductName = package;
    }
    if (state.hasAllInOneProduct || state.hasAllInOneProduct2) {
        // The store gives the dates of a subscription with its receipt; without them the subscription is not trusted.
        if (const StoreReceipt* receipt = store.Receipt(state.hasProductName)) {
            // The two cached dates are read only to be dropped, since the receipt's own dates are
            // used; the file matters here for lastGetDate alone.
            DateTime cachedPurchase, cachedExpire;
            TryGetCachedData(cachedPurchase, cachedExpire, state.lastGetDate);
            state.purchaseDate = receipt->purchaseDate;
            state.expireDate = receipt->expireDate;
        } else {
            state.hasAllInOneProduct = state.hasAllInOneProduct2 = false;
        }
    }
    state.isInited = true;
    state.coInit = {};
    done();
    co_return;
}

// An empty result lets the reader keep its least date, so one unreadable entry doesn't spoil the
// other two.
std::optional<DateTime> DateIn(const Json& document, std::string_view key) {
    const std::optional<std::string> text = JsonAs<std::string>(JsonMember(document, key));
    return text ? DateTime::Parse(*text) : std::nullopt;
}

}  // namespace

void Init(bool forced, Callback<> done) {
    State& state = The();
    if ((state.isInited && !forced) || state.coInit.IsRunning()) return done();
    state.coInit = App::Coroutine(Co_Init(done));
}

bool HasAllInOneProduct() { return The().hasAllInOneProduct; }
bool HasAllInOneProduct2() { return The().hasAllInOneProduct2; }
EProductName HasProductName() { return The().hasProductName; }
DateTime PurchaseDate() { return The().purchaseDate; }
DateTime ExpireDate() { return The().expireDate; }
DateTime LastGetDate() { return The().lastGetDate; }
// With no date in the file lastGetDate is the least date, which counts as before today. Ownership
// isn't checked here, so callers have to ask for it themselves.
bool HasAnyTicketLeftToReceive() { return The().lastGetDate < UtcToday(); }

bool TryGetJewels(int jewelCount, bool isFirst) {
    if (!HasAnyTicketLeftToReceive()) return false;
    State& state = The();
    const DateTime previous = std::exchange(state.lastGetDate, UtcToday());
    const int days = static_cast<int>((state.lastGetDate - previous).TotalDays());
    // With 10 jewels a day, last collected on the 1st and now on the 4th, days is 3 and the grant
    // 30. After 101 days or more, or when the file had no date, it is 10.
    const int grant = jewelCount * (isFirst || days < 1 || days > MAX_COLLECTED_DAYS ? 1 : days);
    if (grant > 0) {
        Game().Wallets().AddJewel(grant);
        if (!isFirst) {
            Common::Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(Hud().jewelEffector,
                                                                         CurPlayer().transform->Position());
            Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector, {.count = jewelCount});
        }
    }
    // Without this the same day could be collected again after a restart.
    SaveCache();
    return true;
}

void TryGetCachedData(DateTime& purchaseDate, DateTime& expireDate, DateTime& lastGetDate) {
    purchaseDate = expireDate = lastGetDate = DateTime::MinValue();
    const std::optional<Json> document = ParseJson(FileIOUtil::Load(FILE_NAME));
    if (!document || !document->is_object()) return;
    purchaseDate = DateIn(*document, JNN_PURCHASE_DATE).value_or(purchaseDate);
    expireDate = DateIn(*document, JNN_EXPIRE_DATE).value_or(expireDate);
    lastGetDate = DateIn(*document, JNN_LAST_GET_DATE).value_or(lastGetDate);
}

void SaveCache() {
    const State& state = The();
    Json document = Json::object();
    document[JNN_PURCHASE_DATE] = state.purchaseDate.ToString(DateTime::STORED_STYLE);
    document[JNN_EXPIRE_DATE] = state.expireDate.ToString(DateTime::STORED_STYLE);
    document[JNN_LAST_GET_DATE] = state.lastGetDate.ToString(DateTime::STORED_STYLE);
    FileIOUtil::Save(FILE_NAME, JsonText(document));
}

void ShowPopupView(Callback<bool> onHide) {
    State& state = The();
    if (!state.popupView) {
        state.popupView = MakeLastingView<VIPPackSubscriptionView>(VIPPackSubscriptionView::PATH);
        if (!state.popupView) {
            DebugLogger::LogError("[VIPPackSubscriptionHelper.ShowPopupView] Failed to create popupView.");
            return onHide(false);
        }
    }
    // The popup that is already open keeps its own callback; the second caller is told false at
    // once.
    if (state.popupView->gameObject->ActiveSelf()) return onHide(false);
    // Both are set before Refresh, which may lead to closing the popup when a package turns out to
    // be owned, and the callback is needed then.
    state.onPopupHideCallback = onHide;
    state.isPurchaedSubscription = false;
    state.popupView->gameObject->SetActive(true);
    state.popupView->Refresh();
}

bool IsPopupShown() { return The().popupView && The().popupView->gameObject->ActiveSelf(); }

void HidePopupView() {
    State& state = The();
    if (state.popupView) state.popupView->gameObject->SetActive(false);
    // Taken out before the call, so it is heard once even if the callback hides the popup again.
    if (const Callback<bool> onHide = std::exchange(state.onPopupHideCallback, {}))
        onHide(state.isPurchaedSubscription);
}

void OnClosePopup() {
    if (!The().lockedProc) HidePopupView();
}

void TryBuy(EProductName product, Callback<bool> done) {
    State& state = The();
    if (state.lockedProc || std::ranges::find(PACKAGES, product) == PACKAGES.end()) return done(false);
    state.lockedProc = true;
    InAppPurchases().Purchase(product, {&InAppPurchases(), [done](bool isBought) {
                                            State& state = The();
                                            // Unlocked and recorded before done, because done may
                                            // close the popup: OnClosePopup would refuse while
                                            // locked, and the opener would hear the old answer.
                                            state.lockedProc = false;
                                            state.isPurchaedSubscription = isBought;
                                            done(isBought);
                                        }});
}

void TryRestore(Callback<> done) {
    State& state = The();
    if (state.lockedProc) return;
    state.lockedProc = true;
    InAppPurchases().Restore({&InAppPurchases(), [done] {
                                  // Freed before done here too, so that done can close the popup.
                                  The().lockedProc = false;
                                  done();
                              }});
}

}  // namespace VIPPackSubscriptionHelper
