/*
 * Runs the consent flow as a chain of callbacks: Init asks the service to update its information,
 * and if ads still cannot be requested, a form is loaded and shown. Both the update and the
 * loading go through WithTimeout, so a silent service cannot hold the chain up. One state per run
 * carries two flags: isInited, without which CanRequestAds answers no, and isFirst, without which
 * no funnel event is sent.
 */
#include "app/consent/ump_helper.h"

#include "app/app.h"
#include "app/user/file_save_util.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "framework/log/log_class_printer.h"
#include "platform/platform.h"
#include "services/analytics/analytics_sender.h"

// The names are sent as they are spelt.
NAMED_ENUM(EFunnelType, ump_0100_call_init, ump_0110_call_update, ump_0111_callback_update, ump_0112_update_haserror,
           ump_0113_done_update, ump_0200_callback_init, ump_0210_failed_init, ump_0220_canrequestads,
           ump_0221_notrequired, ump_0221_obtained, ump_0221_required, ump_0221_unknown, ump_0300_call_showpopup,
           ump_0310_callback_shopopup, ump_0320_haserror, ump_0330_isok, ump_0331_notrequired, ump_0331_obtained,
           ump_0331_required, ump_0331_unknown);

namespace {

using enum EFunnelType;
using Error = Consent::Error;

const LogClassPrinter PRINTER("UMPHelper", "#9932cc");
// The existence of this save is what tells a later start from the first; the text in it is not
// read here.
constexpr char SAVE_FILE_NAME[] = "sa_umph";
constexpr float TIMEOUT_SECONDS = 10;
// What the service says of an app for which no form has been set up, which is no fault.
constexpr char NO_ACCOUNT_MESSAGE[] = "Failed to read publisher's account configuration";

// By ConsentStatus.
constexpr EFunnelType WITHOUT_FORM[] = {ump_0221_unknown, ump_0221_notrequired, ump_0221_required, ump_0221_obtained};
// Both tables are indexed by the status's integer without a range check, so their order and length
// must follow ConsentStatus. Index 3, for instance, gives the obtained event.
constexpr EFunnelType AFTER_FORM[] = {ump_0331_unknown, ump_0331_notrequired, ump_0331_required, ump_0331_obtained};

// Init sets isFirst from the save and MarkedAsNotFirst clears it. A successful update sets
// isInited, and a failed one leaves it false so that Init can be tried again.
struct ConsentFlow : Object {
    bool isFirst = false, isInited = false;
};

ConsentFlow& State() { return PerRun<ConsentFlow>(); }
Consent& Service() { return *Platform::Current().consent; }

void SendFunnelEvent(EFunnelType type) {
    if (State().isFirst)
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start, EnumName(type));
}

// The exchange lets the save be written once, on a first start; later calls find the flag false
// and do nothing.
void MarkedAsNotFirst() {
    if (std::exchange(State().isFirst, false)) FileSaveUtil::Save(SAVE_FILE_NAME, "notfirst");
}

Routine Co_TimeoutHandler(float seconds, std::function<void()> onTimeout) {
    co_await WaitForSeconds(seconds);
    onTimeout();
}

// The callback to give the service: exactly one of `onAnswer` and `onTimeout` runs.
Callback<Error> WithTimeout(FuncLogPrinter log, std::string request, std::function<void(Error)> onAnswer,
                            std::function<void()> onTimeout) {
    // Shared by the timer and the answer, which both outlive this function; whichever comes first
    // sets it.
    const auto isSettled = std::make_shared<bool>(false);
    const RoutineHandle timer = App::Coroutine(Co_TimeoutHandler(TIMEOUT_SECONDS, [=] {
        *isSettled = true;
        log.Error(Format("{0} timeout after {1} seconds", request, TIMEOUT_SECONDS));
        onTimeout();
    }));
    return {&State(), [=](Error error) {
                // An answer after the timeout finds the flag already true and is merely logged.
                // One in time sets the flag and cancels the timer, so onTimeout cannot follow.
                if (std::exchange(*isSettled, true)) return log.Log(request + " callback received after timeout");
                App::CancelCoroutine(timer);
                log.Callback(request);
                onAnswer(std::move(error));
            }};
}

bool OnUpdated(const Error& error) {
    SendFunnelEvent(ump_0111_callback_update);
    // The account message is spared the warning but still counts as an error: it is reported as
    // such, and isInited becomes false.
    if (error && error->find(NO_ACCOUNT_MESSAGE) == std::string::npos)
        Log::Warning("[Varnholt.UMPHelper.UpdateConsentStatus] Failed to get the consent info: " + *error);
    SendFunnelEvent(error ? ump_0112_update_haserror : ump_0113_done_update);
    // Assigns and returns in one step, so the value given to Init's caller is the one IsInited
    // will answer.
    return State().isInited = !error;
}

