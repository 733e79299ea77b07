#pragma once

#include <string>
#include <vector>

// The stored facts about the player that outlive a stage. Reach it through User.
struct UserData {
    static constexpr char FILE_NAME[] = "UserData";
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;

    // A new record when there is none, or when the file cannot be read; such a file is kept aside.
    static UserData LoadFromLocal();
    bool SaveToLocal();
    // The record as its file holds it, dated now.
    std::string Text();

    // Local time minus UTC in hours, as it was when the record was made.
    double TimeOffset() const { return _timeOffset; }
    static double CalculateTimeOffset();
    static double SanitizeTimeOffset(double hours);
    void InitCPBannerInfo();

    int score = 0;
    int last_ranking = 0;
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int cur_stage = 1;
    int level = 1;
    int purchaseCount = 0;
    float totalIapRev = 0;
    float totalIaaRev = 0;
    float totalAdRvRev = 0;
    float lastRvRev = 0;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt;
    std::vector<int> banner_daily_cnt;
    std::vector<int> banner_daily_time;
    std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    bool no_ads = false;
    int roundCoin = 0;
    bool isOnOpenAppAds = false;
    std::string timeOffsetStr;

private:
    // Whether the stored offset had to be corrected.
    bool SettleTimeOffset();

    double _timeOffset = 0;
};
