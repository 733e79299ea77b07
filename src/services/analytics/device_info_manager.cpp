/*
 * Holds one device record for the run, loaded from its file when it is first needed. Initialize
 * fills in what the platform knows, then settles the country from the record, as "Unknown" when
 * there is no host, or by a request that runs as a coroutine; on each of these paths the callback
 * is called once. The setters change single fields as the ids arrive and write the whole record
 * back.
 */
#include "services/analytics/device_info_manager.h"

#include "app/app.h"
#include "app/build_setting.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "platform/app_info.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/records/record_file.h"

namespace {

// Initialize treats this like an empty country, so a device that failed to get one asks again the
// next time.
constexpr char UNKNOWN[] = "Unknown";
constexpr float FETCH_TIMEOUT_SECONDS = 100;
constexpr size_t COUNTRY_CODE_LENGTH = 2;

// Loading and saving both walk this table, so a new text field needs one more row here. Changing a
// key leaves the value saved under the old one unread.
constexpr std::pair<const char*, std::string DeviceInfoData::*> FIELDS[] = {
    {"countryCode", &DeviceInfoData::countryCode},
    {"deviceId", &DeviceInfoData::deviceId},
    {"operatingSystem", &DeviceInfoData::operatingSystem},
    {"googleAdId", &DeviceInfoData::googleAdId},
    {"adjustId", &DeviceInfoData::adjustId},
    {"appsFlyerId", &DeviceInfoData::appsFlyerId}};

struct DeviceRecord : DeviceInfoData {
    RecordFile file{"device_info.json", "device info"};

    DeviceRecord() {
        const Json stored = file.Load();
        for (const auto& [key, field] : FIELDS) JsonRead(stored, key, this->*field);
    }

    void SaveInfo() {
        Json record;
        for (const auto& [key, field] : FIELDS) record[key] = this->*field;
        file.Save(record);
    }
};

// Writes the file on each call, even when the value is the same as before.
void Store(std::string DeviceInfoData::* field, std::string value) {
    DeviceRecord& record = PerRun<DeviceRecord>();
    record.*field = std::move(value);
    record.SaveInfo();
}

// Takes the host by value because the coroutine goes on after its caller has returned; a reference
// might no longer be valid after the wait.
Routine FetchCountryCodeFromApi(std::string host, Callback<> onFetched) {
    HttpRequest request = HttpRequest::Get(host + "/country");
    request.timeoutSeconds = FETCH_TIMEOUT_SECONDS;
    const HttpCall call(std::move(request));
    co_await WaitUntil([&] { return call.IsDone(); });

    const HttpResponse& response = call.Response();
    // Trimming lets an answer such as "KR" with a line break pass the length check. Only the
    // length is checked, which is enough to turn away an error page.
    const std::string code(Trimmed(response.body));
    if (response.Succeeded() && code.size() == COUNTRY_CODE_LENGTH) {
        Store(&DeviceInfoData::countryCode, code);
        Log::Info("Country code fetched and saved: " + code);
    } else {
        Log::Error("Error fetching country code: " +
                   (response.Succeeded() ? "the answer is no country code" : response.error));
        // Changed in memory only, without a save here. A later setter may write it to the file,
        // which does no harm, since Initialize asks again for an empty country and for "Unknown"
        // alike.
        PerRun<DeviceRecord>().countryCode = UNKNOWN;
    }
    // Called after a failure too, so that whoever waits for the country is not held up by a
    // missing one.
    onFetched();
}

}  // namespace

void DeviceInfoManager::Initialize(Callback<> onInitialized) {
    DeviceRecord& record = PerRun<DeviceRecord>();
    const DeviceFacts& facts = Platform::Current().device->Facts();
    // A stored id is kept even if the platform reports another one later, so the device stays the
    // same in analytics.
    if (record.deviceId.empty()) record.deviceId = facts.uniqueId;
    if (record.operatingSystem.empty()) record.operatingSystem = facts.operatingSystem;
    record.SaveInfo();

    const std::string& host = AnalyticsV2Settings::Current().geolocationHost;
    if (record.countryCode.empty() || record.countryCode == UNKNOWN) {
        // Leaves here because the coroutine now owns the callback and calls it when the request
        // ends; going on would call it too early.
        if (!host.empty()) return void(App::Coroutine(FetchCountryCodeFromApi(host, std::move(onInitialized))));
        record.countryCode = UNKNOWN;
    }
    onInitialized();
}

// A reference to the live record: values set later show through it.
const DeviceInfoData& DeviceInfoManager::Info() { return PerRun<DeviceRecord>(); }

void DeviceInfoManager::SetAppsFlyerId(std::string id) {
    if (!id.empty() && id != "null") Store(&DeviceInfoData::appsFlyerId, std::move(id));
}

void DeviceInfoManager::SetAdjustId(std::string id) {
    if (!id.empty() && id != "null") Store(&DeviceInfoData::adjustId, std::move(id));
}

// Takes an empty id as well, which clears the stored one.
void DeviceInfoManager::SetGoogleAdId(std::string id) { Store(&DeviceInfoData::googleAdId, std::move(id)); }

bool DeviceInfoManager::IsVaildBuildVersion() {
    constexpr std::string_view VERSION = AppInfo::VERSION;
    return BuildSetting::IS_DEV || (std::ranges::count(VERSION, '.') == 2 && VERSION.ends_with(".0"));
}
