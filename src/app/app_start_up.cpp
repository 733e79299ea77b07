// The application object's start routine: one step a frame, so that the loading screen keeps moving.
#include "app/app.h"
#include "app/attribution/appsflyer_version_helper.h"
#include "app/build_setting.h"
#include "app/notifications/local_push_msg.h"
#include "app/notifications/mobile_notification_register.h"
#include "devtools/performance/performance_manager.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "engine/core/format.h"
#include "engine/io/http.h"
#include "platform/app_info.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "services/ads/ad_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/offerwall_manager.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/device_info_manager.h"
#include "services/analytics/device_installation_info.h"
#include "services/analytics/session_time_tracker.h"
#include "statics/store/data_base.h"
#include "statics/store/loader.h"

namespace {

constexpr int FRAMES_AFTER_AD_MANAGER = 5;
constexpr float PLAY_TIME_REPORT_SECONDS = 600;

std::string Tagged(std::string_view text) { return Format("[Varnholt.App.Start] {0}", text); }
void Say(std::string_view text) { Log::Info(Tagged(text)); }

// The loader waits for the end of start-up, so a step that throws is logged and left behind.
Routine Step(std::string name, std::function<void()> work) {
    // Guarded keeps an exception from ending start-up, and the frame passes whether or not the
    // work succeeded.
    Guarded(Tagged(name), work);
    co_await NextFrame();
}

// The work here spans frames, so the await itself stands inside the try. Unlike the other
// overload, this one adds no frame of its own.
Routine Step(std::string name, Routine work) {
    try {
        co_await work;
    } catch (const std::exception& error) {
        Log::Exception(error, Tagged(name));
    }
}

// The same between a line that says that it begins and one that says that it ends.
template <class Work>
Routine Proc(std::string name, Work work) {
    Say(Format("Proc {0}. Begin", name));
    // The type of the work picks the overload: a Routine is awaited, anything callable is run at
    // once. Since Step swallows exceptions, the closing line is logged after a failure too.
    co_await Step(name, std::move(work));
    Say(Format("Proc {0}. End", name));
}

Routine Unused(std::string line) {
    Say("Proc " + line);
    co_await NextFrame();
}

void InitSessionManager(App* app) {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize({app, [] {
                                       if (BuildSetting::IS_DEV) DeviceInstallationInfo::LogSummary();
                                   }});
}

void InitFacebook(App* app) {
    // The app is activated once the service is ready: at once if it already is, otherwise from the
    // callback of Init.
    const auto activate = [] { Platform::Current().social->ActivateApp(); };
    if (Platform::Current().social->IsInitialized()) return activate();
    Platform::Current().social->Init({app, activate});
}

void InitStatics() {
    Statics::Helper::Init(std::make_unique<Statics::Parser>());
    // The step doesn't wait for this answer. The data base is marked as initialized only if the
    // load succeeds, whenever that is.
    Statics::Helper::Load([](bool isSuccess) {
        if (isSuccess) Statics::DataBase::SetInitialized();
    });
}

Routine Co_InitAdManager(App* app) {
    // Shared with the callback, which may outlive this routine. The wait has no time-out, so
    // start-up goes on only when AdManager calls back or Init throws.
    const auto done = std::make_shared<bool>(false);
    AdManager::Init({app, [done] { *done = true; }});
    while (!*done) co_await NextFrame();
}

void SetAdvertiserTrackingEnabled(bool enabled) {
    Say(Format("Proc Advertiser Tracking. Facebook. enabled: {0}. Begin", enabled));
    if (Social& social = *Platform::Current().social; social.IsInitialized())
        social.SetAdvertiserTrackingEnabled(enabled);
    Say(Format("Proc Advertiser Tracking. Facebook. enabled: {0}. End", enabled));
    Say(Format("Proc Advertiser Tracking. AudienceNetwork. enabled: {0}. Not USE", enabled));
}

void InitMobileNotification() {
    LocalPushMsg::RegistMobileNotifications();
    MobileNotificationRegister::Initilize();
    MobileNotificationRegister::RegistMobileNotification();
}

// Tells the makers that someone has played this developer build for ten minutes.
Routine Co_SendPlayTime() {
    co_await WaitForSeconds(PLAY_TIME_REPORT_SECONDS);
    // Without a database address there is nowhere to report to.
    if (BuildSetting::DATABASE_URL().empty()) co_return;
    // Dots in the identifier and the version become underscores, so version 1.4.2 is put under
    // "1_4_2.json".
    const auto underscored = [](std::string text) {
        std::ranges::replace(text, '.', '_');
        return text;
    };
    const std::string address =
        Format("{0}/test_log/{1}/{2}/{3}.json", BuildSetting::DATABASE_URL(), underscored(AppInfo::IDENTIFIER),
               BuildSetting::IsAndroid() ? "aos" : "ios", underscored(AppInfo::VERSION));
    // The call object stays in the routine's frame until the request is done.
    const HttpCall call(HttpRequest::Put(address, "1"));
    while (!call.IsDone()) co_await NextFrame();
}

}  // namespace

