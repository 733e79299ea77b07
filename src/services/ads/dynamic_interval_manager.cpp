/*
 * Times the gaps between interstitials from a table by group, play day and number of ads already
 * shown that day. RunTimer waits out an interval, raises isIntervalOver and then stands still
 * until somebody lowers it: MoveNextInterval for an ad that was dealt with, PutOffDueInterval for
 * one that must wait again. Init has to succeed before StartUpdate does anything. Everything
 * shares one State per run, and the day's progress is kept in a file.
 */
#include "services/ads/dynamic_interval_manager.h"

#include <cmath>

#include "app/app.h"
#include "app/user/file_save_util.h"
#include "devtools/overlays/screen_log_printer.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "services/ads/intervals/interval_schedule.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"

namespace DynamicIntervalManager {
namespace {

constexpr char FILE_NAME[] = "vrn_ft_di";
constexpr int DEFAULT_GROUP = 1;
constexpr float POLL_SECONDS = 0.25f;
constexpr char INFO_PRINTER_KEY[] = "DI-INFO", WAIT_PRINTER_KEY[] = "DI_WAIT";

// Counts days on which the game was played, not calendar days: after day 3 on a Monday, a return
// on Friday is day 4.
struct PlayDay {
    DateTime lastDate = DateTime::Today();
    int days = 1, progress = 0;

    // Members left out take their defaults again, which dates the new day today and sets its
    // progress to 0.
    void BeginNext() { *this = {.days = SaturatingAdd(days, 1)}; }

    void Save() const {
        const Json file = {
            {"ld", lastDate.ToString(DateTime::STORED_STYLE)}, {"ds", ToText(days)}, {"nv", ToText(progress)}};
        FileSaveUtil::Save(FILE_NAME, JsonText(file));
    }

    void Load() {
        if (!FileSaveUtil::Exists(FILE_NAME)) return;
        const Json file = ParseJson(FileSaveUtil::Load(FILE_NAME)).value_or(Json());
        const auto stored = JsonGet<std::string>(file, "ld");
        // Without a readable date the defaults stand: day 1, no ads shown.
        if (stored.empty()) return;
        days = JsonGet(file, "ds", 1);
        progress = JsonGet(file, "nv", 0);
        // The stored date is only compared, never taken over, so lastDate remains today's. A date
        // that cannot be parsed counts as another day.
        if (DateTime::ParseExact(stored, DateTime::STORED_STYLE).value_or(DateTime()).Date() == lastDate) return;
        BeginNext();
        // Written at once, so that loading again on the same day does not count the day twice.
        Save();
    }
};

struct State {
    std::map<int, StaticsGroupData> dataSetByGroup;
    int firstGroup = 0, groupId = DEFAULT_GROUP;
    PlayDay today;
    bool isInited = false, paused = false, isIntervalOver = false, isPutOff = false;
    IntervalData current;
    DateTime resetTime;
    RoutineHandle timer;
    ScreenLogPrinter::PrinterHandler *infoPrinter = nullptr, *waitPrinter = nullptr;

    void PrintInfo() const {
        if (infoPrinter)
            infoPrinter->Log = Format("group {0}, day {1}, ads today {2}", groupId, today.days, today.progress);
    }

    void PrintWait(std::string text) const {
        if (waitPrinter) waitPrinter->Log = std::move(text);
    }

    const StaticsDayData& TodayData() const {
        // An unknown group falls back to that of the table's first row. This relies on Init having
        // refused an empty table, as at() would throw.
        return dataSetByGroup.at(dataSetByGroup.contains(groupId) ? groupId : firstGroup).DayFor(today.days);
    }

