#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"

// Counts sessions and play time, second by second while the app is in front, in "session_data.json". A gap of more than
// five minutes begins a new session. Before Initialize every figure is 0 or empty.
namespace SessionTimeTracker {

void Initialize();
bool IsInitialized();
void Pause();
void Resume();
void Quit();
Event<>& OnSessionStarted();

// Since the last start that fell on a new day.
int GetSessionCount();
std::string GetSessionId();
DateTime GetSessionStartTimeDateTime();
double GetElapsedTimeSeconds();
double GetLastSessionPlayTimeSeconds();
double GetTodayPlayTimeSeconds();
double GetTotalPlayTimeSeconds();
double GetUserTotalPlayTimeSeconds();

// The game-analytics service's own session, which outlasts a gap of up to half an hour.
std::string GetGaSessionId();
int GetGaSessionNumber();

}  // namespace SessionTimeTracker
