/*
 * Hands each district of a stage the star level that unlocks it, and opens, queries and locks
 * districts by index. Enabling walks the star table through the levels of the current prestige and
 * deals them out in order, with separate counters for the normal and the special list.
 */
#include "world/upgrades/district_controller.h"

#include "features/progression/star_level_helper.h"
#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "world/upgrades/district_area.h"

namespace {

bool GrantsAny(const Statics::StarLevelInfo& row, EStarLevelRewardType first, EStarLevelRewardType last) {
    // Both ends are included, so this relies on the reward types between them being declared next
    // to each other.
    return std::ranges::any_of(row.rewardTypes,
                               [&](EStarLevelRewardType reward) { return reward >= first && reward <= last; });
}

}  // namespace

void DistrictController::OnEnable() { Init(Game().StageId()); }

void DistrictController::Init(int stageId) {
    using enum EStarLevelRewardType;
    // Levels are dealt out once per stage; enabling again with the same id changes nothing.
    if (std::exchange(_stageId, stageId) == stageId) return;

    const int prestige = Game().CurInstanceData().stagePrestigeStarLevel;
    const int levels = StarLevelHelper::GetMaxStarLevelInGroup(stageId);
    int normalIndex = 0, specialIndex = 0;
    // With 10 levels to a group and a prestige of 1, this runs through levels 10 to 19.
    for (int level = prestige * levels; level < (prestige + 1) * levels; ++level) {
        const auto* row = Statics::StarLevelData::Data().Find(StarLevelHelper::GetStarLevelId(stageId, level));
        if (!row) continue;
        if (GrantsAny(*row, Region0UnLock, Region8UnLock)) {
            // The index advances even when no district stands at it, so later rows keep their
            // places.
            if (const auto district = Find(false, normalIndex++)) district->Set(row->level, false);
        } else if (GrantsAny(*row, Zone1Unlock, Zone2Unlock)) {
            if (const auto district = Find(true, specialIndex++))
                district->Set(row->level, stageId == 0 && prestige == 0);
        }
    }
}

std::vector<Ref<DistrictArea>> DistrictController::TotalDistrictAreas() const {
    std::vector<Ref<DistrictArea>> all = districtAreas;
    all.insert(all.end(), specialDistrictAreas.begin(), specialDistrictAreas.end());
    return all;
}

Ref<DistrictArea> DistrictController::Find(bool isSpecial, int index) const {
    const auto& districts = isSpecial ? specialDistrictAreas : districtAreas;
    // An index out of range gives null, which the callers test instead of checking the range
    // themselves.
    return index >= 0 && index < std::ssize(districts) ? districts[index] : nullptr;
}

Ref<Transform> DistrictController::Open(bool isSpecial, int index) {
    const Ref<DistrictArea> district = Find(isSpecial, index);
    if (!district) return {};
    district->Unlock();
    return district->thisTransform;
}

bool DistrictController::IsExpand(bool isSpecial, int index) const {
    const Ref<DistrictArea> district = Find(isSpecial, index);
    return district && district->State() == EDistrictAreaState::Expand;
}

void DistrictController::Close() {
    for (const Ref<DistrictArea>& district : TotalDistrictAreas()) district->Reset();
}
