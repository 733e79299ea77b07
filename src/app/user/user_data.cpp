/*
 * Turns the player's record into JSON text and back, and repairs what it loads. One field list
 * serves both directions. Loading starts from the defaults, reads the file over them, evens out
 * the banner lists and settles the time offset, then writes the record back at once if it was
 * incomplete or its offset had to be corrected.
 */
#include "app/user/user_data.h"

#include <algorithm>
#include <cmath>

#include "app/user/file_save_util.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "framework/extensions/collection_extensions.h"

namespace {

constexpr double MAX_OFFSET_HOURS = 15;

// The keys are the names in the saved file, so renaming one loses touch with stored values, and a
// field left out here is not saved. `_timeOffset` is absent because it is derived from
// `timeOffsetStr`.
void ForEachField(UserData& data, auto visit) {
    visit("score", data.score);
    visit("last_ranking", data.last_ranking);
    visit("fb_id", data.fb_id);
    visit("color", data.color);
    visit("skin", data.skin);
    visit("item", data.item);
    visit("coin", data.coin);
    visit("key", data.key);
    visit("stage", data.stage);
    visit("cur_stage", data.cur_stage);
    visit("level", data.level);
    visit("purchaseCount", data.purchaseCount);
    visit("totalIapRev", data.totalIapRev);
    visit("totalIaaRev", data.totalIaaRev);
    visit("totalAdRvRev", data.totalAdRvRev);
    visit("lastRvRev", data.lastRvRev);
    visit("adimpressionCount", data.adimpressionCount);
    visit("rvimpressionCount", data.rvimpressionCount);
    visit("isimpressionCount", data.isimpressionCount);
    visit("nick_name", data.nick_name);
    visit("country", data.country);
    visit("createTime", data.createTime);
    visit("updateTime", data.updateTime);
    visit("banner_total_cnt", data.banner_total_cnt);
    visit("banner_daily_cnt", data.banner_daily_cnt);
    visit("banner_daily_time", data.banner_daily_time);
    visit("skin_piece_cnt", data.skin_piece_cnt);
    visit("skin_unlock", data.skin_unlock);
    visit("skin_find", data.skin_find);
    visit("is_country_unlocked", data.is_country_unlocked);
    visit("is_reward_shown", data.is_reward_shown);
    visit("no_ads", data.no_ads);
    visit("roundCoin", data.roundCoin);
    visit("isOnOpenAppAds", data.isOnOpenAppAds);
    visit("timeOffsetStr", data.timeOffsetStr);
}

std::string NowText() { return DateTime::Now().ToString("M/d/yyyy h:mm:ss tt"); }

}  // namespace

UserData UserData::LoadFromLocal() {
    UserData data;
    const std::optional<Json> stored = ParseJson(FileSaveUtil::Load(FILE_NAME));
    if (stored && stored->is_object()) {
        ForEachField(data, [&](const char* key, auto& field) { JsonRead(*stored, key, field); });
    } else {
        // It may hold a purchase that a person can still recover.
        Files::KeepAside(FileSaveUtil::GetFullPath(FILE_NAME, true));
        data.createTime = NowText();
    }

    const bool isIncomplete = data.banner_total_cnt.empty();
    if (isIncomplete) data.InitCPBannerInfo();
    // User checks an id against the total list alone and then indexes all three, so their lengths
    // must agree. A daily list of 8 beside 11 totals gains three zeros.
    data.banner_daily_cnt.resize(data.banner_total_cnt.size());
    data.banner_daily_time.resize(data.banner_total_cnt.size());
    // SettleTimeOffset stands on the left so that it always runs; after `isIncomplete ||` it would
    // be skipped for a new record, which would then be saved without an offset.
    if (data.SettleTimeOffset() || isIncomplete) data.SaveToLocal();
    return data;
}

bool UserData::SaveToLocal() { return FileSaveUtil::Save(FILE_NAME, Text()); }

std::string UserData::Text() {
    updateTime = NowText();
    Json record;
    ForEachField(*this, [&]<class T>(const char* key, const T& field) {
        // The parameter is `const T&`, so T is plain float for a float field and the test matches.
        if constexpr (std::same_as<T, float>) {
            record[key] = JsonFloat(field);
        } else {
            record[key] = field;
        }
    });
    return JsonText(record);
}

// A stored "40" becomes 15 and returns true, which makes the loader save. A stored NaN becomes 0
// and also counts as corrected, since NaN differs from every number.
bool UserData::SettleTimeOffset() {
    const double hours = IsNullOrEmpty(timeOffsetStr) ? CalculateTimeOffset() : DoubleValue(timeOffsetStr);
    _timeOffset = SanitizeTimeOffset(hours);
    timeOffsetStr = ToText(_timeOffset);
    return _timeOffset != hours;
}

double UserData::CalculateTimeOffset() {
    const DateTime utc = DateTime::UtcNow();
    // Both sides use the same instant, and hundredths keep quarter hours exact: 5 hours 45 minutes
    // is 5.75.
    return std::round((utc.ToLocalTime() - utc).TotalHours() * 100) / 100;
}

// The finite test is needed because clamp lets NaN through. Infinity becomes 0 too, not the limit.
double UserData::SanitizeTimeOffset(double hours) {
    return std::isfinite(hours) ? std::clamp(hours, -MAX_OFFSET_HOURS, MAX_OFFSET_HOURS) : 0;
}

void UserData::InitCPBannerInfo() {
    banner_total_cnt = banner_daily_cnt = banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
}
