#include "services/ads/dis_manager.h"

#include <memory>
#include <utility>

#include "app/app.h"
#include "devtools/overlays/screen_log_printer.h"
#include "engine/engine.h"
#include "framework/log/log_class_printer.h"
#include "services/ads/dynamic_interval_manager.h"
#include "services/ads/intervals/interval_schedule.h"
#include "statics/remote_config/remote_config.h"
#include "ui/hud/player_attention.h"

namespace Schedule = DynamicIntervalManager;

namespace DISManager {
namespace {

constexpr float STEP_SECONDS = 0.25f;
constexpr char PRINTER_KEY[] = "DI-IWP";

class Flow : public Object {
public:
    const LogClassPrinter log{"FT.DISWP.Manager", "#ffd27f"};
    std::unique_ptr<DISContext> context;
    RoutineHandle updater;
    bool enablePopup = false, isWaitingForCommand = false, isInAdBreak = false;
    Callback<bool> commandedCallback;

    ScreenLogPrinter::PrinterHandler* printer = nullptr;

    Routine Run() {
        for (;; Schedule::MoveNextInterval()) {
            Print("waiting for the interval");
            while (!Schedule::IsIntervalOver()) co_await WaitForSeconds(STEP_SECONDS);
            // One who has bought the ads away gets no announcement of them either.
            Print("waiting for an interstitial");
            // The context is ready only once the game is calm, so that the break never comes as the next screen after
            // one that has just closed.
            while (Schedule::IsIntervalOver() && context->IsEnableInterstitial() && !context->IsInterstitialReady())
                co_await WaitForSeconds(STEP_SECONDS);
            // Put off meanwhile by a rewarded ad, or bought away.
            if (!Schedule::IsIntervalOver() || !context->IsEnableInterstitial()) continue;
            isWaitingForCommand = !context->AutoInterstitialExposure();
            if (isWaitingForCommand) Print("waiting for the command");
            while (isWaitingForCommand) co_await WaitForSeconds(STEP_SECONDS);
            Print("ad break");
            co_await RunAdBreak(Schedule::CurrentIntervalData());
        }
    }

    void Print(std::string_view state) const {
        if (printer) printer->Log = state;
    }

private:
    Routine RunAdBreak(IntervalData interval) {
        isInAdBreak = true;
        const bool isAnnounced = enablePopup && interval.NeedPopupExposure;
        // The notice asks for no choice: each of its buttons goes on to the ad, and the gift follows it. Walked
        // through, it is answered so too, once the player has left the controls alone as long as the notice waited
        // for: declined by the walk, the gift that it promised was lost without a word; and a second after the walk,
        // the ad took the next walk of a player who had stopped to look round.
        if (isAnnounced && EnsurePopup()) {
            const auto isClosed = std::make_shared<bool>(false);
            bool isWalkedThrough = false;
            _popupView->Show(interval.RewardAmount, {this, [isClosed] { *isClosed = true; }});
            co_await PlayerAttention::AnswerAWalkThrough(
                [this, isClosed] { return !*isClosed && context->IsEnableInterstitial(); },
                [&isWalkedThrough] { isWalkedThrough = true; });
            if (!*isClosed) _popupView->PutAway();
            if (isWalkedThrough) co_await WaitUntil(PlayerAttention::HasLeftTheControls);
            // Bought away while it stood, or since.
            if (!*isClosed && !context->IsEnableInterstitial()) {
                std::exchange(commandedCallback, {})(false);
                isInAdBreak = false;
                co_return;
            }
        }
        co_await Until([this](Callback<> done) { context->TryShowInterstitial(done); });
        std::exchange(commandedCallback, {})(true);
        if (isAnnounced && interval.RewardAmount > 0) context->RequestRewardDistribution(interval.RewardAmount);
        isInAdBreak = false;
    }

    // Begins something, and waits until that calls back.
    Routine Until(std::function<void(Callback<>)> begin) {
        const auto isDone = std::make_shared<bool>(false);
        begin({this, [isDone] { *isDone = true; }});
        while (!*isDone) co_await NextFrame();
    }

    bool EnsurePopup() {
        if (_popupView) return true;
        const auto fail = [this](const std::string& reason) { return log.Error("CreatePopupView", reason), false; };
        const Template view = context->GetPopupViewPrefabPath();
        if (view.Path().empty()) return fail("PopupView path is null or empty");
        if (!view) return fail("Failed to load resource. path: " + view.Path());
        const Ref<GameObject> object = view.Instantiate();
        DontDestroyOnLoad(object);
        _popupView = object->GetComponent<IPopupView>();
        if (!_popupView) return fail("Failed to instantiate popupView. path: " + view.Path());
        _popupView->Init();
        return true;
    }

    Ref<IPopupView> _popupView;
};

Flow& TheFlow() { return PerRun<Flow>(); }

bool CheckInited(std::string_view function) {
    if (!TheFlow().context) TheFlow().log.Warning(function, "Manager is not initialized.");
    return TheFlow().context != nullptr;
}

}  // namespace

bool Init(std::unique_ptr<DISContext> context, bool useDebugLogScreen) {
    if (TheFlow().context) return true;
    if (!context || !Schedule::Init(useDebugLogScreen)) return false;
    TheFlow().printer = &ScreenLogPrinter::Instance().GetPrinterHandler(PRINTER_KEY);
    TheFlow().enablePopup = Statics::ExtensionMethod::RemoteConfigAsInt("DISWP_P_A") == 1;
    TheFlow().context = std::move(context);
    return true;
}

void Start() {
    if (!TheFlow().context) return;
    Schedule::StartUpdate();
    if (!IsOnUpdating()) TheFlow().updater = App::Coroutine(TheFlow().Run());
}

void Stop() {
    TheFlow().updater.Stop();
    TheFlow().isWaitingForCommand = TheFlow().isInAdBreak = false;
    Schedule::StopUpdate();
}

bool IsOnUpdating() { return TheFlow().updater.IsRunning(); }
bool EnablePopup() { return TheFlow().enablePopup; }
bool IsInAdBreak() { return TheFlow().isInAdBreak; }

bool IsAdBreakDue() {
    const Flow& flow = TheFlow();
    if (flow.isInAdBreak) return true;
    return IsOnUpdating() && Schedule::IsIntervalOver() && flow.context->IsEnableInterstitial() &&
           flow.context->IsInterstitialReady();
}

bool Paused() { return Schedule::Paused(); }
void SetPaused(bool paused) { Schedule::SetPaused(paused); }
void ResetInterval() {
    Schedule::ResetInterval();
    // A break that waited for a calm moment would otherwise follow the rewarded ad at once, as the next screen.
    if (!TheFlow().isInAdBreak) Schedule::PutOffDueInterval();
}
bool OverrideGroupID(int groupId) { return CheckInited("OverrideGroupID") && Schedule::OverrideGroupID(groupId); }

bool RefreshGroupIDFromRemoteConfig() {
    return CheckInited("RefreshGroupIDFromRemoteConfig") && Schedule::RefreshGroupIDFromRemoteConfig();
}

bool IsWaitingForCommandToShow() { return TheFlow().isWaitingForCommand; }

void TryShowInterstitial(Callback<bool> doneCallback) {
    if (!std::exchange(TheFlow().isWaitingForCommand, false)) return doneCallback(false);
    TheFlow().commandedCallback = std::move(doneCallback);
}

}  // namespace DISManager
