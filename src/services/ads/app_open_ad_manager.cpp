/*
 * Keeps one app-open ad in stock and reports its life to analytics. The constructor subscribes to
 * the network's events, and these move the two flags: loaded makes an ad available, opened marks
 * it as showing, and closed or a failed show ends it and requests the next. The first load must be
 * asked for from outside.
 */
#include "services/ads/app_open_ad_manager.h"

#include "app/build_setting.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "platform/ads/app_open_ads.h"
#include "platform/platform.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/handlers/appsflyer_helper.h"

namespace {

constexpr char PREF_KEY_ENABLE_OPEN_APP_ADS[] = "AppOpenAdManager_IsEnableOpenAppAds";
constexpr char PLACEMENT[] = "app_open", FORMAT[] = "APP_OPEN";

AppOpenAds& Network() { return *Platform::Current().appOpenAds; }

// The network pays in millionths of the currency unit: 12500 micros are reported as 0.0125.
void ReportRevenue(std::optional<int64_t> micros) {
    if (!micros) return Log::Error("[AppOpenAdManager] An app-open ad was paid without a value.");
    AppsflyerHelper::trackAdRevenueEvent(
        {"ADMOB", BuildSetting::APPOPEN_AD_ID(), FORMAT, FORMAT, static_cast<double>(*micros) / 1e6, FORMAT});
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() { return PerRun<AppOpenAdManager>(); }

AppOpenAdManager::AppOpenAdManager() {
    AppOpenAds& network = Network();
    network.loaded.Add(this, [this] { _isAdAvailable = true; });
    network.loadFailed.Add(this, [](const std::string& message) { Log::Warning("[AppOpenAdManager] " + message); });
    network.opened.Add(this, &AppOpenAdManager::OnOpened);
    network.paid.Add(this, ReportRevenue);
    network.closed.Add(this, [this] {
        OnOver();
        AnalyticsSender::AdsAppOpen().Complete(PLACEMENT);
    });
    network.showFailed.Add(this, [this](const std::string& message) {
        OnOver();
        AnalyticsSender::AdsAppOpen().FailedToShow(PLACEMENT, {EErrorFromType::Admob, 0, message});
    });
}

// A stored switch for callers to ask; neither LoadAd nor ShowAdIfAvailable looks at it.
bool AppOpenAdManager::IsEnableOpenAppAds() const { return Preferences::GetInt(PREF_KEY_ENABLE_OPEN_APP_ADS) == 1; }

void AppOpenAdManager::SetIsEnableOpenAppAds(bool enable) {
    if (enable == IsEnableOpenAppAds()) return;
    Preferences::SetInt(PREF_KEY_ENABLE_OPEN_APP_ADS, enable);
    Preferences::Save();
}

void AppOpenAdManager::LoadAd() { Network().Load(BuildSetting::APPOPEN_AD_ID()); }

void AppOpenAdManager::ShowAdIfAvailable() {
    if (TestLabManager::IsDisableAds() || !_isAdAvailable || _isShowingAd) return;
    // Spent before the show, since _isShowingAd turns true only when the ad opens; a second call
    // in between would otherwise ask for the same ad again.
    _isAdAvailable = false;
    Network().Show();
    AnalyticsSender::AdsAppOpen().Load(PLACEMENT);
}

void AppOpenAdManager::OnOpened() {
    _isShowingAd = true;
    AnalyticsSender::AdsAppOpen().Show(PLACEMENT);
}

// Availability stays false until the network reports the new ad as loaded, so nothing can be shown
// in between.
void AppOpenAdManager::OnOver() {
    _isShowingAd = false;
    LoadAd();
}
