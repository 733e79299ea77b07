#pragma once

#include "features/boosts/buff_period.h"
#include "game/game_manager.h"

// The buffs that run by the calendar, on every stage, and survive a restart: time without ads, and the trial of the
// ride. Neither is extended or checked once its permanent counterpart is bought.
class TimedBuffs : public GameArea {
public:
    static constexpr BuffPeriod NO_ADS_BUFF{"NoAds_Buff_StartTime", "NoAds_Buff_EndTime"};
    static constexpr BuffPeriod SEGWAY_BUFF{"SEGWAY_BUFF_START_TIME", "SEGWAY_BUFF_END_TIME"};
    static constexpr BuffPeriod SC_SCORE_RATIO_BUFF{"SC_SCORE_RATIO_BUFF_START_TIME", "SC_SCORE_RATIO_BUFF_END_TIME"};
    // The sales challenge's score counts this many times while its buff runs.
    static constexpr int SC_SCORE_RATIO = 2;

    using GameArea::GameArea;

    // `showDuration` is seconds added on top when the buff runs already. These start the gauges too.
    void AddNoAdsBuff(float minutes, float showDuration = 0);
    void AddSegwayBuff(float seconds, float showDuration = 0);
    // Takes up the stored buffs, once the purchases are known.
    void StartChecks();
    // Each applies its buff until the end. They run on the GameManager, under their own names.
    Routine NoAdsBuffCheck();
    Routine SegwayBuffCheck();
    Routine CoCheckSalesChallengeScoreRatio();

    // The buff that doubles the sales challenge's score, offered by an object on the floor while a challenge runs.
    // Every end of it deletes its times.
    void AddSalesChallengeScoreRatioBuff(float sec);
    void ActivateSalesChallengeScoreRatioBuff(float remainSec);
    void DeactivateSalesChallengeScoreRatioBuff();
    void RemoveSalesChallengeScoreRatioBuff();
    void StartSalesChallengeScoreRatioBoostADObjectCheck(float delay);
    void StopSalesChallengeScoreRatioBoostADObjectCheck();
    Routine SalesChallengeScoreRatioBoostADObjectCheck(float delay);

    // On and off the ride, which doubles capacity and speed.
    void SetSegway();
    void EndSegway();
    // Offers the free trial, once for each installation.
    void OpenSegwayPopup();

private:
    void SetNoAds(bool isOn);
    void ShowSegway(bool isRidden);
    void SegwayExperience();
    Routine SegwayFreeExperienceEnd();
    Routine WaitOpenSegwayPopup();
};
