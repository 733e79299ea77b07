#pragma once

#include "app/app.h"

// The retries and time-outs of the ad code, which has no scene object to run them on.
namespace AdTimers {

inline Routine Delayed(float seconds, Callback<> call) {
    co_await WaitForSeconds(seconds);
    call();
}

// In scaled time, so that it stands still while an ad is on the screen.
inline RoutineHandle After(float seconds, Callback<> call) { return App::Coroutine(Delayed(seconds, std::move(call))); }

}  // namespace AdTimers
