/*
 * Turns each event into one JSON object and passes it through Write to ServerLogger. The ad,
 * purchase and custom-event overloads start from the common fields of CollectBasicInfo and add
 * their own, while the frame-rate overload builds a shorter set by itself. Ad impressions are
 * stacked, purchases and frame rates are logged singly, and for custom events the caller chooses.
 * SetAbStatus affects only records built after it, since each one reads the test as it is made.
 */
#include "services/analytics/records/vrn_analytic_helper.h"

#include "app/user/user.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "engine/render/screen.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/device_info_manager.h"
#include "services/analytics/device_installation_info.h"
#include "services/analytics/handlers/event_handler.h"
#include "services/analytics/records/server_logger.h"
#include "services/analytics/session_time_tracker.h"

using ServerLogger::ETableType;

namespace {

constexpr char DAY[] = "yyyy-MM-dd";
// The server knows the game under this name only.
constexpr char OS[] = "android";

// One per run. The text stays empty until SetAbStatus fills it, and an empty text is what makes a
// record say "off".
struct AbTest {
    std::string config;
};

// Stores each value under its own type, so numbers and booleans do not turn into text. A name that
// is already in the record is overwritten, which makes the order of the calls matter.
void Append(Json& record, const AnalyticsParams& fields) {
    for (const AnalyticsParam& field : fields)
        std::visit([&](const auto& value) { record[field.name] = value; }, field.value);
}

// Takes the record by value so that a caller can seed it, as the custom event does with its name.
// Seeded fields stay unless they share a name with one set here.
Json CollectBasicInfo(Json record = Json::object()) {
    const DeviceInfoData& device = DeviceInfoManager::Info();
    const DeviceInstallationInfoData& installation = DeviceInstallationInfo::Info();
    const std::string& abConfig = PerRun<AbTest>().config;
    // The lv_ and stage_ pairs carry the same two figures under different names, so a change to
    // one pair belongs in the other too. The bundle_id and api_v are also repeated in the envelope
    // that ServerLogger puts around the records.
    Append(record, {{"date", DateTime::UtcNow().ToString(DAY)},
                    {"install_date", installation.installationDate.ToString(DAY)},
                    {"country", device.countryCode},
                    {"cohort", DeviceInstallationInfo::GetDaysSinceInstallation()},
                    {"cohort_play", DeviceInstallationInfo::GetActiveDaysCount()},
                    {"user_id", User::FIREBASE_UID()},
                    {"os", OS},
                    {"session_count", SessionTimeTracker::GetSessionCount()},
                    {"version", AppInfo::VERSION},
                    {"playtime_user", Saturate(SessionTimeTracker::GetUserTotalPlayTimeSeconds())},
                    {"playtime_device", Saturate(SessionTimeTracker::GetTotalPlayTimeSeconds())},
                    {"lv_current", User::CurStage()},
                    {"lv_max", User::Stage()},
                    {"stage_current", User::CurStage()},
                    {"stage_max", User::Stage()},
                    {"ab_status", abConfig.empty() ? "off" : "on"},
                    {"ab_config", abConfig},
                    {"dynamic_tier", 0},
                    {"bundle_id", AppInfo::IDENTIFIER},
                    {"campaign", installation.userCampaign},
                    {"traffic_source", installation.userAcquisitionChannel},
                    {"device_id", device.deviceId},
                    {"api_v", ServerLogger::API_VERSION},
                    {"adjust_id", device.adjustId}});
    return record;
}

// Nothing is written for a build version that DeviceInfoManager rejects. With `immediately` the
// record skips the disk and is lost if its post fails; without it, it waits on the disk and
// returns there after a failed request.
void Write(ETableType table, const Json& record, bool immediately) {
    if (DeviceInfoManager::IsVaildBuildVersion())
        (immediately ? ServerLogger::Log : ServerLogger::StackedLog)(table, JsonText(record));
}

}  // namespace

// A key "shop" with the value "b" gives "shop_b", and a second call replaces the first. Even two
// empty arguments give "_", which already counts as "on".
void VrnAnalyticHelper::SetAbStatus(std::string_view abTestKey, std::string_view abTestValue) {
    PerRun<AbTest>().config = Format("{0}_{1}", abTestKey, abTestValue);
}

void VrnAnalyticHelper::Log(AdFormat ad_format, std::string_view placement, std::string_view ad_unit_id,
                            std::string_view network, std::string_view ad_placement, std::string_view waterfall,
                            double revenue) {
    Json record = CollectBasicInfo();
    Append(record, {{"ad_format", EnumName(ad_format)},
                    {"placement", placement},
                    {"ad_unit_id", ad_unit_id},
                    {"idfa", DeviceInfoManager::Info().googleAdId},
                    {"idfv", Platform::Current().device->Facts().uniqueId},
                    {"network", network},
                    {"ad_placement", ad_placement},
                    {"waterfall", waterfall}});
    // Narrowed to float first, so about seven significant digits of the revenue survive.
    record["revenue"] = JsonFloat(static_cast<float>(revenue));
    Write(ETableType::_iaa, record, false);
}

void VrnAnalyticHelper::Log(ItemCategory category, std::string_view productId, float price) {
    Json record = CollectBasicInfo();
    Append(record, {{"category", EnumName(category)}, {"pid", productId}});
    record["price"] = JsonFloat(price);
    record["count"] = User::PurchaseCount();
    Write(ETableType::_iap, record, true);
}

void VrnAnalyticHelper::Log(std::string_view eventName, const AnalyticsParams& params, bool immediately) {
    Json record = CollectBasicInfo({{"event_name", eventName}});
    AnalyticsParams fields{{"paying_user", User::PurchaseCount() > 0},    {"purchase_count", User::PurchaseCount()},
                           {"total_rv_views", User::RvImpressionCount()}, {"rv_ad_rev", User::LastRvRev()},
                           {"total_iap_rev", User::TotalIapRev()},        {"total_iaa_rev", User::TotalIaaRev()}};
    AppendFilled(fields, params);
    // Written over the common fields, so an event field that shares a name with one of them, such
    // as "version", replaces its value.
    Append(record, fields);
    Write(ETableType::_ga, record, immediately);
}

// Does not use CollectBasicInfo, so the record names the device model but no user id, device id or
// campaign.
void VrnAnalyticHelper::Log(int playtime, float minFps, float maxFps, float avgFps) {
    const DeviceFacts& facts = Platform::Current().device->Facts();
    Json record;
    Append(record, {{"date", DateTime::UtcNow().ToString(DAY)},
                    {"bundle_id", AppInfo::IDENTIFIER},
                    {"os", OS},
                    {"version", AppInfo::VERSION},
                    {"country", DeviceInfoManager::Info().countryCode},
                    {"min_fps", Saturate(minFps)},
                    {"avg_fps", Saturate(avgFps)},
                    {"max_fps", Saturate(maxFps)},
                    {"screen_width", Screen::Width()},
                    {"screen_height", Screen::Height()},
                    {"device_model", facts.model},
                    {"os_version", facts.operatingSystem},
                    {"playtime", playtime},
                    {"lv_current", User::CurStage()},
                    {"api_v", ServerLogger::API_VERSION}});
    Write(ETableType::_pf, record, true);
}
