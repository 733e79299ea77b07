/*
 * Files the parsed wheel and slot rows by group in the per-run Wheels, which keeps pointers to the
 * rows, and looks them up again through OfGroup. A reward row's order decides its place: from 0 up
 * it is a slot on the wheel, below 0 it is the group's replacement.
 */
#include "statics/events/roulette_tables.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/log/debug_logger.h"
#include "statics/store/lookup.h"

namespace Statics {
namespace {

struct Wheels {
    OrderedMap<int, std::vector<const RouletteData*>> wheels;
    OrderedMap<int, std::vector<const RouletteRewardData*>> slots;
    OrderedMap<int, const RouletteRewardData*> noAdsReplacements;
};

// Only logs an undefined value; the row stays in the tables.
template <NamedEnum E>
void Validate(std::string_view table, int id, std::string_view column, E value) {
    if (!IsDefined(value))
        DebugLogger::LogError(
            Format("[{0} - ParseJson] ID({1}) | {2}({3})값이 유효하지 않습니다.", table, id, column, ToInt(value)));
}

// An unknown group is logged and gives an empty value: an empty list from GetDatas, but a null
// pointer from GetReplaceDatas.
template <class Value>
Value OfGroup(const OrderedMap<int, Value>& groups, int group, std::string_view table, std::string_view operation) {
    if (const Value* value = groups.Find(group)) return *value;
    DebugLogger::LogError(
        Format("[{0} - {1}] {2}에 해당하는 {0}가 없습니다. 시트를 확인해주세요.", table, operation, group));
    return {};
}

}  // namespace

std::vector<const RouletteData*> RouletteData::GetDatas(int group) {
    return OfGroup(PerRun<Wheels>().wheels, group, "RouletteData", "GetDatas");
}

void RouletteData::ParseJson() {
    PerRun<Wheels>().wheels[group].push_back(this);
    Validate("RouletteData", id, "roulette_type", RouletteType());
    Validate("RouletteData", id, "cost_type", CostType());
}

std::vector<const RouletteRewardData*> RouletteRewardData::GetDatas(int group) {
    return OfGroup(PerRun<Wheels>().slots, group, "RouletteRewardData", "GetDatas");
}

const RouletteRewardData* RouletteRewardData::GetReplaceDatas(int group) {
    return OfGroup(PerRun<Wheels>().noAdsReplacements, group, "RouletteRewardData", "GetReplaceDatas");
}

void RouletteRewardData::ParseJson() {
    Wheels& all = PerRun<Wheels>();
    // Creates the group's list even for a replacement row, so a group with nothing else gives an
    // empty list without an error.
    auto& slots = all.slots[group_id];
    if (std::ranges::count(slots, order, &RouletteRewardData::order) > 0)
        throw std::invalid_argument(Format("wheel {0} already has slot {1}", group_id, order));
    // Of several rows with a negative order in one group, the first is kept and the others are
    // ignored.
    if (order >= 0)
        InsertByOrder<RouletteRewardData>(slots, this, &RouletteRewardData::order);
    else if (!all.noAdsReplacements.ContainsKey(group_id))
        all.noAdsReplacements.Add(group_id, this);
    Validate("RouletteRewardData", id, "reward_type", RewardType());
}

}  // namespace Statics
