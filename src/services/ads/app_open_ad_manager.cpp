#include "services/ads/app_open_ad_manager.h"

#include "engine/core/runtime.h"

AppOpenAdManager& AppOpenAdManager::Instance() { return PerRun<AppOpenAdManager>(); }

void AppOpenAdManager::LoadAd() { NotBuiltYet("AppOpenAdManager::LoadAd"); }

bool AppOpenAdManager::IsAdAvailable() const {
    NotBuiltYet("AppOpenAdManager::IsAdAvailable");
    return true;
}

void AppOpenAdManager::ShowAdIfAvailable() { NotBuiltYet("AppOpenAdManager::ShowAdIfAvailable"); }
