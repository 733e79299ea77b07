#include "services/analytics/session_time_tracker.h"

#include "engine/core/log.h"

void SessionTimeTracker::Initialize() { NotBuiltYet("SessionTimeTracker::Initialize"); }

void SessionTimeTracker::Pause() { NotBuiltYet("SessionTimeTracker::Pause"); }

void SessionTimeTracker::Resume() { NotBuiltYet("SessionTimeTracker::Resume"); }

void SessionTimeTracker::Quit() { NotBuiltYet("SessionTimeTracker::Quit"); }
