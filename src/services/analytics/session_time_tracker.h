#pragma once

// Counts sessions and play time.
namespace SessionTimeTracker {

void Initialize();
void Pause();
void Resume();
void Quit();

}  // namespace SessionTimeTracker
