/*
 * Answers questions about the star tables and passes announced experience to whoever has
 * registered, through two events kept per run. Rows are found by an id made of stage and level,
 * and the counting loops stop at the first level without a row, so a stage's levels must run from
 * 0 without gaps.
 */
#include "features/progression/star_level_helper.h"

#include "engine/core/runtime.h"

namespace StarLevelHelper {
namespace {

struct Listeners {
    Event<EStarLevelFacilityType, Vec3, bool> byType;
    Event<int, Vec3> byValue;
};

const Statics::StarLevelInfo* Row(int stageId, int level) {
    return Statics::StarLevelData::Data().Find(GetStarLevelId(stageId, level));
}

}  // namespace

void AcquireExp(EStarLevelFacilityType type, Vec3 position, bool isBasic) {
    PerRun<Listeners>().byType.Raise(type, position, isBasic);
}

void AcquireExp(int value, Vec3 position) { PerRun<Listeners>().byValue.Raise(value, position); }

void Register(Callback<EStarLevelFacilityType, Vec3, bool> listener) {
    PerRun<Listeners>().byType.Add(std::move(listener));
}

void RegisterValue(Callback<int, Vec3> listener) { PerRun<Listeners>().byValue.Add(std::move(listener)); }

void UnRegister(Owner listener) {
    PerRun<Listeners>().byType.Remove(listener);
    PerRun<Listeners>().byValue.Remove(listener);
}

int GetExp(EStarLevelFacilityType type, bool isBasic) {
    const auto* row = Statics::StarExpData::Data().Find(type);
    return !row ? 0 : isBasic ? row->exp : row->expRv;
}

int GetNeedExp(int stageId, int level) {
    const auto* row = Row(stageId, level);
    return row ? row->exp : 0;
}

int GetMaxExp(int stageId) {
    int sum = 0;
    // The saturating sum stays at the limit where a plain one would overflow.
    for (int level = 0; Row(stageId, level); ++level) sum = SaturatingAdd(sum, GetNeedExp(stageId, level));
    return sum;
}

int GetMaxStarLevel(int stageId) {
    int count = 0;
    while (Row(stageId, count)) ++count;
    return count;
}

int GetTopStarLevel(int stageId) { return std::max(GetMaxStarLevel(stageId) - 1, 0); }

int GetMaxStarLevelInGroup(int stageId) {
    int count = 0;
    // Counts levels while each needs more than the one before: needs of 10, 30, 60, 20 give 3. A
    // level without a row needs 0, which ends the loop too.
    for (int previous = 0; GetNeedExp(stageId, count) > previous; ++count) previous = GetNeedExp(stageId, count);
    return count;
}

int GetNewStageLevel(int stageId) {
    const int* level = Statics::StarLevelData::NewStageRewardLevel().Find(stageId);
    // A stage without an entry of its own opens the next one at the end of its first rising run of
    // levels.
    return level ? *level : GetMaxStarLevelInGroup(stageId);
}

std::array<Statics::StarLevelInfo::CurrencyReward, 2> GetCurrencyReward(int stageId, int level) {
    if (const auto* row = Row(stageId, level)) return row->currencyRewards;
    return {};
}

}  // namespace StarLevelHelper
