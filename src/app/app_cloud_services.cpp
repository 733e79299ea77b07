// The application object's dealings with the cloud services and remote configuration.
#include "app/app.h"
#include "app/attribution/appsflyer_version_helper.h"
#include "app/cloud/byte_brew_ab_test_helper.h"
#include "app/cloud/campaign_info.h"
#include "app/cloud/remote_config_fetch.h"
#include "devtools/performance/firebase_performance.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "platform/analytics_service.h"
#include "platform/app_info.h"
#include "platform/cloud.h"
#include "platform/platform.h"
#include "services/analytics/device_installation_info.h"

namespace {

constexpr double INSTANCE_ID_SECONDS = 3;
constexpr float CLOUD_SECONDS = 17, PAUSE_BEFORE_FETCH_SECONDS = 0.1f, TEST_VALUES_SECONDS = 5;
constexpr char TEST_VALUES_TRACE[] = "VRN_RemoteConfig_b";

struct CloudStatus {
    // Set when the id arrived before attribution started; InitFirebase then doesn't ask for it
    // again.
    bool isFetchedAnalyticsInstanceId = false;
    bool isInited = false;
    bool isRemoteConfigDone = false;
    std::string fetchStatus = "none";
    Event<> onFetchStatusChanged;
    Event<> onChangedRemoteConfig;
};

CloudStatus& Status() { return PerRun<CloudStatus>(); }
Cloud& Service() { return *Platform::Current().cloud; }

// An answer that a routine waits for. It may still come when the routine has given up and ended.
template <class T>
class Pending {
public:
    explicit operator bool() const { return _answer->has_value(); }
    const T& operator*() const { return _answer->value(); }

    // `alsoWhenLate` sees the answer whether or not anyone is still waiting.
    Callback<T> Receiver(Owner owner, std::function<void(const T&)> alsoWhenLate = {}) const {
        // The callback holds its own share of the answer, so a late one still has somewhere to go
        // after the waiting routine and its Pending are gone. It is stored before alsoWhenLate
        // runs.
        return {owner, [answer = _answer, alsoWhenLate](T value) {
                    *answer = value;
                    if (alsoWhenLate) alsoWhenLate(value);
                }};
    }

private:
    std::shared_ptr<std::optional<T>> _answer = std::make_shared<std::optional<T>>();
};

// Frame time that several waits share.
struct Budget {
    // What is left, lowered by the frame time of each frame waited. Of 17 seconds, a first wait of
    // 4 leaves 13 for the next. A condition that already holds costs nothing, and with the budget
    // spent a wait ends at once. Until changes this object while it runs, so the budget must
    // outlive the routine it returns.
    float seconds;

