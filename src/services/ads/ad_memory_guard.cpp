#include "services/ads/ad_memory_guard.h"

#include "engine/core/log.h"

void AdMemoryGuard::RegisterLowMemoryHandler() { NotBuiltYet("AdMemoryGuard::RegisterLowMemoryHandler"); }

void AdMemoryGuard::RequestUnload() { NotBuiltYet("AdMemoryGuard::RequestUnload"); }
