#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "game/session/one_time_flags.h"

NAMED_ENUM(ETimerType, None, SalesChallenge);
// What the owner of a timer is told. The number that comes with it is 0 except for the loop, where it is the whole
// minutes left.
NAMED_ENUM(ETimerActionType, OpenPeriodStart, OpenPeriod, OpenPeriodEndChange, OpenPeriodTimerLoop, OpenPeriodTimerEnd,
           ClosedPeriod);

// The clock of the timed events and buffs, and the repeating cycles of an open period followed by a closed one. The
// ends of the periods are kept in the preferences, so a relaunch resumes the cycle where it stands.
namespace TimerManager {

// What the owner hands in: a routine to wait for before the first evaluation, and the callback of every step.
using InitWaitFunc = std::function<Routine()>;
using TimerAction = Callback<ETimerActionType, float>;

// In UTC. A developer build runs it as many days ahead as its tools say.
inline DateTime GetCurrentTime() { return OneTimeFlags::CheatUtcNow(); }

// Registers the type and starts its cycle once the loader is done and the owner's wait has ended.
void Init(ETimerType type, Owner owner, InitWaitFunc waitFunc, TimerAction action);
// Keeps the countdown running, but it tells nobody.
void Release(ETimerType type);
// The smallest date while no open period runs, or for a type that is not registered.
DateTime GetOpenPeriodEndTime(ETimerType type);
DateTime GetClosedPeriodEndTime(ETimerType type);
bool IsRegistered(ETimerType type);

// The developer tools' shortcuts.
void TogglePeriodEnd(ETimerType type);
void ForceOpen(ETimerType type);
void ForceClose(ETimerType type);

// One second's resolution, whatever the kinds: -1, 0 or 1.
int CompareDateTime(DateTime a, DateTime b);

}  // namespace TimerManager
