/*
 * Finds the wait before an interstitial ad from table rows grouped by day. ParseJson files each
 * row into the per-run Schedule, and GetInterval walks the day's rows with the number of ads that
 * the preferences hold for that day.
 */
#include "statics/ads/interstitial_tables.h"

#include <algorithm>

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "framework/log/debug_logger.h"
#include "statics/store/lookup.h"

namespace Statics {
namespace {

struct Schedule {
    Schedule() {
        defaultData.day = 1;
        defaultData.interval = 30;
    }

    OrderedMap<int, std::vector<const InterstitialDynamicInterval*>> rowsByDay;
    int lastDay = -1;
    InterstitialDynamicInterval defaultData;
};

std::string CountKey(int day) { return Format("idi_li_{0}", day); }

}  // namespace

void InterstitialDynamicInterval::ParseJson() {
    Schedule& schedule = PerRun<Schedule>();
    InsertByOrder<InterstitialDynamicInterval>(schedule.rowsByDay[day], this, &InterstitialDynamicInterval::order);
    schedule.lastDay = std::max(schedule.lastDay, day);
}

float InterstitialDynamicInterval::GetInterval(int day, bool increaseCount) {
    const auto rows = GetIntervalListByDay(day);
    // The count belongs to the day asked for, even when the rows come from an earlier last day.
    // Raising it does not affect this call, which goes on with the old number.
    int shown = GetLastCount(day);
    if (increaseCount) SetLastCount(day, shown + 1);
    // With rows of 2 ads at 30 s and 3 at 60 s, a count of 4 passes the first row, leaves 2 and
    // gives 60. From 5 on, the last row's interval holds.
    for (const InterstitialDynamicInterval* row : rows) {
        if (shown < row->count) return row->interval;
        shown -= row->count;
    }
    return rows.back()->interval;
}

std::vector<const InterstitialDynamicInterval*> InterstitialDynamicInterval::GetIntervalListByDay(int day) {
    if (day < 1)
        DebugLogger::LogError(
            Format("[InterstitialDaynamicInterval.GetIntervalListByDay] day 는 0 이하일 수 없습니다. day: {0}", day));
    const Schedule& schedule = PerRun<Schedule>();
    // With a last day of 7, day 9 reads day 7. Without any rows the last day is -1, which finds
    // nothing and leads to the default row.
    day = std::min(std::max(day, 1), schedule.lastDay);
    if (const auto* rows = schedule.rowsByDay.Find(day)) return *rows;
    DebugLogger::LogError(Format("[InterstitialDaynamicInterval.GetIntervalListByDay] not found list. day: {0}", day));
    return {&schedule.defaultData};
}

int InterstitialDynamicInterval::GetLastCount(int day) { return Preferences::GetInt(CountKey(day)); }

void InterstitialDynamicInterval::SetLastCount(int day, int index) { Preferences::SetInt(CountKey(day), index); }

void InterstitialDynamicInterval::SetLastCountWithCheat(int day, int index) {
    if (BuildSetting::IS_DEV) SetLastCount(day, index);
}

}  // namespace Statics
