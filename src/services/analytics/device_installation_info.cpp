/*
 * Remembers when and through which channel the game was installed, and on which days it was used.
 * The record is loaded from its file on first use, where gaps are filled and older channel texts
 * are split, and it is saved when something changes. The day counts that events carry are worked
 * out from it in UTC. RecordAccessDate has to run before GetActiveDaysCount gives a useful number.
 */
#include "services/analytics/device_installation_info.h"

#include "engine/engine.h"
#include "engine/io/json.h"
#include "platform/app_info.h"
#include "services/analytics/device_info_manager.h"
#include "services/analytics/records/record_file.h"
#include "services/analytics/session_time_tracker.h"

namespace {

// Length in bytes of the pieces in which a campaign's name is handed out.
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
        // A missing or unreadable date becomes the present moment. It is saved below, or the count
        // of days would start again with each run.
        const std::optional<DateTime> installed = DateTime::Parse(JsonGet<std::string>(stored, "installationDate"));
        installationDate = installed ? installed->ToUniversalTime() : DateTime::UtcNow();
        const bool lacksVersion = firstInstallVersion.empty() || firstInstallVersion == "0.0.0";
        if (lacksVersion) firstInstallVersion = AppInfo::VERSION;
        // Writes the file only if the date or the version had to be filled in.
        if (!installed || lacksVersion) SaveInfo();
        if (userCampaign.empty()) SplitCampaignOffChannel();
        Log::Info("[Varnholt.DeviceInstallationInfo] FirstInstallVersion: " + firstInstallVersion);
    }

    // Older records hold both in the channel; the campaign begins with the first later word that has an underscore.
    void SplitCampaignOffChannel() {
        // "Paid Social KR_test_01" becomes the channel "Paid Social" and the campaign
        // "KR_test_01". The search starts at the first blank, so an underscore in the first word
        // does not count: "ad_net" alone stays whole, because without a blank the search starts at
        // the end and finds nothing. The split is not saved here but goes to the file with the
        // next save.
        std::string& channel = userAcquisitionChannel;
        const size_t underscore = channel.find('_', std::min(channel.find(' '), channel.size()));
        if (underscore == channel.npos) return;
        // Finds a blank for certain, since the underscore was looked for after the first one.
        const size_t blank = channel.rfind(' ', underscore);
        userCampaign = channel.substr(blank + 1);
        channel = std::string(Trimmed(std::string_view(channel).substr(0, blank)));
    }

    void SaveInfo() {
        Json record;
        for (const auto& [key, field] : TEXT_FIELDS) record[key] = this->*field;
        // The round-trip format, which the constructor can parse again.
        record["installationDate"] = installationDate.ToString("o");
        record["accessedDates"] = accessedDates;
        file.Save(record);
    }
};

void Store(std::string Data::* field, std::string value) {
    Installation& record = PerRun<Installation>();
    // An empty value is ignored. exchange stores the new value and returns the old one, so the
    // file is written only if they differ.
    if (!value.empty() && std::exchange(record.*field, value) != value) record.SaveInfo();
}

// Piece 0 is bytes 0 to 35 and piece 1 is 36 to 71: a campaign of 50 bytes gives 36 and 14, one of
// 20 gives all of it and then an empty text. The min keeps the start inside the text, as substr
// throws beyond its end.
std::string CampaignPiece(size_t index) {
    const std::string& campaign = PerRun<Installation>().userCampaign;
    return campaign.substr(std::min(index * CAMPAIGN_PIECE, campaign.size()), CAMPAIGN_PIECE);
}

}  // namespace

namespace DeviceInstallationInfo {

const Data& Info() { return PerRun<Installation>(); }

// The set refuses a day it already holds, so starting the game again on the same UTC day does not
// write the file.
void RecordAccessDate() {
    Installation& record = PerRun<Installation>();
    if (record.accessedDates.insert(DateTime::UtcNow().ToString("yyyy-MM-dd")).second) record.SaveInfo();
}

// Compares calendar dates in UTC and not hours: installed at 23:50 and opened at 00:10, the game
// is one day old.
int GetDaysSinceInstallation() { return (DateTime::UtcNow().Date() - Info().installationDate.Date()).Days(); }

// The first day counts as 0, so three recorded days give 2. Before any day is recorded the result
// is -1.
int GetActiveDaysCount() { return static_cast<int>(Info().accessedDates.size()) - 1; }

void SetAnalyticsInstanceId(std::string id) { Store(&Data::analyticsInstanceId, std::move(id)); }

void SetInstallationsId(std::string id) { Store(&Data::installationsId, std::move(id)); }

// The first known channel stays; only an empty one or "Unknown" is replaced. The campaign is
// judged on its own, so it can still be filled in when the channel is already settled.
void SetUserAcquisitionChannel(std::string channel, std::string campaign) {
    const std::string& known = Info().userAcquisitionChannel;
    if (known.empty() || known == "Unknown") Store(&Data::userAcquisitionChannel, std::move(channel));
    if (Info().userCampaign.empty()) Store(&Data::userCampaign, std::move(campaign));
}

std::string UserAcquisitionCampaign1() { return CampaignPiece(0); }

std::string UserAcquisitionCampaign2() { return CampaignPiece(1); }

// Uses the same getters as the events and so shows what they would carry now. The country can
// still be blank if DeviceInfoManager::Initialize has not finished.
void LogSummary() {
    Log::Info(Format("기기 설치일 출력 : {0}", Info().installationDate));
    Log::Info("국가 코드 : " + DeviceInfoManager::Info().countryCode);
    Log::Info("유저 유입 채널 출력 : " + Info().userAcquisitionChannel);
    Log::Info(Format("가입 기준 경과일수 출력 : {0}", GetDaysSinceInstallation()));
    Log::Info(Format("접속한 날짜 수 출력 : {0}", GetActiveDaysCount()));
    Log::Info(Format("세션 카운트 출력 : {0}", SessionTimeTracker::GetSessionCount()));
    Log::Info(Format("누적 플레이 타임 출력 : {0}", SessionTimeTracker::GetTotalPlayTimeSeconds()));
    Log::Info(Format("오늘 플레이 타임 출력 : {0}", SessionTimeTracker::GetTodayPlayTimeSeconds()));
    Log::Info(Format("누적 유저 플레이 타임 출력 : {0}", SessionTimeTracker::GetUserTotalPlayTimeSeconds()));
}

}  // namespace DeviceInstallationInfo
