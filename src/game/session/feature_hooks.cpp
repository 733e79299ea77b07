/*
 * Carries out what ads, the shop and the live event ask of the session: the jewel offer, skin
 * changes, the VIP pack's benefits and the opening of the event. CheckEnableRealEvent makes the
 * event's checks one after another and stops at the first that fails. OpenOnceChecked waits for
 * those results in the same order, so it depends on the checks being run elsewhere.
 */
#include "game/session/feature_hooks.h"

#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/real_event_test_settings.h"
#include "features/events/real_event/web_request.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "features/shop/skin/skin_view.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "game/flow/feature_buttons.h"
#include "statics/shop/skin.h"
#include "statics/store/data_base.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "world/player/skins/skin_manager.h"

namespace {

constexpr int VIP_SKIN_ID = 15;
constexpr int FIRST_TIER_DAILY_JEWELS = 9, SECOND_TIER_DAILY_JEWELS = 3;

const Statics::Skin* SkinRow(int skinId) { return Statics::DataBase::Get<Statics::Skin>(skinId); }

}  // namespace

FeatureHooks& GameManager::Hooks() { return Own(_hooks); }

void FeatureHooks::CompleteRewardAd(float popupDelay) {
    // The exchange returns the old value, so the first call sees false and opens the offer, and
    // later calls on this object do nothing.
    if (!std::exchange(_seeTheAdInFirstSession, true)) Hud().Offers().OpenJewelUI(popupDelay);
}

void FeatureHooks::ApplySkin(int skinId) {
    const Statics::Skin* row = SkinRow(skinId);
    if (!row) return;
    // Unlocking takes the skin's id, but changing to it takes the row's Index; the two are not
    // interchangeable.
    Skins().Unlock(skinId, true);
    Skins().ChangeSkin(row->Index());
    if (Hud().Popups().IsActiveType(EPopupView::SKIN)) Hud().Popups().ViewOf<SkinView>(EPopupView::SKIN)->SetList();
}

void FeatureHooks::CancelApplySkin(int skinId) {
    if (SkinRow(skinId)) Skins().Lock(skinId, true);
}

void FeatureHooks::UnlockSkin(int skinId) {
    if (SkinRow(skinId)) Skins().Unlock(skinId, true);
}

void FeatureHooks::VIPPackSubscription() {
    _game.StartRoutine("VIPPackSubscriptionCoroutine", VIPPackSubscriptionCoroutine());
}

Routine FeatureHooks::VIPPackSubscriptionCoroutine() {
    co_await WaitWhile([this] { return _game.isLoading; });
    // The first tier wins: a player who has both products gets 9 jewels, not 3 and not 12.
    const bool firstTier = VIPPackSubscriptionHelper::HasAllInOneProduct();
    if (!firstTier && !VIPPackSubscriptionHelper::HasAllInOneProduct2()) {
        // Without either product the skin is locked again, so it goes when a subscription has
        // lapsed.
        CancelApplySkin(VIP_SKIN_ID);
        co_return;
    }
    VIPPackSubscriptionHelper::TryGetJewels(firstTier ? FIRST_TIER_DAILY_JEWELS : SECOND_TIER_DAILY_JEWELS, false);
    UnlockSkin(VIP_SKIN_ID);
}

Routine FeatureHooks::RollingOfferRefresh() {
    // If the button's time check fails, the offer's own check is put off until the button is
    // shown.
    if (!_game.Buttons().CheckRollingOfferButtonTime())
        co_await WaitUntil([] { return Hud().RollingOffer().button->IsShown(); });
    RollingOfferManager::TimeCheck();
}

Routine FeatureHooks::CheckEnableRealEvent() {
    RealEventTestManager::PlayIfWanted(*_game.gameObject);
    co_await RealEventManager::CheckEnableRealEvent();
    // Stops here when the check gave no answer or the event is off, so no country is requested for
    // nothing.
    if (!RealEventManager::IsCheckEnableRealEvent() || !RealEventManager::EnableRealEvent()) co_return;
    co_await WebRequest::RequestCurrentCountry();
    if (!WebRequest::IsCheckCountryType() || WebRequest::CountryCode() != ECountryType::US) co_return;
    co_await RealEventManager::CheckMinVersion();
    if (RealEventManager::IsNeedUpdate()) co_return;
    co_await RealEventManager::Init();
    co_await RealEventManager::CheckNetwork();
}

Routine FeatureHooks::CheckFirstOpenRealEvent() { return OpenOnceChecked(RealEventManager::Open(true)); }

Routine FeatureHooks::CheckActiveRealEvent() { return OpenOnceChecked(RealEventManager::OpenAtAppOpen()); }

// Ends when the checks are over, not when the event closes, because OpenOnceChecked starts the
// opening without awaiting it.
Routine FeatureHooks::OpenRealEvent() { co_await _game.StartRoutine(CheckActiveRealEvent()); }

Routine FeatureHooks::OpenOnceChecked(Routine open) {
    co_await WaitUntil(RealEventManager::IsCheckEnableRealEvent);
    // Must come before the wait for the country: with the event off, CheckEnableRealEvent never
    // requests one, and the wait might not end. The country is tested before the version for the
    // same reason.
    if (!RealEventManager::EnableRealEvent()) co_return;
    co_await WaitUntil(WebRequest::IsCheckCountryType);
    if (WebRequest::CountryCode() != ECountryType::US) co_return;
    co_await WaitUntil(RealEventManager::IsCheckNeedUpdate);
    if (!RealEventManager::IsNeedUpdate()) _game.StartRoutine(std::move(open));
}
