// How long the game waits between interstitial ads, by play day (from 1) and by how many that day has had.
#pragma once

#include <vector>

#include "statics/store/data.h"

namespace Statics {

// The next `count` ads of a day come `interval` seconds apart.
struct InterstitialDynamicInterval : Data {
    int day = 0, order = 0, count = 0, interval = 0;
    COLUMNS(day, order, count, interval);

    void ParseJson() override;

    static float GetInterval(int day, bool increaseCount);
    // In rising order, and never empty. The table's last day holds from then on.
    static std::vector<const InterstitialDynamicInterval*> GetIntervalListByDay(int day);

    // The ads counted on a day, kept in the preferences.
    static int GetLastCount(int day);
    static void SetLastCount(int day, int index);
    // Does nothing outside developer builds.
    static void SetLastCountWithCheat(int day, int index);
};

// The same for the ads that a popup announces and rewards.
struct DISWPData : Data {
    int group = 0, day = 0, order = 0, count = 0, interval = 0;
    int number_of_popup_shown = 0, reward_amount = 0;
    COLUMNS(group, day, order, count, interval, number_of_popup_shown, reward_amount);
};

}  // namespace Statics
