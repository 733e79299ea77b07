/*
 * Holds the one application object of a run and answers static calls on its behalf. Awake claims
 * the per-run singleton, begins the consent flow and sets up logging and frame rate; Start then
 * launches the StartUp routine, which waits until the consent flag clears. Pausing notes the time,
 * and the length of the absence decides what happens on return. The language is kept in the
 * preferences, so reading it needs no object.
 */
#include "app/app.h"

#include "app/build_setting.h"
#include "app/consent/ump_helper.h"
#include "app/user/user.h"
#include "devtools/performance/hook_manager.h"
#include "devtools/performance/performance_manager.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "devtools/tester/dev_tester_manager.h"
#include "devtools/tester/slack_logger.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "platform/crash_reports.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/session_time_tracker.h"

namespace {

constexpr char LANGUAGE_KEY[] = "sa_l";
constexpr char CHANGED_LANGUAGE_KEY[] = "sa_cl";
constexpr char PAUSE_PLACEMENT[] = "paused";
constexpr int START_FRAME_RATE = 60;
constexpr double REACTIVATE_AFTER_SECONDS = 5;
constexpr double PAUSE_AD_AFTER_SECONDS = 90;

struct AppState {
    Ref<App> singleton;
    bool isWaitingUMPProc = false;
};

Ref<App>& TheApp() { return PerRun<AppState>().singleton; }

void RunConsentFlow(App* app) {
    Log::Info("[Varnholt.App.Awake] Proc. UMP call.");
    // The flag is set before the call, because the answer may come while RunUMPProc is still
    // running. If that throws, done is called here instead, or StartUp would wait for the flag
    // without end.
    bool& waiting = PerRun<AppState>().isWaitingUMPProc;
    waiting = true;
    const auto done = [&waiting] { waiting = false; };
    if (!Guarded("[Varnholt.App.Awake] Consent", [&] { UMPHelper::RunUMPProc({app, done}); })) done();
}

void InitDevTester(App* app) {
    Log::Info("[Varnholt.App.Start] Proc DevTesterManager. Init. Begin");
    DevTesterManager::Init({app, [] { Log::Info("[Varnholt.App.Start] Proc DevTesterManager. Init. End"); }});
}

Log::Sink LogMessageReceiver() {
    return [reports = Platform::Current().crashReports](LogLevel type, std::string_view condition) {
        // Lesser messages stop here; errors go to the crash reports, and in developer builds to
        // SlackLogger as well.
        if (type < LogLevel::Error) return;
        reports->Log(condition);
        if (BuildSetting::IS_DEV) SlackLogger::Send(type, condition);
    };
}

}  // namespace

void App::Awake() {
    // A second App removes its own object and leaves the first in place. Start and OnDestroy
    // compare themselves with the singleton for the same reason.
    if (TheApp()) return Destroy(gameObject);

    if (!BuildSetting::IS_DEV && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) Log::SetThreshold(LogLevel::Error);
    Guarded("[Varnholt.App.Awake] Test lab", [] { TestLabManager::Instance().Initialize(); });
    // Before the consent flow, whose time-outs run as routines of this object.
    TheApp() = this;
    RunConsentFlow(this);
    User::Init(true);
    Screen::SetTargetFrameRate(START_FRAME_RATE);
    Screen::SetVSync(false);
    HookManager::Init();
    if (BuildSetting::IS_DEV) InitDevTester(this);
    Log::AddSink(LogMessageReceiver());
}

void App::Start() {
    if (TheApp() == this) StartRoutine(StartUp());
}

void App::OnApplicationPause(bool paused) {
    Log::Info(Format("[Varnholt.App.OnApplicationPause] Begin. pauseStatus: {0}", paused));
    if (paused) {
        SessionTimeTracker::Pause();
        PerformanceManager::Instance().Pause();
        _pausedTime = DateTime::Now();
    } else {
        SessionTimeTracker::Resume();
        PerformanceManager::Instance().Resume();
        WelcomeBack();
    }
    Log::Info("[Varnholt.App.OnApplicationPause] End");
}

