/*
 * Starts the attribution service and records what it answers about the install. InitAppsflyer
 * builds the settings, registers the callbacks, sets the customer id, asks for the advertising id
 * and only then starts the service. Conversion data arrives later through a guarded parse, goes
 * into the installation record and raises the change event. An analytics instance id must be given
 * before InitAppsflyer, which reads it once.
 */
#include "app/attribution/appsflyer_version_helper.h"

#include "app/build_setting.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/json.h"
#include "platform/attribution.h"
#include "platform/platform.h"
#include "services/analytics/device_info_manager.h"
#include "services/analytics/device_installation_info.h"

namespace {

constexpr char UNATTRIBUTED[] = "Unattributed";

Attribution& Service() { return *Platform::Current().attribution; }

void Say(std::string_view function, std::string_view text) {
    Log::Info(Format("[Varnholt.App.AppsflyerVersionHelper.{0}] {1}", function, text));
}

// The label is moved into the callback because some labels are joined at run time and would
// otherwise be gone when the answer comes.
Callback<std::string> ToDebugLog(Owner owner, std::string label) {
    return {owner, [label = std::move(label)](const std::string& text) { Service().DebugLog(label, text); }};
}

// Keeps only the pointer, so `answer` must be a literal or live as long as the callback.
Callback<std::string> ToLog(Owner owner, const char* answer) {
    return {owner, [answer](const std::string& text) {
                Log::Info(Format("[AppsflyerVersionHelper] {0}: {1}", answer, text));
            }};
}

// The lookup of `otherKey` becomes the fallback for `key`, so `key` wins: af_network "a" with
// media_source "b" gives "a".
std::string FirstOf(const Json& map, std::string_view key, std::string_view otherKey, std::string fallback) {
    return JsonGet(map, key, JsonGet(map, otherKey, std::move(fallback)));
}

}  // namespace

AppsflyerVersionHelper& AppsflyerVersionHelper::Instance() { return PerRun<AppsflyerVersionHelper>(); }

void AppsflyerVersionHelper::InitAppsflyer() {
    Say("InitAppsflyer", "BEGIN");
    Attribution::Settings settings{.devKey = BuildSetting::APPSFLYER_DEV_KEY(),
                                   .appId = BuildSetting::APPSFLYER_APP_ID(),
                                   .isDebug = BuildSetting::IS_DEV,
                                   .collectsConsentData = true};
    // Stopping here registers no callbacks and leaves `_isInitialized` false, so SetCustomerUserId
    // goes on skipping.
    if (settings.devKey.empty() || settings.appId.empty()) return Say("InitAppsflyer", "STOP | Key is null or empty");

    const std::string& instanceId = _analyticsInstanceIdBeforeStart;
    if (!instanceId.empty()) settings.additionalData["app_instance_id"] = instanceId;
    const std::string replaced = ": This method was replaced by UDL. This is a fake call.";
    Service().Init(std::move(settings),
                   {.onConversionDataSuccess = {this, &AppsflyerVersionHelper::OnConversionDataSuccess},
                    .onConversionDataFail = ToDebugLog(this, "onConversionDataFail"),
                    .onAppOpenAttribution = ToDebugLog(this, "onAppOpenAttribution" + replaced),
                    .onAppOpenAttributionFailure = ToDebugLog(this, "onAppOpenAttributionFailure" + replaced),
                    .requestResponseReceived = {this, &AppsflyerVersionHelper::RequestResponseReceived},
                    .inAppResponseReceived = ToLog(this, "inAppResponseReceived"),
                    .onDeepLinking = ToLog(this, "onDeepLinking")});
    // Calls the service directly, since this class's own SetCustomerUserId would skip while
    // `_isInitialized` is still false.
    if (!instanceId.empty()) {
        Service().SetCustomerUserId(instanceId);
        Say("InitAppsflyer", "app_instance_id set before start: " + instanceId);
    }

    GetGAID({this, DeviceInfoManager::SetGoogleAdId});
    Service().Start();
    _isInitialized = true;
    Say("InitAppsflyer", "END");
}

void AppsflyerVersionHelper::SetCustomerUserId(std::string_view cuid) const {
    if (!_isInitialized || cuid.empty())
        return Say("SetCustomerUserId",
                   Format("SKIP | initialized: {0}, cuid empty: {1}", _isInitialized, cuid.empty()));
    Service().SetCustomerUserId(cuid);
    Say("SetCustomerUserId", Format("cuid: {0}", cuid));
}

void AppsflyerVersionHelper::GetGAID(Callback<std::string> callback) {
    // The callback is captured by value because the answer may come after GetGAID has returned. It
    // is called on failure too, with empty text.
    const auto onRead = [callback](const Attribution::AdvertisingId& answer) {
        if (!answer.error.empty()) {
            Log::Warning("Failed to get GAID: " + answer.error);
            return callback({});
        }
        // A limited id is blanked before it is logged or passed on.
        const std::string id = answer.isLimitAdTrackingEnabled ? "" : answer.id;
        Log::Info(Format("GAID: {0} (limited: {1})", id, answer.isLimitAdTrackingEnabled));
        callback(id);
    };
    Service().ReadAdvertisingId({this, onRead});
}

void AppsflyerVersionHelper::OnConversionDataSuccess(std::string data) {
    Service().DebugLog("onConversionDataSuccess", data);
    Say("onConversionDataSuccess", "BEGIN");
    // ApplyAttribution throws on text that is not JSON. The guard stops the exception here, so it
    // does not travel into the service that made the call.
    Guarded("[Varnholt.App.AppsflyerVersionHelper.onConversionDataSuccess]", [&] { ApplyAttribution(data); });
    Say("onConversionDataSuccess", "END");
}

void AppsflyerVersionHelper::ApplyAttribution(std::string_view data) {
    // The flag is set only after a successful parse, so unreadable data does not use up the run's
    // one attribution.
    if (_isChangedAttribution) return;
    const std::optional<Json> map = ParseJson(data);
    if (!map) throw std::runtime_error("the conversion data is not JSON");

    const std::string channel = FirstOf(*map, "af_network", "media_source", UNATTRIBUTED);
    const std::string campaign = FirstOf(*map, "af_campaign", "campaign", "");
    // The channel is stored only together with a campaign: network "x" with no campaign is
    // recorded as Unattributed, while the log line below still shows "x".
    DeviceInstallationInfo::SetUserAcquisitionChannel(campaign.empty() ? UNATTRIBUTED : channel, campaign);
    // Set before the event is raised, so a handler that asks IsChangedAttribution gets true.
    _isChangedAttribution = true;
    Say("_ApplyAttribution", Format("network={0}, campaign={1}", channel, campaign));
    _onChangedAttribution.Raise();
}

void AppsflyerVersionHelper::RequestResponseReceived(std::string response) {
    ToLog(this, "requestResponseReceived")(std::move(response));
    DeviceInfoManager::SetAppsFlyerId(Service().AttributionId());
}
