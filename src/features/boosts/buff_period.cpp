/*
 * Keeps a buff's start and end as stored times under two preference keys. A key that is missing or
 * can't be parsed reads as the current time, so a buff that was never granted has no time left.
 */
#include "features/boosts/buff_period.h"

#include "engine/io/preferences.h"
#include "features/events/timer_manager.h"

namespace {

DateTime TimeOr(std::string_view key, DateTime fallback) {
    return DateTime::Parse(Preferences::GetString(key)).value_or(fallback);
}

void Store(std::string_view key, DateTime time) { Preferences::SetString(key, time.ToString(DateTime::STORED_STYLE)); }

}  // namespace

DateTime BuffPeriod::GetTimeByKey(std::string_view key) { return TimeOr(key, TimerManager::GetCurrentTime()); }

// Each of these reads the clock once: by a second reading, a missing end would lie a moment ahead.
bool BuffPeriod::IsRunning() const {
    const DateTime now = TimerManager::GetCurrentTime();
    // The start is included and the end is not. With neither key stored this asks whether now <
    // now, so the buff isn't running.
    return TimeOr(startKey, now) <= now && now < TimeOr(endKey, now);
}

float BuffPeriod::RemainingSeconds() const {
    const DateTime now = TimerManager::GetCurrentTime();
    // Falls below zero once the stored end has passed.
    return static_cast<float>((TimeOr(endKey, now) - now).TotalSeconds());
}

float BuffPeriod::TotalSeconds() const {
    return static_cast<float>((GetTimeByKey(endKey) - GetTimeByKey(startKey)).TotalSeconds());
}

bool BuffPeriod::Add(TimeSpan length, TimeSpan extraWhenRunning) const {
    const DateTime now = TimerManager::GetCurrentTime(), end = TimeOr(endKey, now);
    if (end > now) {
        // Extends from the old end and keeps the start, so the total grows too: 10 minutes left of
        // 30, plus 30, leaves 40 of 60. The extra time is for a running buff only.
        Store(endKey, end + length + extraWhenRunning);
        return true;
    }
    // A new period needs a positive length; otherwise nothing is stored.
    if (length <= TimeSpan::Zero()) return false;
    Store(startKey, now);
    Store(endKey, now + length);
    return true;
}

void BuffPeriod::Delete() const {
    Preferences::DeleteKey(startKey);
    Preferences::DeleteKey(endKey);
}