void App::WelcomeBack() {
    const double secondsAway = (DateTime::Now() - _pausedTime).TotalSeconds();
    if (!_isInitialized || secondsAway <= REACTIVATE_AFTER_SECONDS) return;
    if (Social& social = *Platform::Current().social; social.IsInitialized()) social.ActivateApp();
    // Four seconds away, nothing happens; 60 seconds, the social service is activated if it is
    // initialized; 120 seconds, an interstitial is also asked for if pause advertisements are
    // enabled. Before start-up has ended, no absence counts.
    if (secondsAway > PAUSE_AD_AFTER_SECONDS && AdManager::EnablePauseAd()) {
        AnalyticsSender::AdsInterstitialEvent().Prompt(PAUSE_PLACEMENT);
        AdManager::ShowInterstitialByCondition(nullptr, PAUSE_PLACEMENT, true);
    }
}

void App::OnApplicationQuit() { SessionTimeTracker::Quit(); }

void App::OnDestroy() {
    // The end of a duplicate must not clean up what the first object still uses.
    if (TheApp() == this) PerformanceManager::Instance().Cleanup();
}

bool App::IsInitialized() { return TheApp() && TheApp()->_isInitialized; }
bool App::IsWaitingUMPProc() { return PerRun<AppState>().isWaitingUMPProc; }

void App::RegistDontDestroy() {
    if (!TheApp()) return;
    TheApp()->gameObject->SetActive(true);
    DontDestroyOnLoad(TheApp()->gameObject);
}

RoutineHandle App::Coroutine(Routine routine) {
    return TheApp() && routine ? TheApp()->StartRoutine(std::move(routine)) : RoutineHandle();
}

void App::CancelCoroutine(const RoutineHandle& handle) {
    if (TheApp()) handle.Stop();
}

void App::SwapCoroutine(RoutineHandle& handle, Routine routine) {
    if (!TheApp()) return;
    handle.Stop();
    // For an empty routine Coroutine returns an empty handle, which is how ReleaseCoroutine both
    // stops and clears.
    handle = Coroutine(std::move(routine));
}

void App::ReleaseCoroutine(RoutineHandle& handle) { SwapCoroutine(handle, {}); }

SystemLanguage App::Language() {
    const auto stored = static_cast<SystemLanguage>(Preferences::GetInt(LANGUAGE_KEY, ToInt(DEFAULT_LAN)));
    // A stored number that is no defined language gives the default instead of reaching callers as
    // an invalid value.
    return IsDefined(stored) ? stored : DEFAULT_LAN;
}

void App::SetLanguage(SystemLanguage language) {
    // Choosing the current language again leaves the changed flag as it was.
    if (language == Language()) return;
    Preferences::SetInt(LANGUAGE_KEY, ToInt(language));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() { return Preferences::GetInt(CHANGED_LANGUAGE_KEY) == 1; }
void App::SetIsChangedLanguage(bool changed) { Preferences::SetBool(CHANGED_LANGUAGE_KEY, changed); }

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: return Screen::SetResolution(Screen::SystemWidth(), Screen::SystemHeight());
        case ResolutionType::_720: return SetResolution(720);
        case ResolutionType::_900: return SetResolution(900);
        case ResolutionType::_1080: return SetResolution(1080);
        default: return SetResolution(540);
    }
}

// The short side becomes resShort and the long side follows the display's shape: with 720, a
// display of 1440 by 2880 gives 720 by 1440, and one of 2880 by 1440 gives 1440 by 720. Fractions
// are cut off. A display whose short side is below resShort keeps its native size.
void App::SetResolution(int resShort) {
    const int width = Screen::SystemWidth(), height = Screen::SystemHeight();
    if (std::min(width, height) < resShort) return SetResolution(ResolutionType::Native);
    const double ratio = static_cast<double>(height) / width;
    if (ratio < 1) {
        Screen::SetResolution(static_cast<int>(resShort / ratio), resShort);
    } else {
        Screen::SetResolution(resShort, static_cast<int>(ratio * resShort));
    }
}
