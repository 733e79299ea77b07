/*
 * Runs three buffs by stored periods: for each, a named routine on the GameManager applies the
 * effect, waits for the end and takes the effect off again. The Add methods write a longer period
 * and restart the routine, because a routine that is already waiting does not notice a later end.
 * When no period is running, the checks go straight to switching off, so starting them also clears
 * an effect that ran out while the game was closed. The score buff has a second loop beside it,
 * which puts offers on the floor while the challenge runs.
 */
#include "features/boosts/timed_buffs.h"

#include "app/user/user.h"
#include "engine/animation/animator.h"
#include "engine/io/preferences.h"
#include "engine/ui/text_label.h"
#include "features/boosts/ad_object_scheduler.h"
#include "features/boosts/boost_area.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/floor_offers.h"
#include "features/events/sales_challenge_manager.h"
#include "features/events/timer_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/offer_manager.h"
#include "framework/motion/anim_hash.h"
#include "framework/routines/yielders.h"
#include "game/session/one_time_flags.h"
#include "services/ads/ad_gate_keeper.h"
#include "services/ads/ads_helper.h"
#include "services/ads/dis_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/player.h"

namespace {

constexpr float CHECK_SECONDS = 10, OFFER_DELAY_AFTER_TRIAL = 30, SEGWAY_FACTOR = 2;
constexpr OneTimeFlag TRIAL_OFFERED{"SegwayFreeExperienceUIOpen"};

BoostGauges& Gauges() { return Hud().Area<BoostGauges>(); }

// Wakes at whole tens of seconds before the end. The calendar can only shorten the wait, as it does when the device
// has slept.
Routine WaitForEnd(BuffPeriod period) {
    for (float remaining = period.RemainingSeconds(); remaining > 0;) {
        // With 25 seconds left the waits are 5, 10 and 10. With exactly 30 left the remainder is
        // 0, so a full step is taken instead of a wait of no length.
        const float excess = std::fmod(remaining, CHECK_SECONDS), step = excess > 0 ? excess : CHECK_SECONDS;
        co_await WaitForSecondsRealtime(step);
        // The count can only fall, so a buff that is extended during the wait needs its routine
        // restarted to get the added time.
        remaining = std::min(remaining - step, period.RemainingSeconds());
    }
}

}  // namespace

TimedBuffs& GameManager::Buffs() { return Own(_buffs); }

// A negative `showDuration` counts as 0. The check restarts only when Add reports true; otherwise
// a wait under way is left alone.
void TimedBuffs::AddNoAdsBuff(float minutes, float showDuration) {
    if (_game.Purchases().useNoAdsAnyOne) return;
    if (NO_ADS_BUFF.Add(TimeSpan::FromMinutes(minutes), TimeSpan::FromSeconds(std::max(showDuration, 0.f))))
        _game.RestartRoutine("NoAdsBuffCheck", NoAdsBuffCheck());
}

void TimedBuffs::AddSegwayBuff(float seconds, float showDuration) {
    if (_game.Purchases().hasSegwayAnyOne) return;
    if (SEGWAY_BUFF.Add(TimeSpan::FromSeconds(seconds), TimeSpan::FromSeconds(showDuration)))
        _game.RestartRoutine("SegwayBuffCheck", SegwayBuffCheck());
}

// For an owner of the permanent counterpart both checks return at once. Started before the
// purchases are known, they would take the off branch and switch the owner's benefit off.
void TimedBuffs::StartChecks() {
    _game.RestartRoutine("NoAdsBuffCheck", NoAdsBuffCheck());
    _game.RestartRoutine("SegwayBuffCheck", SegwayBuffCheck());
}

Routine TimedBuffs::NoAdsBuffCheck() {
    if (_game.Purchases().useNoAdsAnyOne) co_return;
    if (NO_ADS_BUFF.IsRunning()) {
        Gauges().NoAdsBoostRewardBoostGauge();
        SetNoAds(true);
        co_await WaitForEnd(NO_ADS_BUFF);
        // The permanent purchase may have been made during the wait. Going on would call
        // SetNoAds(false) and bring ads back for its owner.
        if (_game.Purchases().useNoAdsAnyOne) co_return;
        NO_ADS_BUFF.Delete();
    }
    Gauges().NoAdsBoostOff();
    SetNoAds(false);
}

