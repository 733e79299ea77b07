// The table of interval interstitials, by test group, play day and position within the day.
#pragma once

#include <map>
#include <vector>

#include "statics/ads/interstitial_tables.h"

// The wait before one interstitial, and what announces it.
struct IntervalData {
    float Interval = 0;
    bool NeedPopupExposure = false;
    int RewardAmount = 0;
    int Group = 0, Day = 0;
    // The slice's index, and the ad's position in the slice and in the day, from 1.
    int OrderWithinDay = 0, Count = 0, TotalCount = 0;
};

class StaticsDayData {
public:
    void AddData(const Statics::DISWPData& row);
    // For the day's n-th ad, from 1. Past the last slice its interval holds on, and its popups come once more.
    IntervalData GetIntervalData(int n) const;

private:
    // By `order`.
    std::vector<const Statics::DISWPData*> _slices;
};

class StaticsGroupData {
public:
    void AddData(const Statics::DISWPData& row) { _days[row.day].AddData(row); }
    // By position, from 1; the last day holds for ever. The group must have a row.
    const StaticsDayData& DayFor(int playDay) const;

private:
    std::map<int, StaticsDayData> _days;
};
