/*
 * Puts one adapter behind free functions and returns the results of its shows to their callers.
 * Build creates a lasting scene object, the Driver, which owns the adapter and keeps one Relay for
 * rewarded shows and one for interstitials. A show stores its caller in the relay, the adapter's
 * answer is stored beside it, and Driver::Update later takes both out and delivers them, with a
 * notice about an app update in between if one is due. The functions below ask Adapter() first
 * where they may run before Init.
 */
#include "services/ads/ad_manager.h"

#include "app/update/app_update_notify_manager.h"
#include "app/user/user.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "framework/extensions/collection_extensions.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "services/ads/ad_reports.h"
#include "services/ads/exchange/vrn_dsp_adapter.h"
#include "services/ads/interstitial_rules.h"
#include "services/ads/mediation/applovin_adapter.h"
#include "services/ads/mediation/applovin_optimizer_adapter.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"

using enum EInterstitialAdsFunnel;
using Statics::ExtensionMethod::RemoteConfigAsString;

namespace AdManager {
namespace {

constexpr float INTERSTITIAL_TIME_OUT = 5;
constexpr char DEFAULT_PLACEMENT[] = "levelend";

void Say(std::string_view function, std::string_view text) {
    Log::Info(Format("[Varnholt.Admanager.{0}] {1}", function, text));
}

// A caller who waits for a show, and the adapter's result until it is delivered.
template <class Result>
struct Relay {
    Callback<Result> caller;
    // Empty while nothing has been answered; a value here is what makes Update deliver.
    std::optional<Result> result;
};

// The manager's scene object, which gives it the frames and the pauses.
class Driver : public Component {
public:
    std::unique_ptr<IAdapter> adapter;
    Relay<Code> rewarded;
    Relay<bool> interstitial;

    template <class Result>
    Callback<Result> Await(Relay<Result>& relay, Callback<Result> caller) {
        // A new caller replaces one that is still waiting, and the replaced one is not called. The
        // lambda writes into a relay that is a member of the driver, so the callback names the
        // driver as its owner.
        relay.caller = std::move(caller);
        return {this, [&relay](Result result) { relay.result = result; }};
    }