// Works like NoAdsBuffCheck, but tells a trial that has just run out from one that is not running:
// the first ends with a spark and a later offer, the second quietly through EndSegway.
Routine TimedBuffs::SegwayBuffCheck() {
    if (_game.Purchases().hasSegwayAnyOne) co_return;
    if (SEGWAY_BUFF.IsRunning()) {
        Gauges().SegwayExperienceBoostGauge();
        SegwayExperience();
        co_await WaitForEnd(SEGWAY_BUFF);
        if (_game.Purchases().hasSegwayAnyOne) co_return;
        SEGWAY_BUFF.Delete();
        // A routine of its own, because it goes on for another 30 seconds, while the gauge below
        // has to go off now. A restart of this check does not cut it short either.
        _game.StartRoutine("SegwayFreeExperienceEnd", SegwayFreeExperienceEnd());
    } else {
        EndSegway();
    }
    Gauges().SegwayExperienceBoostOff();
}

// Extends a running buff from its end and starts a new one from now. With 300 seconds added at
// 12:00, a buff that ends at 12:05 then ends at 12:10, and one that ended at 11:50 runs until
// 12:05.
void TimedBuffs::AddSalesChallengeScoreRatioBuff(float sec) {
    const DateTime now = TimerManager::GetCurrentTime();
    const DateTime end = BuffPeriod::GetTimeByKey(SC_SCORE_RATIO_BUFF.endKey);
    const DateTime newEnd = end <= now ? now + TimeSpan::FromSeconds(sec) : end + TimeSpan::FromSeconds(sec);
    // Only a new buff gets a new start. An extension keeps the old one, so the period still spans
    // the whole buff.
    if (end <= now) Preferences::SetString(SC_SCORE_RATIO_BUFF.startKey, now.ToString());
    Preferences::SetString(SC_SCORE_RATIO_BUFF.endKey, newEnd.ToString());
    _game.RestartRoutine("CoCheckSalesChallengeScoreRatio", CoCheckSalesChallengeScoreRatio());
}

// Wakes every ten seconds, so the buff ends at the first of them at or after its end.
Routine TimedBuffs::CoCheckSalesChallengeScoreRatio() {
    const DateTime now = TimerManager::GetCurrentTime();
    // A start that lies ahead means that the clock has gone back. The buff is dropped, as it would
    // otherwise last longer than it was granted for, and no offer follows.
    if (now < BuffPeriod::GetTimeByKey(SC_SCORE_RATIO_BUFF.startKey)) {
        DeactivateSalesChallengeScoreRatioBuff();
        co_return;
    }
    const DateTime end = BuffPeriod::GetTimeByKey(SC_SCORE_RATIO_BUFF.endKey);
    if (now < end) {
        float remaining = static_cast<float>((end - now).TotalSeconds());
        ActivateSalesChallengeScoreRatioBuff(remaining);
        // Counts down by itself without reading the clock again: 25 seconds left become 15, 5 and
        // -5, so the buff ends after 30.
        for (; remaining > 0; remaining -= CHECK_SECONDS) co_await Yielders::WaitForSecondsUnscaled(CHECK_SECONDS);
    }
    // Also reached when no buff is running, so starting this routine is enough to reset the ratio
    // and begin the offers.
    DeactivateSalesChallengeScoreRatioBuff();
    StartSalesChallengeScoreRatioBoostADObjectCheck(0);
}

// Sets the effect and the gauge only. The stored times and the wait belong to the caller, so
// calling this alone gives a buff without an end.
void TimedBuffs::ActivateSalesChallengeScoreRatioBuff(float remainSec) {
    _game.Boosts().salesChallengeScoreRatio = SC_SCORE_RATIO;
    Gauges().SalesChallengeScoreRatioBuffGauge(remainSec, SC_SCORE_RATIO_BUFF.TotalSeconds());
}

void TimedBuffs::DeactivateSalesChallengeScoreRatioBuff() {
    SC_SCORE_RATIO_BUFF.Delete();
    _game.Boosts().salesChallengeScoreRatio = 1;
    Gauges().SalesChallengeScoreRatioBuffOff();
}

// Takes the buff away early. Stopping the routine keeps it from reaching its last lines, which
// would start the floor offers again.
void TimedBuffs::RemoveSalesChallengeScoreRatioBuff() {
    DeactivateSalesChallengeScoreRatioBuff();
    _game.StopRoutine("CoCheckSalesChallengeScoreRatio");
}

void TimedBuffs::StartSalesChallengeScoreRatioBoostADObjectCheck(float delay) {
    if (!SalesChallengeManager::Active()) return;
    // A restart replaces the loop that is running, so there are never two of them putting out
    // objects.
    _game.RestartRoutine("SalesChallengeScoreRatioBoostADObjectCheck",
                         SalesChallengeScoreRatioBoostADObjectCheck(delay));
}

