#pragma once

// Frees memory before an ad on a device that is short of it.
namespace AdMemoryGuard {

void RegisterLowMemoryHandler();

}  // namespace AdMemoryGuard
