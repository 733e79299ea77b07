#pragma once

#include <cstdint>

// Keeps full-screen ads away from a device that is short of memory, and gives memory back at quiet moments.
namespace AdMemoryGuard {

// When it says so, it has also begun a clean-up.
bool ShouldSkipAd();
// The answer holds for a second. When the system does not tell, there is enough, and the figure is -1.
bool HasEnoughMemoryForAd(int64_t& availableMB);

// These clean up unless that was done lately.
void TriggerAfterAdShow();
void TriggerOnLowMemory();
void RegisterLowMemoryHandler();
bool IsCleaning();

// Frees what nothing uses at the next quiet moment, however lately that was done.
void RequestUnload();
bool IsUnloading();
// Nothing is unloaded while this is above 0.
int& PendingAssetLoads();

}  // namespace AdMemoryGuard