    void Update() override;
    void OnApplicationPause(bool paused) override { adapter->OnPauseChanged(paused); }

private:
    void DeliverAfterUpdateNotice(std::function<void()> deliver, std::optional<Code> rewardedCode);
};

struct State {
    Ref<Driver> singleton;
    bool enable = false, enablePauseAd = false, isVisibleBanner = false;
    RevenuePaidListener revenuePaidListener;
    Event<> rewardedAdClosed;
};

State& Manager() { return PerRun<State>(); }
// Null until Build has run, and again if the scene object is gone.
IAdapter* Adapter() { return Manager().singleton ? Manager().singleton->adapter.get() : nullptr; }
// Rewarded and interstitial shows ask this, whereas LoadBanner, ShowBanner and IsRewardedAdReady
// look at Enable() alone.
bool AreAdsOn() { return Enable() && !TestLabManager::IsDisableAds(); }
// A setting can be switched off with "0" as well as by leaving it empty.
bool IsSet(std::string_view value) { return !value.empty() && value != "0"; }

// Unlike the check at start-up, this one takes a version that it cannot read for an old one.
bool IsOutdated(std::string_view required) {
    const auto have = ToStringList(AppInfo::VERSION, '.'), need = ToStringList(required, '.');
    for (size_t i = 0; i < std::min(have.size(), need.size()); ++i) {
        const auto mine = ParseInt(have[i]), least = ParseInt(need[i]);
        if (!mine || !least) return true;
        // The first part that differs decides, and it is compared as a number: 1.9 is older than
        // 1.10 because 9 is less than 10, although as text it would sort after it.
        if (mine != least) return mine < least;
    }
    return false;
}

// The exchange empties the result, so an answer is delivered once, and a show begun by the caller
// finds a free relay. Delivering here also keeps the caller's code out of the adapter's own
// callback.
void Driver::Update() {
    // Each caller is taken out first, as it may begin another show.
    if (const auto code = std::exchange(rewarded.result, {}))
        DeliverAfterUpdateNotice([caller = std::exchange(rewarded.caller, {}), code] { caller(*code); }, code);
    // No code is passed along, which keeps the log lines of the rewarded path silent for
    // interstitials.
    if (const auto shown = std::exchange(interstitial.result, {}))
        DeliverAfterUpdateNotice([caller = std::exchange(interstitial.caller, {}), shown] { caller(*shown); }, {});
}

// Calls deliver at once unless the settings demand a newer version and the device is not exempt;
// in that case the popup comes first and deliver follows its answer. Each path ends in one call of
// deliver, so the caller's result is delayed but not changed.
void Driver::DeliverAfterUpdateNotice(std::function<void()> deliver, std::optional<Code> rewardedCode) {
    const auto say = [rewardedCode](std::string_view pattern) {
        if (rewardedCode) Say("InvokeCallback_ShowRewardedVideo", Format(pattern, *rewardedCode));
    };
    say("BEGIN | code: {0}");
    const std::string required = RemoteConfigAsString("ADS_NR"), storeUrl = RemoteConfigAsString("USPATH_A");
    // Both settings are needed: the version decides whether to ask, and the address is where the
    // answer Update leads.
    if (!IsSet(required) || !IsSet(storeUrl)) {
        say("STOP | code: {0},  reason 1");
        return deliver();
    }
    if (!IsOutdated(required) || AppUpdateNotifyManager::IsIBID(Platform::Current().device->Facts().uniqueId)) {
        say("PROC | code: {0},  proc 2");
        return deliver();
    }
    say("CALL | ShowNotiPopup, code: {0}");
    // Captures by copy, because the popup may be answered after this function has returned and its
    // locals are gone.
    const auto answered = [=](AppUpdateNotifyManager::EResult answer) {
        say("CALLBACK | ShowNotiPopup, code: {0}");
        if (answer == AppUpdateNotifyManager::EResult::Update) Platform::Current().linkOpener->Open(storeUrl);
        say("PROC | code: {0},  proc 1");
        // Runs for any answer, so a player who is sent to the store still has the ad's result
        // delivered.
        deliver();
    };
    AppUpdateNotifyManager::ShowPopup(RemoteConfigAsString("MVF_ON") == "1", {this, answered});
}

// Just the exact value "1" selects the optimizer; a missing setting leads to the plain adapter.
// Build wraps whichever is chosen in a VrnDspAdapter.
std::unique_ptr<IAdapter> InnerAdapter() {
    if (RemoteConfigAsString("AD_OPTIMIZER_ENABLED") == "1") return std::make_unique<ApplovinOptimizerAdapter>();
    return std::make_unique<ApplovinAdapter>();
}

void Build() {
    const Ref<Driver> driver = Manager().singleton = GameObject::Create("AdManager")->AddComponent<Driver>();
    // The adapter and the waiting callers live in the driver, so it has to outlast a change of
    // scene.
    DontDestroyOnLoad(driver->gameObject);
    driver->adapter = std::make_unique<VrnDspAdapter>(InnerAdapter());
    // The singleton, the adapter and this switch are in place before the adapter's Init, so that
    // anything it calls during Init finds the manager ready.
    Enable() = true;
    driver->adapter->Init({driver, InvokeRevenuePaid});
    Say("_Init", "End.");
}

// Shared by both rewarded formats; show is the adapter method to call. As that method is virtual,
// an adapter without its own ShowHighestRevenueAd ends up in its ShowRewardedVideo.
void ShowRewarded(std::string_view function, decltype(&IAdapter::ShowRewardedVideo) show, Callback<Code> callback,
                  const std::string& placement, bool waitUntilLoaded, float timeOut) {
    Say(function, "BEGIN | placement: " + placement);
    if (!Adapter() || !AreAdsOn()) {
        Say(function, "STOP | placement: " + placement + (Adapter() ? ", false == enable" : ", error singleton"));
        // Fails without touching the relay, so a caller who is already waiting for an earlier show
        // keeps its place.
        return callback(Code::FAIL);
    }
    // Await is evaluated before the adapter's method starts, so even an answer given within the
    // call finds the caller stored.
    Driver& driver = *Manager().singleton;
    (Adapter()->*show)(driver.Await(driver.rewarded, std::move(callback)), placement, waitUntilLoaded, timeOut);
    Say(function, "END | placement: " + placement);
}

}  // namespace

void Init(Callback<> doneCallback) {
    Say("Init", "Begin");
    // A second call builds nothing, yet its doneCallback runs like that of the first. Neither
    // waits for an ad to be loaded.
    Manager().singleton ? Say("Init", "Stop. already inited") : Build();
    doneCallback();
}

bool& Enable() { return Manager().enable; }
bool& EnablePauseAd() { return Manager().enablePauseAd; }
RevenuePaidListener& OnRevenuePaid() { return Manager().revenuePaidListener; }
void InvokeRevenuePaid(const RevenuePaidInfo& info) { OnRevenuePaid().Raise(info); }
Event<>& OnRewardedAdClosed() { return Manager().rewardedAdClosed; }

std::string GetRemoteConfigValue(std::string_view key) {
    const std::optional<std::string> row = RemoteConfigExtension::GetRemoteConfigValue(key);
    // A row in the table wins even when its value is empty; the fetched value is asked for just
    // when there is no row.
    const std::string value = row ? *row : Statics::DataBase::GetRemoteConfigValue(key).value_or("");
    // A key found in neither place is not logged, while an empty row is.
    if (row || !value.empty()) {
        Say("GetRemoteConfigValue",
            Format("key='{0}', source={1}, value='{2}'", key, row ? "Sheet" : "RemoteConfigCache", value));
    }
    return value;
}

bool IsRewardedAdReady() { return Adapter() && Enable() && Adapter()->IsRewardedVideoReady(); }

void ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded, float timeOut) {
    ShowRewarded("ShowRewardedVideo", &IAdapter::ShowRewardedVideo, callback, placement, waitUntilLoaded, timeOut);
}

