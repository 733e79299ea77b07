#pragma once

#include "features/boosts/boost_gauge.h"

// The HUD's area with a gauge for each boost and timed buff. Whoever grants a boost runs its gauge with the boost's
// whole timer.
class BoostGauges : public Component {
public:
    Ref<BoostGauge> playerCapacityBoostGauge, playerMoveSpeedBoostGauge, playerPriceUpBoostGauge;
    Ref<BoostGauge> workerCapacityBoostGauge, workerMoveSpeedBoostGauge, foodEatSpeedBoostGauge;
    Ref<BoostGauge> noAdsBoostGauge, segwayExperienceBoostGauge, salesChallengeScoreBuffGauge;
    LINKS(playerCapacityBoostGauge, playerMoveSpeedBoostGauge, playerPriceUpBoostGauge, workerCapacityBoostGauge,
          workerMoveSpeedBoostGauge, foodEatSpeedBoostGauge, noAdsBoostGauge, segwayExperienceBoostGauge,
          salesChallengeScoreBuffGauge)

    // Restarts the six boost gauges with the current stage's timers.
    void StageBoostCheck();

    // These show what the buff's stored times say.
    void NoAdsBoostRewardBoostGauge();
    void SegwayExperienceBoostGauge();
    void SalesChallengeScoreRatioBuffGauge(float remainSec, float totalSec);
    void NoAdsBoostOff() { noAdsBoostGauge->Hide(); }
    void SegwayExperienceBoostOff() { segwayExperienceBoostGauge->Hide(); }
    void SalesChallengeScoreRatioBuffOff() { salesChallengeScoreBuffGauge->Hide(); }
};