void TimedBuffs::StopSalesChallengeScoreRatioBoostADObjectCheck() {
    _game.StopRoutine("SalesChallengeScoreRatioBoostADObjectCheck");
    if (_game.curStage) FloorOffers::Of(BoostAreaType::SalesChallengeScoreRatio).HideAllBut();
}

// Offers one object at a time while the challenge runs, the nearest to the player, each a cycle after the last.
Routine TimedBuffs::SalesChallengeScoreRatioBoostADObjectCheck(float delay) {
    // The delay holds for the first round only. A `continue` passes through here too and clears
    // it.
    for (;; delay = 0) {
        co_await WaitWhile([this] { return _game.isLoading; });
        co_await WaitUntil([] {
            const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
            return manager && manager->State() == ESalesChallengeState::Started;
        });
        if (delay > 0) co_await WaitForSeconds(delay);
        co_await WaitForSeconds(_game.AdObjects().adObjectCheckTimer);
        // The stage can be gone after the waits. The next round waits for loading, the challenge
        // and the cycle again before it looks for an object.
        if (!_game.curStage) continue;
        const Ref<FloorOffer> offer = FloorOffers::Of(BoostAreaType::SalesChallengeScoreRatio).HideAndPick();
        if (!offer) continue;
        if (offer->boostInfoText) offer->boostInfoText->SetText("X2");
        offer->gameObject->SetActive(true);
        // An offer that has been destroyed, as with its stage, also ends the wait; the null check
        // comes first for that reason.
        co_await WaitWhile([offer] { return offer && offer->IsShown(); });
    }
}

// Stores the flag with the user before touching the ads. When ads come back, the banner starts
// only if the ad gates already allow interstitials.
void TimedBuffs::SetNoAds(bool isOn) {
    User::SetNoAds(isOn);
    User::Save();
    DISManager::SetPaused(isOn);
    if (isOn)
        AdsHelper::Banner::Hide();
    else if (_game.AdGates().CheckInterstitialTime())
        _game.AdGates().StartBanner();
    Hud().BoostIconSizeChange();
}

void TimedBuffs::SetSegway() { ShowSegway(true); }

void TimedBuffs::EndSegway() { ShowSegway(false); }

void TimedBuffs::ShowSegway(bool isRidden) {
    BoostState& boosts = _game.Boosts();
    // Set before the check for a player, so that the effect holds even when there is no player to
    // dress.
    boosts.segwayCapacityDouble = boosts.segwayMoveSpeedDouble = isRidden ? SEGWAY_FACTOR : 1;
    // In the middle of a stage switch there is nobody; the next player goes by the multipliers.
    const Ref<Player> player = _game.curPlayer;
    if (!player) return;
    player->capacityPurchaseObject->SetActive(isRidden);
    player->moveSpeedPurchaseObject->SetActive(isRidden);
    player->RideASegway(isRidden, true);
    if (!isRidden) player->thisAnimator->SetBool(AnimHash::Segway, false);
    _game.BoostControl().ShowPlayerBoosts();
}

// Running boosts keep their effect, but their objects do not come back after the trial.
void TimedBuffs::SegwayExperience() {
    StageBoosts& boosts = _game.Boosts().Cur();
    boosts.playerCapacity.showsObject = boosts.playerMoveSpeed.showsObject = false;
    // The spark is for getting on, not for a trial that is extended during the ride. It has to
    // come before SetSegway, which switches on the object tested here.
    if (_game.curPlayer && !_game.curPlayer->moveSpeedPurchaseObject->ActiveSelf())
        BoostController::Spark(_game.curPlayer);
    SetSegway();
}

// The farewell of a trial that ran out: off the ride at once, the speed offer back on the floor,
// and the shop's offer 30 seconds later.
Routine TimedBuffs::SegwayFreeExperienceEnd() {
    EndSegway();
    BoostController::Spark(_game.curPlayer);
    _game.AdObjects().StartADObjectCheck(ADObject::MoveSpeed);
    co_await WaitForSeconds(OFFER_DELAY_AFTER_TRIAL);
    OfferManager::OfferEndSegway();
}

void TimedBuffs::OpenSegwayPopup() {
    if (TRIAL_OFFERED.IsSet()) return;
    // Set before the popup opens, so a second call within the same frame does nothing. The one
    // chance is also used up when the premium package then keeps the popup shut.
    TRIAL_OFFERED.Set();
    _game.StartRoutine("WaitOpenSegwayPopup", WaitOpenSegwayPopup());
}

Routine TimedBuffs::WaitOpenSegwayPopup() {
    co_await NextFrame();
    if (!_game.Purchases().hasPremiumPackageAnyOne) Hud().Area<BoostPopups>().SegwayFreeExperienceUIOpen();
}
