#include "services/ads/ad_memory_guard.h"
#include "engine/core/runtime.h"

#include "engine/core/log.h"

void AdMemoryGuard::RegisterLowMemoryHandler() { NotBuiltYet("AdMemoryGuard::RegisterLowMemoryHandler"); }

void AdMemoryGuard::RequestUnload() { NotBuiltYet("AdMemoryGuard::RequestUnload"); }

bool AdMemoryGuard::IsUnloading() {
    NotBuiltYet("AdMemoryGuard::IsUnloading");
    return false;
}

int& AdMemoryGuard::PendingAssetLoads() {
    struct State {
        int pendingAssetLoads = 0;
    };
    return PerRun<State>().pendingAssetLoads;
}
