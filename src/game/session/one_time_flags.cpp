/*
 * Keeps dates and marks in Preferences that are fixed the first time they are asked for, and
 * derives the player's age in days from them.
 */
#include "game/session/one_time_flags.h"

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "platform/app_info.h"
#include "save/save_keeper.h"

namespace {

DateTime DateOfFirstAsking(std::string_view key) {
    // A missing or unreadable date is replaced by the present time, which restarts the count.
    if (const std::optional<DateTime> stored = DateTime::Parse(Preferences::GetString(key))) return *stored;
    const DateTime now = DateTime::Now();
    Preferences::SetString(key, now.ToString(DateTime::STORED_STYLE));
    return now;
}

}  // namespace

std::string OneTimeFlags::PlayerInitPositionKey(int stageId) {
    return Format("Player_Init_{0}_{1}", stageId, AppInfo::VERSION);
}

bool OneTimeFlags::NewUser() {
    const std::string key = Format("NewUser_{0}", AppInfo::VERSION);
    // Decided once per app version, so the answer stays the same as the player progresses.
    if (!Preferences::HasKey(key)) Preferences::SetBool(key, Game().Saves().instanceData.at(0).stageProgress <= 0);
    return Preferences::GetBool(key);
}

DateTime OneTimeFlags::FirstDate() { return DateOfFirstAsking("gm_fd"); }

DateTime OneTimeFlags::FirstDate_24() { return DateOfFirstAsking("gm_fd_24"); }

int OneTimeFlags::ElapsedDay() {
    const DateTime first = FirstDate_24();
    // Counts full days: 47 hours after the first date gives 1, and a cheat of 2 days makes it 3.
    return (DateTime::Now().AddDays(CheatDay()) - first).Days();
}

int OneTimeFlags::CheatDay() { return BuildSetting::IS_DEV ? Preferences::GetInt("gm_fd_24_cheat") : 0; }

DateTime OneTimeFlags::CheatUtcNow() { return DateTime::UtcNow().AddDays(CheatDay()); }
