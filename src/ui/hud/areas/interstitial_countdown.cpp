/*
 * Leads from a request for an interstitial to the ad and the offers after it. Unless popups are
 * enabled in DISManager, it waits until the player is free and runs either a countdown or a notice
 * popup. Then the ad is shown if the player is online, and its end is counted, followed by offers
 * and the caller's callback. Players without ads skip straight to the offers and the callback.
 */
#include "ui/hud/areas/interstitial_countdown.h"

#include <cmath>
#include "app/user/user.h"
#include "engine/tween/ui_tweens.h"
#include "game/session/remote_switches.h"
#include "services/ads/ad_gate_keeper.h"
#include "services/ads/ads_helper.h"
#include "services/ads/dis_manager.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "ui/hud/areas/developer_labels.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/kit/integer_text.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr float COUNT_DELAY = 0.25f;
constexpr int COUNT_WRAP = 10;

void OfferAfterAd(bool isFirst) {
    if (isFirst) Hud().Offers().OfferAfterIntertial();
    Hud().Offers().OpenStoreButtonUI(true);
}

}  // namespace

InterstitialCountdown& UIManager::Interstitials() { return Area<InterstitialCountdown>(); }

Routine InterstitialCountdown::OpenInterstitial(bool isFirst, Callback<> doneCallback) {
    if (User::NoAds()) {
        OfferAfterAd(isFirst);
        doneCallback();
    } else {
        co_await OpenInterstitialCoroutine(isFirst, doneCallback);
    }
}

Routine InterstitialCountdown::OpenInterstitialCoroutine(bool isFirst, Callback<> doneCallback) {
    // When this is true, neither the wait nor the announcement takes place.
    if (!DISManager::EnablePopup()) {
        co_await WaitWhile(PlayerAttention::IsOccupied);
        co_await StartRoutine("ShowInterstitialGauge", ShowInterstitialGauge());
    }
    // Tested after the announcement, since the connection may be lost during it. Offline, the
    // callback runs without any offers.
    if (PlayerAttention::IsOnline()) {
        Singletons::joystick()->Clear();
        ShowInterstitial(isFirst, doneCallback);
    } else {
        doneCallback();
    }
}

Routine InterstitialCountdown::ShowInterstitialGauge() {
    if (Game().Switches().interstitialPopup != 1) {
        co_await CountDown();
        co_return;
    }
    const auto isShown = [] { return Hud().Popups().IsActiveInterstitialPopup(); };
    Hud().Popups().Open(EPopupView::INTERSTITIAL);
    // The popup may not be up as soon as it is asked for; without this wait, the next one would
    // end at once and the ad would come unannounced.
    if (!isShown()) co_await WaitUntil(isShown);
    co_await WaitWhile(isShown);
}

Routine InterstitialCountdown::CountDown() {
    constexpr int FIRST_NUMBER = 3;
    interstitialReadyUI->SetActive(true);
    // The gauge empties over the same 3.5 s that the numbers take.
    Tweens::Fill(interstitialReadyGauge, 0, INTERSTITIAL_COUNTDOWN).From(1).Linear().Id("UITween");
    for (float left = INTERSTITIAL_COUNTDOWN; left > 0; left -= INTERSTITIAL_COUNTDOWN_FLOW) {
        // Seven steps of half a second: 3.5 would round up to 4 and is held at 3, so 3 stands for
        // 1.5 s, then 2 and 1 for a second each.
        TMP_IntegerText::SetText(interstitialReadyText, std::min(FIRST_NUMBER, static_cast<int>(std::ceil(left))));
        co_await WaitForSeconds(INTERSTITIAL_COUNTDOWN_FLOW);
    }
    interstitialReadyUI->SetActive(false);
}

void InterstitialCountdown::CloseInterstitialPopup() { Hud().Popups().Close(EPopupView::INTERSTITIAL); }

void InterstitialCountdown::ShowInterstitial(bool isFirst, Callback<> doneCallback) {
    // Holds its values by copy, because it runs after this function has returned.
    const auto finish = [isFirst, doneCallback] {
        AnalyticsForStageData::SetInterstitialAdCount();
        OfferAfterAd(isFirst);
        doneCallback();
    };
    AdsHelper::Interstitial::Show(AdsHelper::Interstitial::EPlacement::grub_vale, {this, finish});
    // Started right after the ad is asked for, not from its finish callback.
    StartRoutine(InterstitialCallbackCoroutine(isFirst));
}

Routine InterstitialCountdown::InterstitialCallbackCoroutine(bool isFirst) {
    if (isFirst) Game().AdGates().StartBanner();
    co_await WaitForSeconds(COUNT_DELAY);
    // The request counts only if ads still apply and the player is online; otherwise the count and
    // the first-ad flag stay as they were.
    if (!User::NoAds() && PlayerAttention::IsOnline()) {
        // After 9 the count goes back to 0.
        interstitialCount = (interstitialCount + 1) % COUNT_WRAP;
        firstInterstitial = false;
    }
    Hud().Labels().IntersticialCheatInit();
}
