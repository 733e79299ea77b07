/*
 * Feeds boost timers and stored buff periods to the HUD's gauges. The stage's boosts pass their
 * seconds left to Run and start from a full ring, while the timed buffs pass what is left and the
 * whole to RunUnscaled, so their ring can start partly empty.
 */
#include "features/boosts/boost_gauges.h"

#include "features/boosts/boost_state.h"
#include "features/boosts/timed_buffs.h"

namespace {

// Two digits hold no more minutes.
constexpr double HOURS_SHOW_FROM_SECONDS = 6000;

// With 600 of 1800 seconds left, the ring starts at a third. Formatter is a plain function
// pointer, so a lambda passed here must capture nothing.
void RunFor(BoostGauge& gauge, const BuffPeriod& period, BoostGauge::Formatter format) {
    gauge.RunUnscaled(period.RemainingSeconds(), period.TotalSeconds(), format);
}

}  // namespace

// A boost that isn't running on this stage has a timer of 0, which hides a gauge left over from
// another stage.
void BoostGauges::StageBoostCheck() {
    BoostState& boosts = Game().Boosts();
    playerCapacityBoostGauge->Run(boosts.CurPlayerCapacityBoostTimer());
    playerMoveSpeedBoostGauge->Run(boosts.CurPlayerMoveSpeedBoostTimer());
    playerPriceUpBoostGauge->Run(boosts.CurPlayerPriceUpBoostTimer());
    workerCapacityBoostGauge->Run(boosts.CurWorkerCapacityBoostTimer());
    workerMoveSpeedBoostGauge->Run(boosts.CurWorkerMoveSpeedBoostTimer());
    foodEatSpeedBoostGauge->Run(boosts.CurFoodEatSpeedBoostTimer());
}

void BoostGauges::NoAdsBoostRewardBoostGauge() {
    // This formatter is given minutes, so the gauge's seconds are divided by 60 first.
    RunFor(*noAdsBoostGauge, TimedBuffs::NO_ADS_BUFF,
           [](double seconds) { return RefreshGaugeDayUIText(seconds / 60); });
}

void BoostGauges::SalesChallengeScoreRatioBuffGauge(float remainSec, float totalSec) {
    salesChallengeScoreBuffGauge->transform->SetAsLastSibling();
    salesChallengeScoreBuffGauge->RunUnscaled(remainSec, totalSec, RefreshGaugeSecondsUIText);
}

void BoostGauges::SegwayExperienceBoostGauge() {
    // 5999 seconds still fit as 99 minutes and 59 seconds; from 6000, which is 100 minutes, the
    // other formatter takes over.
    RunFor(*segwayExperienceBoostGauge, TimedBuffs::SEGWAY_BUFF, [](double seconds) {
        return seconds >= HOURS_SHOW_FROM_SECONDS ? RefreshGaugeMinutesUIText(seconds)
                                                  : RefreshGaugeSecondsUIText(seconds);
    });
}
