#pragma once

// Frees memory before an ad on a device that is short of it.
namespace AdMemoryGuard {

void RegisterLowMemoryHandler();
// Frees the assets that nothing uses, at the next quiet moment.
void RequestUnload();
bool IsUnloading();
// Nothing is unloaded while this is above 0.
int& PendingAssetLoads();

}  // namespace AdMemoryGuard
