#include "services/ads/ad_manager.h"

#include "engine/core/log.h"

void AdManager::Init(Callback<> done) {
    NotBuiltYet("AdManager::Init");
    done();
}

bool AdManager::EnablePauseAd() {
    NotBuiltYet("AdManager::EnablePauseAd");
    return false;
}

bool AdManager::IsInterstitialReady() {
    NotBuiltYet("AdManager::IsInterstitialReady");
    return true;
}

void AdManager::ShowInterstitialByCondition(Callback<> callback, std::string_view, bool) {
    NotBuiltYet("AdManager::ShowInterstitialByCondition");
    callback();
}
