/*
 * Turns remote config values into yes-or-no answers about the season: IsAround compares the game's
 * current time with a window around a day, and the season queries each pass in theirs.
 */
#include "ui/kit/audio/season_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/runtime.h"
#include "features/events/timer_manager.h"
#include "statics/remote_config/remote_config_helper.h"

namespace SeasonManager {
namespace {

struct Days {
    const DateTime HALLOWEEN_DAY{DateTime::UtcNow().Year(), 10, 31};
    const DateTime CHRISTMAS_DAY{DateTime::UtcNow().Year(), 12, 25};
};

// Both ends are exclusive and count from the day's midnight: with 7 days before and 3 after, 31
// October gives 24 October to 3 November, both at 00:00.
bool IsAround(DateTime day) {
    const DateTime now = TimerManager::GetCurrentTime();
    return SEASON_CHECK_ACTIVE() && now > day - TimeSpan::FromDays(DAY_CHEACK_START()) &&
           now < day.AddDays(DAY_CHEACK_END());
}

}  // namespace

bool SEASON_CHECK_ACTIVE() { return RemoteConfigHelper::GetToInt("AB_SEASON") == 1; }
bool SEASON_BGM_ACTIVE() { return RemoteConfigHelper::GetToInt("AB_SE_BGM") == 1; }
int DAY_CHEACK_START() { return RemoteConfigHelper::GetToInt("AB_SE_S_D"); }
int DAY_CHEACK_END() { return RemoteConfigHelper::GetToInt("AB_SE_E_D"); }

bool IsHalloween() { return IsAround(PerRun<Days>().HALLOWEEN_DAY); }
bool IsChristmas() { return IsAround(PerRun<Days>().CHRISTMAS_DAY); }

}  // namespace SeasonManager
