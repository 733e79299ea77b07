#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/io/preferences.h"

// A stored mark that makes a guide, popup or report appear only once.
struct OneTimeFlag {
    std::string_view key;

    bool IsSet() const { return Preferences::GetInt(key) == 1; }
    void Set(bool value = true) const { Preferences::SetBool(key, value); }
};

namespace OneTimeFlags {

inline constexpr OneTimeFlag WaitCounterTroubleGuide{"WaitCounterTroubleGuide"};
inline constexpr OneTimeFlag VIPCustomerGuide{"VIPCustomerGuide"};
inline constexpr OneTimeFlag VIPCarGuide{"VIPCarGuide"};
inline constexpr OneTimeFlag TableSleepTroubleGuide{"TableSleepTroubleGuide"};
inline constexpr OneTimeFlag ShowFirstInterstitial{"Show_FirstInterstitial"};
inline constexpr OneTimeFlag ShowReview{"ShowReview"};
inline constexpr OneTimeFlag BrightDataAgreeFirst{"BrightData_FirstArgree"};
inline constexpr OneTimeFlag FirstEventStageEnter{"FirstEventStageEnter"};
inline constexpr OneTimeFlag GetTutorialJewel{"GetTutorialJewel"};
inline constexpr OneTimeFlag CurrencyReformPopup{"CurrencyReformPopup"};

// Once for each stage and version of the app, the player starts at the entrance.
std::string PlayerInitPositionKey(int stageId);
// Whether the first stage was untouched when this version of the app was first asked.
bool NewUser();
// When the game was first played. Each is stored when it is first asked for.
DateTime FirstDate();
DateTime FirstDate_24();
// Whole days since FirstDate_24.
int ElapsedDay();
// The days by which the developer tools have moved the clock on; none outside developer builds.
int CheatDay();
DateTime CheatUtcNow();

}  // namespace OneTimeFlags
