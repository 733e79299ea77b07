/*
 * Builds timers from given dates or from remote switches, and tests whether the clock's time falls
 * inside a period. The live and grace periods share one start date and differ only in their last
 * moment. The grace end is worked out once, in the constructor, while the clock is asked again at
 * each test, so a timer passes from live to grace to over without being updated.
 */
#include "statics/remote_config/active_timer.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "statics/remote_config/remote_config.h"

namespace Statics {

ActiveTimer::ActiveTimer(DateTime start, DateTime end, Clock getLocalNow)
    : ActiveTimer(start, end, 0, std::move(getLocalNow)) {}

ActiveTimer::ActiveTimer(DateTime start, DateTime end, int extraEndMinutes, Clock getLocalNow)
    : _start(start), _end(end), _extraEnd(end.AddMinutes(extraEndMinutes)), _getLocalNow(std::move(getLocalNow)) {}

// The clock here gives the latest date while both ends are the earliest, so the test against the
// last date fails.
ActiveTimer ActiveTimer::MinTimer() { return {DateTime::MinValue(), DateTime::MinValue(), &DateTime::MaxValue}; }

ActiveTimer ActiveTimer::CreateFromRemoteConfig(std::string_view enableKey, std::string_view startDateKey,
                                                std::string_view endDateKey, Clock getLocalNow) {
    return CreateFromRemoteConfig(enableKey, startDateKey, endDateKey, "", std::move(getLocalNow));
}

ActiveTimer ActiveTimer::CreateFromRemoteConfig(std::string_view enableKey, std::string_view startDateKey,
                                                std::string_view endDateKey, std::string_view extraEndKey,
                                                Clock getLocalNow) {
    using namespace ExtensionMethod;
    // A missing switch reads as 0, so a timer without its row stays off.
    if (RemoteConfigAsInt(enableKey) != 1) return MinTimer();
    return {RemoteConfigAsDateTime(startDateKey), RemoteConfigAsDateTime(endDateKey), RemoteConfigAsInt(extraEndKey),
            std::move(getLocalNow)};
}

void ActiveTimer::SetEnd() { _start = _end = _extraEnd = DateTime::MinValue(); }

void ActiveTimer::ForceActive_ForCheat() {
    const DateTime now = _getLocalNow();
    _start = now.AddDays(-1);
    _end = now.AddDays(5);
    _extraEnd = _end.AddDays(1);
    Log::Warning(Format("ActiveTimer - _start : {0} / _end : {1} / _extraEnd : {2}", _start, _end, _extraEnd));
}

// The grace test holds during the live period too. With an end of 18:30 and 30 extra minutes,
// 18:45 is past the live period but still within grace, and 19:00 is the last moment of it.
bool ActiveTimer::IsNowBefore(DateTime last) const {
    const DateTime now = _getLocalNow();
    return _start <= now && now <= last;
}

}  // namespace Statics
