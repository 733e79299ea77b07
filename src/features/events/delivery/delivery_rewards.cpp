/*
 * Holds the state of the delivery track that goes beyond the common sequence: whether the season
 * was bought, whether the intro was seen, and which rows of the static table make up the season.
 * The two flags are saved with the track as text.
 */
#include "features/events/delivery/delivery_rewards.h"

#include <algorithm>

#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/io/json.h"
#include "framework/log/debug_logger.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/store/data_base.h"

namespace {

const char* FlagText(bool flag) { return flag ? "true" : "false"; }

}  // namespace

// Begin is called here and not in the base constructor, where virtual calls would not reach the
// overrides of this class.
DeliveryRewards::DeliveryRewards() : SequentialRewardsBase(GROUP_KEY) { Begin(); }

void DeliveryRewards::Reset(DateTime endTime) {
    // The flags are cleared first, so that anything the base does in its Reset already finds them
    // cleared.
    IsPurchased = false;
    SeenCutscene = false;
    SequentialRewardsBase::Reset(endTime);
}

void DeliveryRewards::NextSeason() {
    if (Season() >= SeasonCount()) return;
    // A purchase counts for one season only. Marking the intro as seen is what lets the second
    // season open without it.
    IsPurchased = false;
    SeenCutscene = true;
    // Goes up before the table is loaded, since LoadRewardTable picks its rows by the season.
    ++_season;
    _currIdx = 0;
    LoadRewardTable();
    SaveData();
}

void DeliveryRewards::CheckedPurchased() {
    IsPurchased = true;
    SaveData();
}

void DeliveryRewards::CheckedCutscene() {
    SeenCutscene = true;
    SaveData();
}

void DeliveryRewards::CheckDone() {
    if (Season() < SeasonCount()) return NextSeason();
    _endTime = User::LocalNow();
    SaveData();
}

void DeliveryRewards::OnLoadData(const Json& node) {
    IsPurchased = JsonGet<bool>(node, Key("PURCHASED"));
    SeenCutscene = JsonGet<bool>(node, Key("CUTSCENE"));
}

void DeliveryRewards::OnSaveData(Json& node) const {
    node[Key("PURCHASED")] = FlagText(IsPurchased);
    node[Key("CUTSCENE")] = FlagText(SeenCutscene);
}

void DeliveryRewards::LoadRewardTable() {
    const auto rows = Statics::DataBase::GetValues<Statics::DeliveryRewardData>();
    Rewards.clear();
    if (rows.empty()) return DebugLogger::LogError("[DeliveryRewards - LoadRewardTable] DeliveryRewardData is empty.");

    std::vector<int> groups;
    for (const auto* row : rows)
        if (std::ranges::find(groups, row->group) == groups.end()) groups.push_back(row->group);
    // Seasons take the groups in turn, counted up from the group of the first row. With groups 3
    // and 4, season 1 uses 3 and season 2 uses 4; with group 3 alone both use 3. The group numbers
    // therefore have to follow each other without gaps.
    const int group = rows.front()->group + (Season() - 1) % static_cast<int>(groups.size());

    std::vector<const Statics::DeliveryRewardData*> season;
    std::ranges::copy_if(rows, std::back_inserter(season), [group](const auto* row) { return row->group == group; });
    if (season.empty())
        DebugLogger::LogError(Format("[DeliveryRewards - LoadRewardTable] No DeliveryRewardData of group {0}.", group));
    std::ranges::sort(season, {}, &Statics::DeliveryRewardData::order);
    // Holds pointers to the rows of the static table, not copies of them.
    Rewards.assign(season.begin(), season.end());
}
