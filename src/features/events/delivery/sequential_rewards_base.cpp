/*
 * Keeps a reward track's season, place and end time, and writes them to the track's file after
 * each step, new season or reset. Both Reset and NextSeason set the season before they call
 * LoadRewardTable, so that a subclass can choose the table by it.
 */
#include "features/events/delivery/sequential_rewards_base.h"

#include <algorithm>
#include <cctype>

#include "engine/io/json.h"
#include "save/files/file_io_util.h"

namespace {

constexpr std::string_view KEY_PREFIX = "KEY_SEQUENTIALREWARDS_";
// The month comes first and the clock has twelve hours, as American English writes a date.
constexpr std::string_view END_TIME_STYLE = "MM/dd/yyyy hh:mm:ss tt";

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The unsigned char matters: std::toupper is undefined for negative char values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

}  // namespace

SequentialRewardsBase::SequentialRewardsBase(std::string_view groupKey)
    : _groupKey(Upper(groupKey)), _fileName(Upper("SequentialRewardsBase") + "_" + _groupKey) {}

// The file comes before the table, which may depend on the loaded season, and the last index needs
// the table's size.
void SequentialRewardsBase::Begin() {
    LoadData();
    LoadRewardTable();
    _lastIdx = RewardCount() - 1;
}

// With the group "abc", the name "SEASON" gives KEY_SEQUENTIALREWARDS_ABC_SEASON.
std::string SequentialRewardsBase::Key(std::string_view name) const {
    return std::string(KEY_PREFIX) + _groupKey + "_" + std::string(name);
}

void SequentialRewardsBase::Reset(DateTime endTime) {
    _endTime = endTime;
    _season = 1;
    _currIdx = 0;
    LoadRewardTable();
    SaveData();
}

void SequentialRewardsBase::NextStep() {
    // The place may go one past the last reward: with 5 rewards it stops at 5, where IsRewardable
    // turns false.
    if (_currIdx < RewardCount()) ++_currIdx;
    SaveData();
}

void SequentialRewardsBase::NextSeason() {
    // After the last season the same season starts over from its first reward.
    if (_season < SeasonCount()) ++_season;
    _currIdx = 0;
    LoadRewardTable();
    SaveData();
}

void SequentialRewardsBase::SaveData() const {
    Json node = Json::object();
    node[Key("SEASON")] = std::to_string(_season);
    node[Key("CURRENT")] = std::to_string(_currIdx);
    node[Key("ENDTIME")] = _endTime.ToString(END_TIME_STYLE);
    OnSaveData(node);
    FileIOUtil::Save(_fileName, JsonText(node), true, true, true);
}

void SequentialRewardsBase::LoadData() {
    std::string failure;
    const std::optional<Json> node = ParseJson(FileIOUtil::Load(_fileName, true, true, false, true, failure));
    // Without a readable file the fields keep their defaults, season 1 at place 0 with no end
    // time, and OnLoadData is not called.
    if (!node || !node->is_object()) return;
    _season = JsonGet<int>(*node, Key("SEASON"));
    _currIdx = JsonGet<int>(*node, Key("CURRENT"));
    const std::string endTime = JsonGet<std::string>(*node, Key("ENDTIME"));
    // A date that cannot be read is taken as none, which starts a fresh cycle rather than a cycle at a made-up time.
    _endTime = endTime.empty() ? DEFAULT_ENDTIME : DateTime::Parse(endTime).value_or(DEFAULT_ENDTIME);
    OnLoadData(*node);
}
