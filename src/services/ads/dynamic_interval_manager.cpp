#include "services/ads/dynamic_interval_manager.h"

#include "engine/core/log.h"

bool DynamicIntervalManager::IsIntervalOver() {
    NotBuiltYet("DynamicIntervalManager::IsIntervalOver");
    return false;
}