    void RefreshDay() {
        if (DateTime::Today() > today.lastDate) today.BeginNext();
    }
};

State& Manager() { return PerRun<State>(); }

int RemoteGroupId() {
    if (const int group = Statics::ExtensionMethod::RemoteConfigAsInt("DISWP_G_ID")) return group;
    Log::Warning("The group ID could not be found in the RemoteConfig sheet. Using the default group ID 1.");
    return DEFAULT_GROUP;
}

Routine RunTimer() {
    for (State& state = Manager();;) {
        state.isPutOff = false;
        // Ads are numbered from 1: with 2 shown today, the entry for the third is fetched. A
        // changed group therefore takes effect here, with the next interval.
        state.current = state.TodayData().GetIntervalData(SaturatingAdd(state.today.progress, 1));
        // Both times start equal, so that without a reset the difference below is 0 and no second
        // wait follows.
        const DateTime start = state.resetTime = DateTime::Now();
        state.PrintInfo();
        state.PrintWait(Format("next ad in {0} s", state.current.Interval));
        co_await WaitForSeconds(state.current.Interval);
        // The calendar also runs while the game stands still, but a reset never costs more than one interval.
        const auto untilReset = static_cast<float>(std::ceil((state.resetTime - start).TotalSeconds()));
        // With an interval of 90 and a reset 40 seconds in, the first wait ends at 90 and 40 more
        // are added: the ad is due at 130, a whole interval after the reset.
        if (untilReset > 0) co_await WaitForSeconds(std::min(untilReset, state.current.Interval));
        while (state.paused) co_await NextFrame();

        state.isIntervalOver = true;
        state.PrintWait("an ad is due");
        while (state.isIntervalOver) co_await WaitForSeconds(POLL_SECONDS);
        // Put off before it was shown: the same ad waits a whole interval again, and nothing is counted.
        if (state.isPutOff) continue;
        // Counted and saved before the day is refreshed, so an ad that was due across midnight
        // belongs to the day on which its interval began, and the new day starts from 0.
        state.today.progress = SaturatingAdd(state.today.progress, 1);
        state.today.Save();
        state.RefreshDay();
    }
}

}  // namespace

bool Init(bool useDebugLogScreen) {
    State& state = Manager();
    if (state.isInited) return true;
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    state.infoPrinter = &printer.GetPrinterHandler(INFO_PRINTER_KEY);
    state.waitPrinter = &printer.GetPrinterHandler(WAIT_PRINTER_KEY);
    printer.SetUseDebugLogScreen(useDebugLogScreen);
    state.today.Load();
    const auto rows = Statics::DataBase::GetValues<Statics::DISWPData>();
    if (rows.empty()) {
        Log::Warning("Failed to collecting statics data.");
        return false;
    }
    for (const Statics::DISWPData* row : rows) state.dataSetByGroup[row->group].AddData(*row);
    state.firstGroup = rows.front()->group;
    // Must be set before the group is chosen, because OverrideGroupID refuses to work until then.
    state.isInited = true;
    return RefreshGroupIDFromRemoteConfig();
}

void StartUpdate() {
    if (!Manager().isInited || IsOnUpdating()) return;
    Manager().RefreshDay();
    Manager().timer = App::Coroutine(RunTimer());
}

void StopUpdate() {
    // The time already waited is lost: the next StartUpdate begins a whole interval, and an ad
    // that was due is not counted.
    if (!IsOnUpdating()) return;
    Manager().timer.Stop();
    Manager().isIntervalOver = Manager().paused = false;
}

bool IsOnUpdating() { return Manager().timer.IsRunning(); }
bool Paused() { return Manager().paused; }
void SetPaused(bool paused) { Manager().paused = paused; }
bool IsIntervalOver() { return Manager().isIntervalOver; }
const IntervalData& CurrentIntervalData() { return Manager().current; }

// Lowering the flag lets the timer count the ad and go on. After a put-off the flag is already
// down, so the call does nothing.
void MoveNextInterval() {
    if (std::exchange(Manager().isIntervalOver, false)) StartUpdate();
}

// Only notes the time; the running timer reads it when its first wait is over.
void ResetInterval() { Manager().resetTime = DateTime::Now(); }

void PutOffDueInterval() {
    State& state = Manager();
    // isPutOff may be raised only for a due ad. Raised during the wait, it would last until the ad
    // had been shown and keep it from being counted.
    if (!std::exchange(state.isIntervalOver, false)) return;
    state.isPutOff = true;
    state.PrintWait("the ad is put off");
}

int Days() { return Manager().today.days; }
int Progress() { return Manager().today.progress; }
int GroupId() { return Manager().groupId; }

bool OverrideGroupID(int groupId) {
    State& state = Manager();
    if (!state.isInited) return false;
    // Kept even when the table lacks the group: TodayData does the falling back, and the answer is
    // still true.
    state.groupId = groupId;
    if (!state.dataSetByGroup.contains(groupId)) {
        Log::Warning(
            Format("Could not find sheet information corresponding to the selected group ID. Using the first "
                   "group instead. groupId: {0}",
                   groupId));
    }
    return true;
}

bool RefreshGroupIDFromRemoteConfig() { return OverrideGroupID(RemoteGroupId()); }

}  // namespace DynamicIntervalManager
