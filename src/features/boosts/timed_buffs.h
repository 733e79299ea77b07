#pragma once

#include "features/boosts/buff_period.h"
#include "game/game_manager.h"

// The buffs that run by the calendar, on every stage, and survive a restart: time without ads, and the trial of the
// ride. Neither is extended or checked once its permanent counterpart is bought.
class TimedBuffs : public GameArea {
public:
    static constexpr BuffPeriod NO_ADS_BUFF{"NoAds_Buff_StartTime", "NoAds_Buff_EndTime"};
    static constexpr BuffPeriod SEGWAY_BUFF{"SEGWAY_BUFF_START_TIME", "SEGWAY_BUFF_END_TIME"};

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