    // Ends when the condition holds or the time is spent.
    Routine Until(std::function<bool()> holds) {
        while (!holds() && (seconds -= Time::Delta()) >= 0) co_await NextFrame();
    }
    template <class T>
    Routine For(Pending<T> answer) {
        // The condition holds a copy of the Pending, which shares the same answer and so sees it
        // arrive.
        return Until([answer] { return bool(answer); });
    }
};

void SayOfInit(std::string_view text) { Log::Info(Format("[Varnholt.App.InitFirebase] {0}", text)); }

// Also runs for an answer that comes after InitFirebase has timed out, so IsInitedFirebase can
// turn true later. A check that itself failed is passed over without an error in the log.
void OnDependenciesChecked(DependencyStatus status) {
    SayOfInit("CALLBACK | CheckAndFixDependenciesAsync");
    if (status == DependencyStatus::Available)
        Status().isInited = true;
    else if (status != DependencyStatus::CheckFailed)
        Log::Error(Format("Could not resolve all Firebase dependencies {0}", status));
}

// For an id that missed the start of attribution: it is handed over as the customer user id, where
// Co_FetchAnalyticsInstanceIdForAppsflyer uses SetAnalyticsInstanceIdBeforeStart.
void OnInstanceIdAfterAttributionStart(const Cloud::InstanceId& answer) {
    if (!answer.error.empty())
        return Log::Error("[Varnholt.App.InitFirebase] Firebase Analytics GetAnalyticsInstanceIdAsync failed. " +
                          answer.error);
    SayOfInit("Firebase Analytics App Instance ID: " + answer.id);
    DeviceInstallationInfo::SetAnalyticsInstanceId(answer.id);
    AppsflyerVersionHelper::Instance().SetCustomerUserId(answer.id);
}

// The budget is a copy of what the caller has left, so waiting here doesn't lower the caller's
// own. The short pause before the fetch isn't charged to it.
Routine FetchRemoteConfig(App* app, Budget budget) {
    SayOfInit("InitFirebaseRemoteConfig");
    co_await WaitForSeconds(PAUSE_BEFORE_FETCH_SECONDS);
    // Cleared before the request, because the receiver below takes a flag that is already set to
    // mean that the fetch came too late.
    Status().isRemoteConfigDone = false;
    Status().fetchStatus = "pending";
    const Pending<std::string> outcome;
    // In time, the flag is still false, and the status is recorded without a change event. After a
    // time-out the flag is set, so listeners are told that values changed, and the real status
    // then replaces "timeout". The test must come before MarkRemoteConfigDone, which sets the
    // flag.
    InitFirebaseRemoteConfig(outcome.Receiver(app, [](const std::string& status) {
        // A late fetch changes values that may have been read and kept meanwhile.
        if (Status().isRemoteConfigDone) App::OnChangedRemoteConfig().Raise();
        App::MarkRemoteConfigDone(status);
    }));
    co_await budget.For(outcome);
    if (!outcome) {
        SayOfInit("remoteconfig Timeout. Continue without Remote Config.");
        App::MarkRemoteConfigDone("timeout");
    }
    SayOfInit("Done InitFirebaseRemoteConfig");
}

void SetUserProperties(App* app) {
    SayOfInit("SetUserProperty");
    Platform::Current().analytics->cloud->SetUserProperty("version", AppInfo::VERSION);
    AppsflyerVersionHelper& attribution = AppsflyerVersionHelper::Instance();
    // Campaign details that are already known are added now; otherwise the event adds them when
    // the attribution changes.
    if (attribution.IsChangedAttribution()) {
        SayOfInit("AppendCampaignInfo at now");
        AppendCampaignInfoToFirebaseUserProperty();
    } else {
        SayOfInit("AppendCampaignInfo lazy");
        attribution.OnChangedAttribution().Add(app, AppendCampaignInfoToFirebaseUserProperty);
    }
}

Routine MergeTestValues(App* app) {
    const auto say = [](std::string_view text) {
        Log::Info(Format("[Varnholt.App.Start] Proc Update RemoteConfig. With ByteBrew. {0}", text));
    };
    say("Begin");
    ByteBrewABTestHelper::Init();
    // One budget covers both waits: if initialization takes 2 of the 5 seconds, 3 are left for the
    // merge.
    Budget budget{TEST_VALUES_SECONDS};
    co_await budget.Until(ByteBrewABTestHelper::IsInited);
    if (!ByteBrewABTestHelper::IsInited())
        co_return Log::Info("[Varnholt.App.Co_UpdateRemoteConfigWithByteBrew] STOP. Timeout");

    say("Call ByteBrewABTestHelper.UpdateRemoveConfig");
    const Pending<bool> merged;
    // This runs even after the wait below has given up, so a late merge that changes something
    // still raises the event.
    ByteBrewABTestHelper::UpdateRemoveConfig(merged.Receiver(app, [say](bool isChanged) {
        say(Format("Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: {0}", isChanged));
        if (isChanged) App::OnChangedRemoteConfig().Raise();
    }));
    co_await budget.For(merged);
    if (!merged) say("Stop. Timeout");
    say("End");
}

}  // namespace

