/*
 * Runs the open and closed periods of a timed event as a cycle that survives a relaunch, since the
 * end of each period is kept as text in the preferences. Init starts a routine that waits for the
 * loader, loads the two ends, waits for the owner and then lets UpdatePeriodEnd decide which
 * period holds. That choice starts a countdown, which calls UpdatePeriodEnd again when it runs out
 * and so keeps the cycle going. The records are shared for the run, one per type, and must exist
 * before any helper that dereferences Find without a check.
 */
#include "features/events/timer_manager.h"

#include <cmath>
#include <map>

#include "app/app.h"
#include "app/loading/loader.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/routines/yielders.h"

namespace TimerManager {

namespace {

constexpr float SECONDS_PER_MINUTE = 60;

// While a period is open both ends lie ahead; once it is closed, the open end is the smallest
// date. One countdown serves both periods, as only one of them is counted at a time.
struct TimerInfo {
    DateTime OpenPeriodEnd, ClosedPeriodEnd;
    RoutineHandle CoCheckPeriodEnd;
    std::vector<std::pair<Owner, InitWaitFunc>> TimerInitWaitFunc;
    Event<ETimerActionType, float> TimerAction;
};

// The handles of pending starts stand apart from the records: Init needs one before the loader is
// done, when there may be no record yet, and InitWait replaces the record while it runs.
struct Timers {
    std::map<ETimerType, TimerInfo> _timerInfos;
    std::map<ETimerType, RoutineHandle> _initWaits;
};

std::map<ETimerType, TimerInfo>& Infos() { return PerRun<Timers>()._timerInfos; }

TimerInfo* Find(ETimerType type) {
    const auto found = Infos().find(type);
    return found == Infos().end() ? nullptr : &found->second;
}

// Renaming a key makes a running cycle look missing at the next launch, and LoadPeriodEnd then
// falls back on the smallest date.
std::string GetKey(ETimerType type, bool isOpen) {
    if (type != ETimerType::SalesChallenge) return "";
    return isOpen ? "SC_Opened_Date" : "SC_Closed_Date";
}

// Minutes, although the names speak of ends.
int GetPeriodEnd(ETimerType type, bool isOpen) {
    if (type != ETimerType::SalesChallenge) return 0;
    return isOpen ? SalesChallengeManager::SALES_CHALLENGE_OPEN_PERIOD_END()
                  : SalesChallengeManager::SALES_CHALLENGE_CLOSED_PERIOD_END();
}

// Cuts the fraction and keeps the kind: 12:00:00.9 becomes 12:00:00.
DateTime WholeSeconds(DateTime date) {
    return DateTime::FromTicks(date.Ticks() - date.Ticks() % TimeSpan::TICKS_PER_SECOND, date.Kind());
}

void InvokeTimerAction(TimerInfo& info, ETimerActionType action, float value = 0) {
    info.TimerAction.Raise(action, value);
}

// Only a change of the open end is announced, and that includes its reset to the smallest date
// when the closed period begins, so a listener must cope with that value.
void SetPeriodEnd(ETimerType type, bool isOpen, DateTime date) {
    TimerInfo* info = Find(type);
    if (!info) return;
    if (isOpen) {
        info->OpenPeriodEnd = WholeSeconds(date);
        InvokeTimerAction(*info, ETimerActionType::OpenPeriodEndChange);
    } else {
        info->ClosedPeriodEnd = WholeSeconds(date);
    }
}

void SavePeriodEnd(ETimerType type, bool isOpen, DateTime date) {
    SetPeriodEnd(type, isOpen, date);
    // The end is read back from the record, so the text stored is the one already cut to whole
    // seconds.
    const TimerInfo* info = Find(type);
    if (!info) return;
    Preferences::SetString(GetKey(type, isOpen), (isOpen ? info->OpenPeriodEnd : info->ClosedPeriodEnd).ToString());
}

void LoadPeriodEnd(ETimerType type, bool isOpen) {
    const std::string key = GetKey(type, isOpen);
    const std::optional<DateTime> stored =
        Preferences::HasKey(key) ? DateTime::Parse(Preferences::GetString(key)) : std::nullopt;
    // A missing or unreadable entry becomes the smallest date and is saved at once. When both ends
    // are like that, the first evaluation finds the cycle expired and starts a new one.
    if (stored) {
        TimerInfo& info = *Find(type);
        (isOpen ? info.OpenPeriodEnd : info.ClosedPeriodEnd) = WholeSeconds(*stored);
    } else {
        SavePeriodEnd(type, isOpen, DateTime::MinValue());
    }
}

// An end within the present second already counts as passed.
bool IsPeriodExpired(const TimerInfo& info, DateTime now) {
    return CompareDateTime(info.ClosedPeriodEnd, now) <= 0 && CompareDateTime(info.OpenPeriodEnd, now) <= 0;
}
bool IsOpenPeriod(const TimerInfo& info, DateTime now) { return CompareDateTime(info.OpenPeriodEnd, now) > 0; }
bool IsClosedPeriod(const TimerInfo& info, DateTime now) { return CompareDateTime(info.ClosedPeriodEnd, now) > 0; }

void UpdatePeriodEnd(ETimerType type);

// Counts the whole minutes down on the unscaled clock and reads the calendar again only at the end.
Routine CoCheckPeriodEnd(ETimerType type, bool isOpen, DateTime now) {
    const TimerInfo* info = Find(type);
    if (!info) co_return;
    const DateTime end = isOpen ? info->OpenPeriodEnd : info->ClosedPeriodEnd;
    // Rounded up: with 2.5 minutes left the loop reports 3, 2 and 1, and the calendar is read
    // about half a minute after the end, when the period no longer counts as open.
    auto remaining = static_cast<int64_t>(std::ceil((end - now).TotalMinutes()));
    while (true) {
        if (remaining <= 0) {
            if (isOpen && Find(type)) InvokeTimerAction(*Find(type), ETimerActionType::OpenPeriodTimerEnd);
            // This puts the next countdown in the place of the present one, so nothing but the
            // return may follow.
            UpdatePeriodEnd(type);
            co_return;
        }
        if (isOpen && Find(type))
            InvokeTimerAction(*Find(type), ETimerActionType::OpenPeriodTimerLoop, static_cast<float>(remaining));
        co_await Yielders::WaitForSecondsUnscaled(SECONDS_PER_MINUTE);
        --remaining;
    }
}

void ActivateOpenPeriod(ETimerType type, DateTime now) {
    InvokeTimerAction(*Find(type), ETimerActionType::OpenPeriod);
    if (TimerInfo* info = Find(type)) App::SwapCoroutine(info->CoCheckPeriodEnd, CoCheckPeriodEnd(type, true, now));
}

void ActivateClosedPeriod(ETimerType type, DateTime now) {
    InvokeTimerAction(*Find(type), ETimerActionType::ClosedPeriod);
    // Resetting the open end matters when the period is closed early: UpdatePeriodEnd asks for an
    // open period first and would otherwise still find one.
    SavePeriodEnd(type, true, DateTime::MinValue());
    if (TimerInfo* info = Find(type)) App::SwapCoroutine(info->CoCheckPeriodEnd, CoCheckPeriodEnd(type, false, now));
}

// A new cycle starts at the moment of the check: time after a closed period ended is not made up.
void ProcessPeriodExpired(ETimerType type) {
    // The owner is told before the lengths are asked for, so a challenge it picks in this step
    // already decides them. Until the next two lines have run, the ends it can read are still the
    // old ones.
    InvokeTimerAction(*Find(type), ETimerActionType::OpenPeriodStart);
    SavePeriodEnd(type, true, GetCurrentTime().AddMinutes(GetPeriodEnd(type, true)));
    // Counted from the open end, not from now: with 60 and 30 minutes, a cycle begun at 12:00 is
    // open until 13:00 and closed until 13:30.
    SavePeriodEnd(type, false, Find(type)->OpenPeriodEnd.AddMinutes(GetPeriodEnd(type, false)));
}

void UpdatePeriodEnd(ETimerType type) {
    TimerInfo* info = Find(type);
    if (!info) return;
    const DateTime now = GetCurrentTime();
    if (IsPeriodExpired(*info, now)) ProcessPeriodExpired(type);
    // Open is asked first, because the closed end lies ahead during an open period too.
    if (IsOpenPeriod(*info, now))
        ActivateOpenPeriod(type, now);
    else if (IsClosedPeriod(*info, now))
        ActivateClosedPeriod(type, now);
}

Routine InvokeTimerInitWaitFunc(ETimerType type) {
    // The routines are gathered before the first wait, so clearing the owner's list in Release
    // cannot disturb the loop below.
    std::vector<Routine> waits;
    if (const TimerInfo* info = Find(type))
        for (const auto& [owner, make] : info->TimerInitWaitFunc)
            if (owner && make) waits.push_back(make());
    if (waits.empty()) co_await NextFrame();
    for (Routine& wait : waits) co_await std::move(wait);
}

Routine CoInitTimer(ETimerType type) {
    co_await InvokeTimerInitWaitFunc(type);
    UpdatePeriodEnd(type);
}

Routine InitWait(ETimerType type, Owner owner, InitWaitFunc waitFunc, TimerAction action) {
    co_await WaitUntil([] { return Loader::IsDone(); });
    // The new record replaces the old one, and its countdown the old one's, which would otherwise run on beside it and
    // report each minute twice.
    if (const TimerInfo* previous = Find(type)) App::CancelCoroutine(previous->CoCheckPeriodEnd);
    Infos()[type] = TimerInfo{};
    // The ends are loaded before the callback is added, so writing the default dates on a first
    // launch notifies nobody.
    LoadPeriodEnd(type, true);
    LoadPeriodEnd(type, false);
    TimerInfo& info = *Find(type);
    info.TimerInitWaitFunc.emplace_back(owner, std::move(waitFunc));
    info.TimerAction.Add(std::move(action));
    co_await CoInitTimer(type);
}

}  // namespace

int CompareDateTime(DateTime a, DateTime b) {
    // Whole seconds are compared, so 12:00:00.2 and 12:00:00.9 are equal.
    const int64_t left = a.Ticks() / TimeSpan::TICKS_PER_SECOND, right = b.Ticks() / TimeSpan::TICKS_PER_SECOND;
    return left < right ? -1 : left > right ? 1 : 0;
}

void Init(ETimerType type, Owner owner, InitWaitFunc waitFunc, TimerAction action) {
    if (type == ETimerType::None) return;
    App::SwapCoroutine(PerRun<Timers>()._initWaits[type],
                       InitWait(type, owner, std::move(waitFunc), std::move(action)));
}

void Release(ETimerType type) {
    TimerInfo* info = Find(type);
    if (!info) return;
    info->TimerInitWaitFunc.clear();
    info->TimerAction.Clear();
}

DateTime GetOpenPeriodEndTime(ETimerType type) {
    const TimerInfo* info = Find(type);
    return info ? info->OpenPeriodEnd : DateTime::MinValue();
}

DateTime GetClosedPeriodEndTime(ETimerType type) {
    const TimerInfo* info = Find(type);
    return info ? info->ClosedPeriodEnd : DateTime::MinValue();
}

bool IsRegistered(ETimerType type) { return Find(type) != nullptr; }

void ForceOpen(ETimerType type) {
    if (!Find(type)) return;
    const DateTime now = GetCurrentTime();
    ProcessPeriodExpired(type);
    ActivateOpenPeriod(type, now);
}

void ForceClose(ETimerType type) {
    if (!Find(type)) return;
    const DateTime now = GetCurrentTime();
    InvokeTimerAction(*Find(type), ETimerActionType::OpenPeriodTimerEnd);
    // The closed end was set from the planned open end and has to move forward: closing at 12:20
    // instead of 13:00, with 30 closed minutes, gives 12:50 rather than 13:30.
    SavePeriodEnd(type, false, GetCurrentTime().AddMinutes(GetPeriodEnd(type, false)));
    ActivateClosedPeriod(type, now);
}

void TogglePeriodEnd(ETimerType type) {
    const TimerInfo* info = Find(type);
    if (!info) return;
    if (CompareDateTime(info->OpenPeriodEnd, GetCurrentTime()) > 0)
        ForceClose(type);
    else
        ForceOpen(type);
}

}  // namespace TimerManager
