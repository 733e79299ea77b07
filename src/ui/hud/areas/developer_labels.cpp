/*
 * Fills the cheat panel's labels with the day, the interstitial limits and the texts of the ad
 * cheats. Start writes those whose values it can fetch itself, and the label for days from today
 * waits for a caller to pass its number. The methods that write one label check the build
 * themselves, so they can be called at any time.
 */
#include "ui/hud/areas/developer_labels.h"

#include "app/build_setting.h"
#include "devtools/cheats/developer_cheats.h"
#include "engine/core/format.h"
#include "engine/ui/text_label.h"
#include "game/session/one_time_flags.h"
#include "statics/ads/interstitial_tables.h"

DeveloperLabels& UIManager::Labels() { return Area<DeveloperLabels>(); }

void DeveloperLabels::Start() {
    IntersticialCheatInit();
    if (!BuildSetting::IS_DEV) return;
    DayCheatInit(OneTimeFlags::CheatDay());
    if (cheatNoAdsText) cheatNoAdsText->SetText(DeveloperCheats::NoAdsText());
    if (cheatNoRVText) cheatNoRVText->SetText(DeveloperCheats::NoRVText());
}

void DeveloperLabels::IntersticialCheatInit() {
    if (!BuildSetting::IS_DEV || !cheatKeyInterstitialText) return;
    using Statics::InterstitialDynamicInterval;
    // Days count from 1: two days after the first date is day 3.
    const int day = (DateTime::Now() - OneTimeFlags::FirstDate()).Days() + 1;
    cheatKeyInterstitialText->SetText(Format("Interstitial\n({0}, {1})", InterstitialDynamicInterval::GetLastCount(day),
                                             InterstitialDynamicInterval::GetInterval(day, false)));
}

void DeveloperLabels::DayCheatInit(int cheatDay) {
    if (BuildSetting::IS_DEV && cheatKeyDayText) cheatKeyDayText->SetText(Format("Day {0}", cheatDay));
}

void DeveloperLabels::BrightDataDayCheatInit(int daysFromToday) {
    if (BuildSetting::IS_DEV && cheatKeyBrightDataDayText)
        cheatKeyBrightDataDayText->SetText(Format("Bright Data\n{0}", daysFromToday));
}