bool App::IsInitedFirebase() { return Status().isInited; }
bool App::IsDoneFirebaseRemoteConfig() { return Status().isRemoteConfigDone; }
const std::string& App::RemoteConfigFetchStatus() { return Status().fetchStatus; }
Event<>& App::OnRemoteConfigFetchStatusChanged() { return Status().onFetchStatusChanged; }
Event<>& App::OnChangedRemoteConfig() { return Status().onChangedRemoteConfig; }

// Can run twice for one fetch, first with "timeout" and later with the real status. The event
// comes last, so that its listeners find both the status and the flag up to date.
void App::MarkRemoteConfigDone(std::string status) {
    Status().fetchStatus = std::move(status);
    Status().isRemoteConfigDone = true;
    Log::Info("[Varnholt.App.MarkRemoteConfigDone] status: " + Status().fetchStatus);
    Status().onFetchStatusChanged.Raise();
}

Routine App::Co_FetchAnalyticsInstanceIdForAppsflyer() {
    const std::string tag = "[Varnholt.App.FetchAnalyticsInstanceId] ";
    Log::Info(tag + "BEGIN");
    // Both waits measure from this one start on the real clock: if the dependency check takes 1 of
    // the 3 seconds, 2 are left for the id. Answers after that are ignored here, and InitFirebase
    // asks again.
    const auto elapsed = [start = Time::RealNow()] { return Time::RealNow() - start; };

    const Pending<DependencyStatus> status;
    Service().CheckAndFixDependencies(status.Receiver(this));
    while (!status && elapsed() <= INSTANCE_ID_SECONDS) co_await NextFrame();
    if (!status) co_return Log::Info(tag + "STOP1 | Timeout");
    if (*status != DependencyStatus::Available) co_return Log::Info(tag + "STOP | Firebase dependencies not available");

    const Pending<Cloud::InstanceId> answer;
    Service().GetAnalyticsInstanceId(answer.Receiver(this));
    while (!answer && elapsed() <= INSTANCE_ID_SECONDS) co_await NextFrame();
    if (!answer) co_return Log::Info(tag + "STOP2 | Timeout");

    const auto& [id, error] = *answer;
    if (!error.empty()) Log::Error(tag + "GetAnalyticsInstanceIdAsync failed. " + error);
    DeviceInstallationInfo::SetAnalyticsInstanceId(id);
    AppsflyerVersionHelper::Instance().SetAnalyticsInstanceIdBeforeStart(id);
    // An empty id doesn't count as fetched, even though it has been passed on above.
    Status().isFetchedAnalyticsInstanceId = !id.empty();
    Log::Info(tag + Format("END | elapsed: {0:F2}s, has id: {1}", elapsed(), !id.empty()));
}

Routine App::InitFirebase() {
    SayOfInit("BEGIN");
    Budget budget{CLOUD_SECONDS};

    SayOfInit("CALL | CheckAndFixDependenciesAsync");
    const Pending<DependencyStatus> status;
    Service().CheckAndFixDependencies(status.Receiver(this, OnDependenciesChecked));
    co_await budget.For(status);
    // A time-out here or at the id below ends the routine before remote configuration is
    // requested.
    if (!status) co_return SayOfInit("STOP1 | Timeout");

    if (!Status().isFetchedAnalyticsInstanceId) {
        const Pending<Cloud::InstanceId> id;
        Service().GetAnalyticsInstanceId(id.Receiver(this, OnInstanceIdAfterAttributionStart));
        co_await budget.For(id);
        if (!id) co_return SayOfInit("STOP3 | Timeout");
    }
    // An answer other than Available also ends the wait above, so the state has to be checked
    // before the services are used.
    if (IsInitedFirebase()) {
        co_await FetchRemoteConfig(this, budget);
        SetUserProperties(this);
    }
    SayOfInit("END");
    co_await NextFrame();
}

Routine App::Co_UpdateRemoteConfigWithByteBrew() {
    FirebasePerformance::StartTrace(TEST_VALUES_TRACE);
    // The merge is a routine of its own so that its early return on a time-out still comes back
    // here and the trace is stopped.
    co_await MergeTestValues(this);
    FirebasePerformance::StopTrace(TEST_VALUES_TRACE);
}