// Runs the steps strictly one after another. A step that throws is logged and the next one still
// runs, so later steps can't take the success of earlier ones for granted and check for it where
// it matters, as with IsInitedFirebase below.
Routine App::StartUp() {
    Say("Begin");
    // Comes first, because the routine runs on this object for many frames and has to survive a
    // change of scene.
    co_await Step("Persistence", RegistDontDestroy);
    while (IsWaitingUMPProc()) co_await NextFrame();

    co_await Step("Session", [this] { InitSessionManager(this); });
    // Must stay ahead of the attribution step, which starts with the id if it arrives within 3
    // seconds. Without it, InitFirebase supplies the id afterwards.
    co_await Step("Analytics instance id", Co_FetchAnalyticsInstanceIdForAppsflyer());
    co_await Step("Attribution", [] { AppsflyerVersionHelper::Instance().InitAppsflyer(); });
    co_await Unused("ADJUST. Not USE");
    co_await Proc("Facebook", [this] { InitFacebook(this); });
    co_await Proc("Statics", InitStatics);
    co_await Unused("AnalyticsV3 Config. Not USE");
    co_await Unused("AudioManager. Use CustomSoundManager");
    co_await Unused("Update RemoteConfig. with GA. Not USE");
    co_await Proc("Analytics v2", AnalyticsSender::Init);
    co_await Proc("Init Firebase 1", InitFirebase());

    co_await Proc("AdManager", Co_InitAdManager(this));
    for (int frame = 0; frame < FRAMES_AFTER_AD_MANAGER; ++frame) co_await NextFrame();
    co_await Step("Advertiser Tracking", [] { SetAdvertiserTrackingEnabled(true); });
    co_await Step("Test values", Co_UpdateRemoteConfigWithByteBrew());
    // Notifications are left out only when a developer build runs in the test lab; a release build
    // registers them without asking.
    if (!BuildSetting::IS_DEV || !TestLabManager::IsFirebaseTestLab()) {
        co_await Proc("MobileNotification", InitMobileNotification);
    }
    co_await Proc("AppOpenAd", [] { AppOpenAdManager::Instance().LoadAd(); });
    // A second try with a fresh budget, for when the first ended without the dependencies being
    // available.
    if (!IsInitedFirebase()) co_await Proc("Init Firebase 2", InitFirebase());
    co_await Step("Offerwall", [] { OfferwallManager::Instance().Initialize(nullptr, nullptr); });

    // Set even if some steps failed. From here on App::IsInitialized is true and WelcomeBack
    // reacts to absences.
    _isInitialized = true;
    co_await NextFrame();
    Say("End");
    // Started as a routine of its own, so that its ten-minute wait doesn't hold up the measurement
    // below.
    if (BuildSetting::IS_DEV && !BuildSetting::IS_DeployAll) StartRoutine("Co_SendPlayTime", Co_SendPlayTime());
    PerformanceManager::Instance().StartMeasurement();
}
