#include "services/analytics/device_installation_info.h"

#include "engine/engine.h"
#include "engine/io/json.h"
#include "platform/app_info.h"
#include "services/analytics/device_info_manager.h"
#include "services/analytics/records/record_file.h"

namespace {

constexpr size_t CAMPAIGN_PIECE = 36;

using Data = DeviceInstallationInfoData;
constexpr std::pair<const char*, std::string Data::*> TEXT_FIELDS[] = {
    {"userAcquisitionChannel", &Data::userAcquisitionChannel},
    {"userCampaign", &Data::userCampaign},
    {"firstInstallVersion", &Data::firstInstallVersion},
    {"installationsId", &Data::installationsId},
    {"analyticsInstanceId", &Data::analyticsInstanceId}};

struct Installation : Data {
    RecordFile file{"device_installation_info.json", "device installation info"};

    Installation() {
        const Json stored = file.Load();
        for (const auto& [key, field] : TEXT_FIELDS) JsonRead(stored, key, this->*field);
        for (std::string& day : JsonGet<std::vector<std::string>>(stored, "accessedDates"))
            accessedDates.insert(std::move(day));
        const std::optional<DateTime> installed = DateTime::Parse(JsonGet<std::string>(stored, "installationDate"));
        installationDate = installed ? installed->ToUniversalTime() : DateTime::UtcNow();
        const bool lacksVersion = firstInstallVersion.empty() || firstInstallVersion == "0.0.0";
        if (lacksVersion) firstInstallVersion = AppInfo::VERSION;
        if (!installed || lacksVersion) SaveInfo();
        if (userCampaign.empty()) SplitCampaignOffChannel();
        Log::Info("[Varnholt.DeviceInstallationInfo] FirstInstallVersion: " + firstInstallVersion);
    }

    // Older records hold both in the channel; the campaign begins with the first later word that has an underscore.
    void SplitCampaignOffChannel() {
        std::string& channel = userAcquisitionChannel;
        const size_t underscore = channel.find('_', std::min(channel.find(' '), channel.size()));
        if (underscore == channel.npos) return;
        const size_t blank = channel.rfind(' ', underscore);
        userCampaign = channel.substr(blank + 1);
        channel = std::string(Trimmed(std::string_view(channel).substr(0, blank)));
    }

    void SaveInfo() {
        Json record;
        for (const auto& [key, field] : TEXT_FIELDS) record[key] = this->*field;
        record["installationDate"] = installationDate.ToString("o");
        record["accessedDates"] = accessedDates;
        file.Save(record);
    }
};

void Store(std::string Data::* field, std::string value) {
    Installation& record = PerRun<Installation>();
    if (!value.empty() && std::exchange(record.*field, value) != value) record.SaveInfo();
}

std::string CampaignPiece(size_t index) {
    const std::string& campaign = PerRun<Installation>().userCampaign;
    return campaign.substr(std::min(index * CAMPAIGN_PIECE, campaign.size()), CAMPAIGN_PIECE);
}

}  // namespace

namespace DeviceInstallationInfo {

const Data& Info() { return PerRun<Installation>(); }

void RecordAccessDate() {
    Installation& record = PerRun<Installation>();
    if (record.accessedDates.insert(DateTime::UtcNow().ToString("yyyy-MM-dd")).second) record.SaveInfo();
}

int GetDaysSinceInstallation() { return (DateTime::UtcNow().Date() - Info().installationDate.Date()).Days(); }

int GetActiveDaysCount() { return static_cast<int>(Info().accessedDates.size()) - 1; }

void SetAnalyticsInstanceId(std::string id) { Store(&Data::analyticsInstanceId, std::move(id)); }

void SetInstallationsId(std::string id) { Store(&Data::installationsId, std::move(id)); }

void SetUserAcquisitionChannel(std::string channel, std::string campaign) {
    const std::string& known = Info().userAcquisitionChannel;
    if (known.empty() || known == "Unknown") Store(&Data::userAcquisitionChannel, std::move(channel));
    if (Info().userCampaign.empty()) Store(&Data::userCampaign, std::move(campaign));
}

std::string UserAcquisitionCampaign1() { return CampaignPiece(0); }

std::string UserAcquisitionCampaign2() { return CampaignPiece(1); }

void LogSummary() {
    const DeviceInfoData& device = DeviceInfoManager::Info();
    Log::Info(Format("Installation Date: {0}", Info().installationDate));
    Log::Info(Format("Days Since Installation: {0}", GetDaysSinceInstallation()));
    Log::Info(Format("Active Days: {0}", GetActiveDaysCount()));
    Log::Info(Format("Country Code: {0}", device.countryCode));
    Log::Info(Format("Device ID: {0}", device.deviceId));
    Log::Info(Format("Operating System: {0}", device.operatingSystem));
}

}  // namespace DeviceInstallationInfo
