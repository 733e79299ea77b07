/*
 * Drives the loading screen from the logos to its own removal. Run awaits CO_Loading, which shows
 * the logos, fills the gauge while the app starts, opens the next scene and waits a little for
 * ads; then it raises the completion event and checks the version. Unless an update is forced,
 * AfterProc leads to Close, which destroys the loader and may show an ad. The progress flags and
 * the destination are kept per run, outside the component, so other code can read them through
 * static methods.
 */
#include "app/loading/loader.h"

#include "app/app.h"
#include "app/build_setting.h"
#include "app/loading/minimum_version.h"
#include "app/update/app_update_notify_manager.h"
#include "app/user/user.h"
#include "devtools/cheats/ad_test_ui.h"
#include "devtools/performance/firebase_performance.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/log/debug_logger.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "statics/remote_config/remote_config.h"

namespace {

constexpr char TRACE_NAME[] = "VRN_Loader";
constexpr char ANIM_LOGO[] = "Logo";
constexpr float LOGO_SECONDS = 1;
constexpr float LOADING_SECONDS = 5;
// Multiplies the frame time once nothing is left to wait for: with 3 seconds on the timer, the
// gauge fills in 0.6.
constexpr float FINISH_SPEED = 5;
constexpr float EMPTY_GAUGE_WIDTH = 15;
constexpr double FADE_REPORT_SECONDS = 5;
constexpr int AD_TEST_TOUCHES = 3;

constexpr Vec2 LANDSCAPE_RESOLUTION{1280, 720};
constexpr Vec2 LANDSCAPE_BACKGROUND_BLEED{300, 600};
constexpr Vec2 LANDSCAPE_LOGO_SHIFT{0, 50};

// Awake resets these, so each new loader starts from nothing done.
struct LoadProgress {
    bool isDoneLogoAnim = false;
    bool remoteConfigInit = false;
    bool isDone = false;
    bool isDoneUpdateCheck = false;
    bool isMvfOn = false;
    bool isOpeningStart = false;
};

// Kept apart from LoadProgress because it is set before the loader exists, as InitializeScene
// does; the reset in Awake would otherwise wipe the scene index.
struct Destination {
    int nextSceneIdx = 1;
    Event<> onLoadComplete;
};

void Say(std::string_view function, std::string_view text) {
    Log::Info(Format("[Varnholt.Loader.{0}] {1}", function, text));
}

void ShowAppOpenAdIfAvailable() {
    const auto say = [](std::string_view text) { Say("ShowAppOpenAdIfAvailable", text); };
    if (User::NoAds()) return say("return. Has NoAds");
    // Up to stage 1, the ad waits until an earlier Close has turned the user's flag on.
    if (User::Stage() <= 1 && !User::IsOnOpenAppAds()) return say("return. Invalid stage or Off open app ads");
    // Just the exact text "0" turns the ad off; any other value lets it through.
    if (Statics::ExtensionMethod::RemoteConfigAsString("AOA_ENABLE") == "0") return say("return. Disabled A/B value");
    say("Try show.");
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

void ShowAtNativeSize(Image& picture, const SpritePtr& sprite) {
    picture.SetSprite(sprite);
    picture.SetNativeSize();
}

}  // namespace

int Loader::NextSceneIdx() { return PerRun<Destination>().nextSceneIdx; }
void Loader::SetNextSceneIdx(int index) { PerRun<Destination>().nextSceneIdx = index; }
Event<>& Loader::OnLoadComplete() { return PerRun<Destination>().onLoadComplete; }

bool Loader::IsDoneLogoAnim() { return PerRun<LoadProgress>().isDoneLogoAnim; }
bool Loader::RemoteConfigInit() { return PerRun<LoadProgress>().remoteConfigInit; }
bool Loader::IsDone() { return PerRun<LoadProgress>().isDone; }
bool Loader::IsDoneUpdateCheck() { return PerRun<LoadProgress>().isDoneUpdateCheck; }
bool Loader::IsMvfOn() { return PerRun<LoadProgress>().isMvfOn; }
bool Loader::IsOpeningStart() { return PerRun<LoadProgress>().isOpeningStart; }
void Loader::SetIsOpeningStart(bool opened) { PerRun<LoadProgress>().isOpeningStart = opened; }

void Loader::Awake() { PerRun<LoadProgress>() = {}; }
void Loader::Start() { StartRoutine(Run()); }

void Loader::Update() {
    if (BuildSetting::IS_DEV && Input::TouchCount() >= AD_TEST_TOUCHES) AdTestUI::Create();
}

Routine Loader::Run() {
    FirebasePerformance::StartTrace(TRACE_NAME);
    Say("Start", "Begin");
    // The next scene opens while this routine is still running, and without this the loader would
    // go with the old scene.
    DontDestroyOnLoad(gameObject);
    if (Screen::Width() > Screen::Height()) FitLandscape();

    Say("Start", "Proc Co_Loading");
    co_await CO_Loading(ChooseLogos());

    Say("Start", "Invoke onload complete");
    OnLoadComplete().Raise();
    // Cleared after raising, so handlers added for this load do not run again at the next one.
    OnLoadComplete().Clear();
    Say("Start", "isDone TRUE");
    PerRun<LoadProgress>().isDone = true;
    FirebasePerformance::StopTrace(TRACE_NAME);

    CheckMinimumVersion();
    Say("Start", "End");
}

void Loader::FitLandscape() {
    canvasScaler->referenceResolution = LANDSCAPE_RESOLUTION;
    bgRtf->SetOffsets(-LANDSCAPE_BACKGROUND_BLEED, LANDSCAPE_BACKGROUND_BLEED);
    RectTransform& upper = *logoWithParnter.varnholt.rtfSelf;
    RectTransform& lower = *logoWithParnter.partner.rtfSelf;
    // The two logos move 50 units each in opposite directions, to suit the lower screen.
    upper.SetAnchoredPosition(upper.AnchoredPosition() - LANDSCAPE_LOGO_SHIFT);
    lower.SetAnchoredPosition(lower.AnchoredPosition() + LANDSCAPE_LOGO_SHIFT);
    canvasScaler->GetComponent<Canvas>()->FitToScreen();
}

Loader::Logos Loader::ChooseLogos() {
    const SpritePtr partnerLogo = BuildSetting::PartnerLogo();
    // Both groups stay in place and just one is opaque; the one returned is the one that ShowLogos
    // fades.
    logoVarnholtOnly.canvasGroup->alpha = partnerLogo ? 0 : 1;
    logoWithParnter.canvasGroup->alpha = partnerLogo ? 1 : 0;
    if (!partnerLogo) return {logoVarnholtOnly.canvasGroup, {logoVarnholtOnly.varnholt.animator}};

    const LogoInfo& partner = logoWithParnter.partner;
    ShowAtNativeSize(*partner.mainLogo, partnerLogo);
    for (const Ref<Image>& subLogo : partner.subLogos) ShowAtNativeSize(*subLogo, partnerLogo);
    return {logoWithParnter.canvasGroup, {logoWithParnter.varnholt.animator, partner.animator}};
}

Routine Loader::CO_Loading(Logos logos) {
    // When loading ahead, the scene index is read here, before the logos, so it has to be set by
    // then; otherwise HandOver reads it. Starting now lets the scene load while the logos play.
    const std::shared_ptr<SceneLoad> held = waitsForOpening ? Scenes::Load(NextSceneIdx()) : nullptr;
    // Holds the loaded scene back until HandOver, so it does not start before the app is
    // initialized.
    if (held) held->allowActivation = false;
    Say("CO_Loading", "Begin");
    _loadingTimer = LOADING_SECONDS;
    // Must be read before the first AdvanceGauge, which overwrites the gauge's size.
    _fullGaugeSize = loadingGauge->SizeDelta();
    co_await NextFrame();

    co_await ShowLogos(logos);
    ShowBar();
    // This wait has no limit. The timer may fall below zero meanwhile; the gauge then stays full,
    // and the waits for ads and the finish below end at once.
    for (; !App::IsInitialized(); co_await NextFrame()) AdvanceGauge(Time::Delta());
    PerRun<LoadProgress>().remoteConfigInit = true;
    co_await NextFrame();

    HandOver(held.get());
    // Not awaited: it counts its frames alongside the wait for ads.
    StartRoutine(CoverGameScene());
    co_await WaitForAds();

    Say("CO_Loading", "Proc. finish timer");
    for (; _loadingTimer > 0; co_await NextFrame()) AdvanceGauge(FINISH_SPEED * Time::Delta());
    co_await NextFrame();
    Say("CO_Loading", "End.");
}

Routine Loader::ShowLogos(Logos logos) {
    Say("CO_Loading", "Proc. UI Directing");
    for (const Ref<Animator>& animator : logos.animators) animator->Play(ANIM_LOGO);
    co_await WaitForSeconds(LOGO_SECONDS);

    Say("CO_Loading", "Proc. UI Alpha Directing");
    double nextReport = 0;
    // The continue below still passes through the co_await in the loop's header, so every pass
    // takes a frame.
    for (float faded = 0; faded <= 1; co_await NextFrame()) {
        faded += Time::Delta();
        // The last step overshoots, as from 0.99 to 1.02, and would make the alpha negative.
        logos.group->alpha = std::max(0.f, 1 - faded);
        // Reports on the first pass and then every five seconds by the unscaled clock, so a fade
        // that drags on leaves its time scale in the log.
        if (Time::UnscaledNow() < nextReport) continue;
        nextReport = Time::UnscaledNow() + FADE_REPORT_SECONDS;
        Say("Co_Loading.DirectingWhile", Format("timescale: {0}", Time::Scale()));
    }
    PerRun<LoadProgress>().isDoneLogoAnim = true;
}

void Loader::ShowBar() {
    Say("CO_Loading", "Proc. Bar Show");
    bar->SetActive(true);
    // Draws the gauge at its narrowest before the first frame: the logos have not touched the
    // timer, so it is still at 5 seconds.
    AdvanceGauge(0);

    const SystemLanguage language = App::Language();
    const std::vector<SpritePtr>& pictures = language == SystemLanguage::Japanese ? loadingMessageSprites_jp
                                             : language == SystemLanguage::Korean ? loadingMessageSprites_kr
                                                                                  : loadingMessageSprites;
    // An empty list gives no picture, and the message is then hidden instead of being shown blank.
    const SpritePtr picture = pictures.empty() ? nullptr : Random::Pick(pictures);
    loadingMessage->SetSprite(picture);
    loadingMessage->gameObject->SetActive(picture != nullptr);
}

void Loader::HandOver(SceneLoad* held) {
    if (held) {
        held->allowActivation = true;
    } else {
        Scenes::Load(NextSceneIdx());
    }
}

// The game scene is drawn once behind the loader, which readies its drawing for when the loader goes, and then no
// more while the loader hides it: the frames of the gauge's end stay quick.
Routine Loader::CoverGameScene() {
    co_await NextFrame();
    co_await NextFrame();
    canvasScaler->GetComponent<Canvas>()->hidesCameras = true;
}

// The gauge's own timer is the limit: it always runs out before a longer one for the ads could.
Routine Loader::WaitForAds() {
    Say("CO_Loading", "Proc. APP_OPEN_ADS");
    // Both waits draw on the same timer. With 4 seconds left and an app open ad after 3, the
    // interstitial gets 1 at most; if the start of the app used up the time, neither waits.
    for (; _loadingTimer > 0 && !AppOpenAdManager::Instance().IsAdAvailable(); co_await NextFrame()) {
        AdvanceGauge(Time::Delta());
    }
    Say("CO_Loading", "Proc. AD_MONETIZATION");
    for (; _loadingTimer > 0 && !AdManager::IsInterstitialReady(); co_await NextFrame()) AdvanceGauge(Time::Delta());
}

void Loader::AdvanceGauge(float seconds) {
    _loadingTimer -= seconds;
    // With 2 of 5 seconds left this gives 0.6, so a gauge of full width 415 is drawn 15 + 400 *
    // 0.6 = 255 wide. The clamp covers a timer below zero.
    const float filled = std::clamp(1 - _loadingTimer / LOADING_SECONDS, 0.f, 1.f);
    loadingGauge->SetSizeDelta({Lerp(EMPTY_GAUGE_WIDTH, _fullGaugeSize.x, filled), _fullGaugeSize.y});
}

void Loader::CheckMinimumVersion() {
    const MinimumVersion demand = MinimumVersion::Check();
    PerRun<LoadProgress>().isMvfOn = demand.isForced;
    // Means that the demand is known, not that the player has answered the popup. isMvfOn is set
    // first, so whoever sees this flag can rely on that one.
    PerRun<LoadProgress>().isDoneUpdateCheck = true;
    if (!demand.asksForUpdate) return AfterProc(false);

    using AppUpdateNotifyManager::EResult;
    const auto onHide = [this, demand](EResult result) {
        // Otherwise a forced update without its popup would leave the player before a full gauge with no way on.
        const bool isStranded = demand.isForced && result == EResult::FailedToShow;
        if (isStranded) DebugLogger::LogError("[Varnholt.Loader.Start] An update is required: " + demand.storeUrl);
        if (result == EResult::Update || isStranded) Platform::Current().linkOpener->Open(demand.storeUrl);
        // A forced update does not go on to AfterProc, so the loader stays up whatever the result.
        // For an optional one, choosing to update skips the ad, as the store is being opened.
        if (!demand.isForced) AfterProc(result == EResult::Update);
    };
    AppUpdateNotifyManager::ShowPopup(demand.isForced, {this, onHide});
}

void Loader::AfterProc(bool skipAppOpenAd) {
    if (waitsForOpening) {
        // The loader remains until the game reports its opening; without waitsForOpening it closes
        // at once.
        StartRoutine("DestroyThis", DestroyThis(skipAppOpenAd));
    } else {
        Close(skipAppOpenAd);
    }
}

Routine Loader::DestroyThis(bool skipAppOpenAd) {
    const double deadline = Time::RealNow() + OPENING_START_TIMEOUT_SEC;
    while (!IsOpeningStart() && Time::RealNow() < deadline) co_await NextFrame();
    // The loop ends on either condition, so the flag is read again to tell an opening from a
    // timeout.
    if (!IsOpeningStart()) {
        DebugLogger::FirebaseCrashlyticsLogException(Format(
            "[Varnholt.Loader.DestroyThis] IsOpeningStart timeout ({0}s). Close loader.", OPENING_START_TIMEOUT_SEC));
    }
    // After a timeout the loader still goes, but without an ad, since the game has not said that
    // it is ready.
    Close(skipAppOpenAd || !IsOpeningStart());
}

void Loader::Close(bool skipAppOpenAd) {
    Say("AfterProc", "Begin");
    // What follows uses no members of the loader.
    Destroy(gameObject);
    if (!skipAppOpenAd) ShowAppOpenAdIfAvailable();
    // Comes after the attempt at an ad, which reads this flag: at stage 1 the first Close shows
    // none and turns the flag on, and a later one may show it. It is saved so that this holds for
    // the next start.
    if (!User::IsOnOpenAppAds()) {
        User::SetIsOnOpenAppAds(true);
        User::Save();
    }
    Say("AfterProc", "End");
}
