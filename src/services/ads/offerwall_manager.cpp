#include "services/ads/offerwall_manager.h"

#include "engine/core/runtime.h"

OfferwallManager& OfferwallManager::Instance() { return PerRun<OfferwallManager>(); }

void OfferwallManager::Initialize(Callback<>, Callback<>) { NotBuiltYet("OfferwallManager::Initialize"); }