void ShowHighestRevenueAd(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded, float timeOut) {
    constexpr char FUNCTION[] = "ShowHighestRevenueAd";
    // A missing setting reads as empty and leaves the choice between formats switched on.
    if (GetRemoteConfigValue("MULTIFORMAT_ADS_DISABLED") != "1")
        return ShowRewarded(FUNCTION, &IAdapter::ShowHighestRevenueAd, callback, placement, waitUntilLoaded, timeOut);
    Say(FUNCTION, "FALLBACK | placement: " + placement + ", MULTIFORMAT_ADS_DISABLED == 1 -> ShowRewardedVideo");
    ShowRewardedVideo(callback, placement, waitUntilLoaded, timeOut);
}

bool IsInterstitialReady() { return Adapter() && Adapter()->IsInterstitialReady(); }

void LoadInterstitial() {
    if (Adapter()) Adapter()->LoadInterstitial("");
}

void ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded) {
    if (!Adapter() || !AreAdsOn()) return callback(false);
    Driver& driver = *Manager().singleton;
    Adapter()->ShowInterstitial(driver.Await(driver.interstitial, std::move(callback)), placement, waitUntilLoaded,
                                INTERSTITIAL_TIME_OUT);
}

void ShowInterstitialByCondition(Callback<bool> callback, std::string placement, bool checkInterstitial) {
    AdReports::Funnel(ADFN_ISC_S);
    if (!AreAdsOn()) return callback(false);
    AdReports::Funnel(ADFN_ISC_1_CHECK);
    // Done before the first analytics event, so that the events and the ad carry the same
    // placement.
    if (placement.empty()) placement = DEFAULT_PLACEMENT;
    if (!InterstitialRules::CheckInterstitial(User::Stage(), checkInterstitial)) {
        // A refusal still prepares an ad, so that one can be ready when the rules next allow it.
        if (!IsInterstitialReady()) LoadInterstitial();
        return callback(false);
    }

    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    AdReports::Funnel(ADFN_ISC_6_TRY);
    // Holds copies of the callback and the placement, since it runs in a later update. The attempt
    // was reported by Start above; this reports how it ended, before the caller hears of it.
    const auto finish = [callback, placement](bool shown) {
        if (shown) {
            AdReports::Funnel(ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, {});
        }
        callback(shown);
    };
    // Waiting is allowed here, so an ad that is not loaded yet has until INTERSTITIAL_TIME_OUT to
    // arrive.
    ShowInterstitial({Runtime::Current(), finish}, placement, true);
}

void CancelInterstitial() {
    if (Adapter()) Adapter()->CancelInterstitial();
}

void HideInterstitial() {
    if (Adapter()) Adapter()->HideInterstitial();
}

void LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth) {
    if (Adapter() && Enable()) Adapter()->LoadBanner(position, bannerWidth);
}

void ShowBanner() {
    if (!Adapter() || !Enable() || IsVisibleBanner()) {
        return Log::Info(Format("[VRN.AdManager.ShowBanner] STOP | enable: {0},  IsVisibleBanner: {1}", Enable(),
                                IsVisibleBanner()));
    }
    // Records that the banner was asked for, not that the network has one on screen. A further
    // ShowBanner stops at this flag until HideBanner clears it.
    Manager().isVisibleBanner = true;
    Adapter()->ShowBanner();
    Log::Info("[VRN.AdManager.ShowBanner] END");
}

// Does not ask Enable(), so a banner shown earlier can be taken down after ads were switched off.
void HideBanner() {
    if (!IsVisibleBanner()) return Log::Info("[VRN.AdManager.HideBanner] STOP | false == IsVisibleBanner");
    Manager().isVisibleBanner = false;
    Adapter()->HideBanner();
}

bool IsVisibleBanner() { return Manager().isVisibleBanner; }
bool IsMRECReady() { return Adapter() && Adapter()->IsMRECReady(); }

void ShowMREC() {
    if (Adapter()) Adapter()->ShowMREC();
}

void HideMREC() {
    if (Adapter()) Adapter()->HideMREC();
}

}  // namespace AdManager
