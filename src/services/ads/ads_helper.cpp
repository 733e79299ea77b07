/*
 * Stands between game code and AdManager for rewarded ads, interstitials and banners. A
 * full-screen request first passes the checks that can answer it without an ad, then takes its
 * lock against the resume ad and goes to AdManager. The answer comes back through FinishRewarded
 * or InterstitialFlow, which release the lock, call the caller back and have memory cleaned up.
 * Interstitial and banner state is kept per run.
 */
#include "services/ads/ads_helper.h"

#include "app/build_setting.h"
#include "app/user/user.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_memory_guard.h"
#include "services/ads/ad_timers.h"
#include "services/ads/dis_manager.h"
#include "services/analytics/analytics_sender.h"
#include "statics/locale.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/kit/overlays/simple_toast_message.h"

using AdsHelper_Paused::ELockPlacement, AdsHelper_Paused::SetLock;

namespace AdsHelper {
namespace {

// The first is handed to AdManager with the request; the second runs here on AdTimers, in scaled
// time.
constexpr float REWARDED_TIME_OUT = 5, INTERSTITIAL_TIME_OUT = 30;

struct InterstitialFlow : Object {
    Callback<> doneCallback;
    RoutineHandle timeOut;

    // Also what the time-out calls, so that the game goes on when no answer has come. The callback
    // is taken out of the field before it is called: it may ask for another interstitial, whose
    // own callback must not be wiped afterwards.
    void Release() {
        SetLock(ELockPlacement::AdsInterstitial, false);
        std::exchange(doneCallback, {})();
    }

    void Finish(bool /*shown*/) {
        timeOut.Stop();
        Release();
        AdMemoryGuard::TriggerAfterAdShow();
    }
};

struct BannerState {
    bool isLoaded = false, isVisibled = false;
};

bool IsDeveloperSwitchOn(std::string_view key) { return BuildSetting::IS_DEV && Preferences::GetInt(key) == 1; }

// The lock and the user's reward flag are settled before the callback, so that the caller's code
// already sees the new state. Every code but REWARED arrives here as not earned.
void FinishRewarded(const std::string& placement, bool earned, const Callback<bool>& doneCallback) {
    SetLock(ELockPlacement::AdsRewardedVideo, false);
    if (earned) {
        AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
        User::SetIsRewardShown(true);
    } else {
        AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, {});
    }
    doneCallback(earned);
    AdMemoryGuard::TriggerAfterAdShow();
}

}  // namespace

void RewardedVideo::Show(std::string placement, std::string_view extInfo, Callback<bool> doneCallback) {
    if (placement.empty()) return doneCallback(false);
    // "boost_ui" with the extra "3" is reported as "boost_ui_3".
    if (!extInfo.empty()) placement.append("_").append(extInfo);
    if (IsDeveloperSwitchOn("ah_rv_sk")) return doneCallback(true);
    if (!IsAdReady()) {
        SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("TOAST_MSG_NO_RV"));
        return doneCallback(false);
    }

    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    // Taken before the request, so that an answer given within the call still finds the lock to
    // release; taken after it, the lock would stay held.
    SetLock(ELockPlacement::AdsRewardedVideo, true);
    DISManager::ResetInterval();
    const auto finish = [placement, doneCallback](AdManager::Code code) {
        FinishRewarded(placement, code == AdManager::Code::REWARED, doneCallback);
    };
    AdManager::ShowRewardedVideo({Runtime::Current(), finish}, placement, true, REWARDED_TIME_OUT);
}

bool RewardedVideo::IsAdReady() { return AdManager::IsRewardedAdReady(); }

void Interstitial::Show(EPlacement placement, Callback<> doneCallback) {
    // The memory check stands last because it may begin a clean-up, which is not wanted when one
    // of the other tests has already ruled the ad out.
    if (HasNoAds() || IsDeveloperSwitchOn("ah_is_sk") || ShouldSkipByLowMemory()) return doneCallback();

    AnalyticsSender::AdsInterstitialEvent().Prompt(EnumName(placement));
    InterstitialFlow& flow = PerRun<InterstitialFlow>();
    flow.doneCallback = std::move(doneCallback);
    flow.timeOut.Stop();
    flow.timeOut = AdTimers::After(INTERSTITIAL_TIME_OUT, {&flow, &InterstitialFlow::Release});
    SetLock(ELockPlacement::AdsInterstitial, true);
    AdManager::ShowInterstitialByCondition({&flow, &InterstitialFlow::Finish}, EnumName(placement), true);
}

void Interstitial::ShowWithProb(EPlacement placement, std::string_view probKey, Callback<> doneCallback) {
    // The configured value is a percentage: at 0 the draw is always higher and no ad is asked for,
    // at 100 it never is.
    if (RemoteConfigHelper::GetToInt(probKey) < Random::Range(1, 100)) return doneCallback();
    Show(placement, std::move(doneCallback));
}

bool Interstitial::IsAdReady() { return AdManager::IsInterstitialReady(); }
bool Interstitial::HasNoAds() { return User::NoAds(); }
void Interstitial::SetHasNoAds(bool hasNoAds) { User::SetNoAds(hasNoAds); }
bool Interstitial::ShouldSkipByLowMemory() { return AdMemoryGuard::ShouldSkipAd(); }

void Banner::Load(EBannerPosition bannerPosition) {
    using enum AdManager::BannerPosiiton;
    // Marks the banner as asked for, not as arrived; Show needs no more than that.
    if (std::exchange(PerRun<BannerState>().isLoaded, true)) return;
    AdManager::LoadBanner(bannerPosition == EBannerPosition::Bottom ? BOTTOM : TOP);
}

void Banner::Show() {
    if (!IsLoaded()) return Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    PerRun<BannerState>().isVisibled = true;
    AdManager::ShowBanner();
}

void Banner::Hide() {
    if (std::exchange(PerRun<BannerState>().isVisibled, false)) AdManager::HideBanner();
}

bool Banner::IsLoaded() { return PerRun<BannerState>().isLoaded; }
bool Banner::IsVisibled() { return PerRun<BannerState>().isVisibled; }

}  // namespace AdsHelper
