/*
 * Fetches the remote config and brings it into the RemoteConfig table through a chain of
 * callbacks: set defaults, fetch, activate, copy, report the tests, answer. Each step starts in
 * the callback of the one before, and the fetched values are read only after activation. The
 * caller's `done` travels by value to the end of the chain, and its owner is given to each service
 * callback. A failed fetch answers at once and leaves the table untouched.
 */
#include "app/cloud/remote_config_fetch.h"

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "platform/analytics_service.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/remote_values.h"
#include "services/analytics/records/vrn_analytic_helper.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"

namespace {

using Done = Callback<std::string>;

constexpr char AB_TEST[] = "AB_TEST", TEST_GROUP[] = "testGroup";
constexpr std::string_view NOT_IN_PROPERTY_VALUES = ". #$[]/";

RemoteConfigService& Service() { return *Platform::Current().remoteConfig; }
AnalyticsService& Analytics() { return *Platform::Current().analytics->cloud; }

// A missing key reads the same as a key with an empty value.
std::string RemoteValue(std::string_view key) {
    const auto found = Service().Values().find(key);
    return found == Service().Values().end() ? "" : found->second;
}

void CopyIntoTable() {
    // Goes by the service's keys, so a key new to the table is added, and a row that the service
    // does not name keeps its value. Empty values are written too.
    for (const auto& [key, value] : Service().Values()) {
        if (auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key)) {
            Log::Info("Update Remote " + key + " : " + value);
            row->value = value;
        } else {
            Log::Info("Adding new key to Remote Config cache: " + key + " with value: " + value);
            Statics::DataBase::AddRemoteConfig(key, value);
        }
    }
}

// A test is named by the key whose value differs between its groups.
void JoinTest(const std::string& key, std::string_view logFormat) {
    const std::string value = RemoteValue(key);
    Log::Info(Format(logFormat, key, value));
    // Needs both parts: a key that has no remote value reports nothing.
    if (!key.empty() && !value.empty()) VrnAnalyticHelper::SetAbStatus(key, value);
}

void ApplyTestGroup(const std::string& text) {
    Log::Info("[UpdateRemoteConfig] ABTest Override Begin - remoteValue_TestGroup: " + text);
    // An absent group is normal and ends quietly, while text that is not a JSON object is logged
    // as an error.
    if (text.empty()) return;
    const std::optional<Json> group = ParseJson(text);
    if (!group || !group->is_object())
        return Log::Error("[UpdateRemoteConfig] ABTest Failed Override - remoteValue_TestGroup: " + text);
    // The two fields are independent: {"AB_TEST":"speed"} joins a test without setting the group
    // property.
    if (std::string name; JsonRead(*group, TEST_GROUP, name)) {
        Analytics().SetUserProperty(TEST_GROUP, name);
        Log::Info(Format("[UpdateRemoteConfig] ABTest Override SetUserProperty - {0}: {1}", TEST_GROUP, name));
    }
    // The object gives only the key, and JoinTest takes its value from the service. This comes
    // after the top-level AB_TEST, so one run can report two tests.
    if (std::string key; JsonRead(*group, AB_TEST, key))
        JoinTest(key, "[UpdateRemoteConfig] ABTest Override Check - abTestKey: {0}, abTestValue: {1}");
}

bool UpdateRemoteConfig() {
    CopyIntoTable();
    // The copy is done before the guard, so an exception while reporting tests answers "exception"
    // with the table already updated.
    return Guarded("[UpdateRemoteConfig] ABTest -", [] {
        JoinTest(RemoteValue(AB_TEST),
                 "[UpdateRemoteConfig] ABTest Begin - remoteKey_AbTest: {0}, remoteValue_AbTest: {1}");
        ApplyTestGroup(RemoteValue("cfg_testing"));
        Log::Info("[UpdateRemoteConfig] ABTest Override End");
    });
}

// Only throttling has a word of its own. A pending fetch and an error differ in the log but both
// answer "failure".
std::string OutcomeOfFailure(const FetchInfo& info) {
    if (info.status == LastFetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::Reason::Throttled) {
        Log::Info("Fetch throttled until " + info.throttledEndTime.ToString());
        return "throttled";
    } else if (info.failureReason == FetchInfo::Reason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
    return "failure";
}

void OnRemoteConfigFetchComplete(const FetchInfo& info, const Done& done) {
    const bool isFetched = info.status == LastFetchStatus::Success;
    Log::Info(isFetched ? "Fetch completed successfully!" : "Fetch encountered an error.");
    Log::Info(Format("[Varnholt.App.FirebaseOnRemoteConfigFetchComplete] result info status: {0}", info.status));
    if (!isFetched) return done(OutcomeOfFailure(info));

    // Copies of `info` and `done` are captured, because the references may no longer be valid when
    // activation answers.
    const auto apply = [info, done] {
        Log::Info(Format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToString()));
        done(UpdateRemoteConfig() ? "success" : "exception");
    };
    Service().Activate({done.GetOwner(), apply});
}

void FetchDataAsync(const Done& done) {
    std::string model = Platform::Current().device->Facts().model;
    // Replaces each listed sign by an underscore, so the length stays the same: "AB.C 10" becomes
    // "AB_C_10".
    std::ranges::replace_if(
        model, [](char c) { return NOT_IN_PROPERTY_VALUES.find(c) != std::string_view::npos; }, '_');
    Analytics().SetUserProperty("device_model", model);
    Service().Fetch({done.GetOwner(), [done](const FetchInfo& info) { OnRemoteConfigFetchComplete(info, done); }});
}

}  // namespace

void InitFirebaseRemoteConfig(Done done) {
    RemoteValues defaults;
    // Takes the rows as they stand, so this has to run while the table still holds the shipped
    // values. After CopyIntoTable the defaults would be fetched ones.
    for (const auto* row : Statics::DataBase::GetValues<Statics::RemoteConfig>(Statics::TYPE_BY::KEY))
        defaults[row->key] = row->value;
    // The fetch waits for the defaults to be set, and `done` is copied because this function
    // returns before then or may do so.
    Service().SetDefaults(std::move(defaults), {done.GetOwner(), [done] { FetchDataAsync(done); }});
}