void AskThePlayer(FuncLogPrinter log, Callback<> done) {
    const auto onDismissed = [=](const Error& error) {
        log.Callback("LoadAndShowConsentFormIfRequired");
        SendFunnelEvent(ump_0310_callback_shopopup);
        if (error) {
            SendFunnelEvent(ump_0320_haserror);
            log.Error("Failed to load or show consent form");
        } else {
            SendFunnelEvent(ump_0330_isok);
            // The status is read after the form has closed, so the event tells what the player's
            // answer led to.
            SendFunnelEvent(AFTER_FORM[ToInt(Service().Status())]);
            log.Log(Format("consentStatus: {0}", Service().Status()));
        }
        // Follows the last funnel event, since clearing isFirst silences SendFunnelEvent.
        MarkedAsNotFirst();
        log.Log("LoadAndShowConsentFormIfRequired. Done");
        done();
    };
    log.Call("LoadAndShowConsentFormIfRequired");
    SendFunnelEvent(ump_0300_call_showpopup);
    UMPHelper::LoadAndShowConsentFormIfRequired({&State(), onDismissed});
}

}  // namespace

void UMPHelper::RunUMPProc(Callback<> done) {
    const FuncLogPrinter log = PRINTER.GetFuncPrinter("RunUMPProc");
    const auto afterInit = [=](bool result) {
        log.Callback("Init", Format("Result: {0},  consentStatus: {1}", result, Service().Status()));
        SendFunnelEvent(ump_0200_callback_init);
        // A failed Init skips the form, and the short circuit also keeps CanRequestAds from
        // logging that Init is missing. After a successful one, a status of Unknown or Required
        // leads to the form.
        if (result && !CanRequestAds()) return AskThePlayer(log, done);
        SendFunnelEvent(result ? ump_0220_canrequestads : ump_0210_failed_init);
        // Reached without a form, so the status here is NotRequired or Obtained.
        if (result) SendFunnelEvent(WITHOUT_FORM[ToInt(Service().Status())]);
        MarkedAsNotFirst();
        done();
    };
    log.Begin();
    log.Call("Init");
    Init({&State(), afterInit});
    log.End();
}

void UMPHelper::Init(Callback<bool> done) {
    const FuncLogPrinter log = PRINTER.GetFuncPrinter("Init");
    log.Begin();
    // Answers at once, before this function returns, and sends no events.
    if (IsInited()) {
        log.Stop("Already inited");
        return done(true);
    }
    // Must be known before the first funnel event, because SendFunnelEvent reads it.
    State().isFirst = !FileSaveUtil::Exists(SAVE_FILE_NAME);
    log.Proc(Format("isfirst: {0}", State().isFirst));
    SendFunnelEvent(ump_0100_call_init);

    log.Proc("FOR RELEASE");
    log.Call("ConsentInformation.Update");
    SendFunnelEvent(ump_0110_call_update);
    Service().Update(WithTimeout(
        log, "ConsentInformation.Update", [done](const Error& error) { done(OnUpdated(error)); },
        [done] { done(false); }));
    log.End();
}

bool UMPHelper::IsInited() { return State().isInited; }

bool UMPHelper::CanRequestAds() {
    if (IsInited()) return IsNotRequiredStatus() || Service().Status() == ConsentStatus::Obtained;
    Log::Error(
        "[Varnholt.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use the features.");
    return false;
}

bool UMPHelper::IsNotRequiredStatus() { return Service().Status() == ConsentStatus::NotRequired; }

void UMPHelper::LoadAndShowConsentFormIfRequired(Callback<Error> onDismissed) {
    const FuncLogPrinter log = PRINTER.GetFuncPrinter("LoadAndShowConsentFormIfRequired");
    log.Begin();
    // RunUMPProc has already checked this, but other callers may come here directly; for them,
    // having nothing to ask counts as success.
    if (CanRequestAds()) {
        log.Stop("true == canRequestAds");
        return onDismissed(Error());
    }
    const auto onLoaded = [=](const Error& error) {
        // WithTimeout has settled by now and its timer is cancelled, so no limit runs while the
        // player reads the form.
        if (!error) return Service().ShowForm(onDismissed);
        log.Log("Failed to load the form: " + *error);
        onDismissed(error);
    };
    log.Call("ConsentForm.Load");
    // A timeout reaches onDismissed as an ordinary error, so AskThePlayer reports it like a failed
    // load and the flow still ends.
    Service().LoadForm(WithTimeout(log, "ConsentForm.Load", onLoaded, [=] { onDismissed(Error("timeout")); }));
}
