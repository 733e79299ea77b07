/*
 * Works out a staff member's figures from the base row and the upgrade steps of the grade, and
 * keeps level, experience and place. Equip and LevelUp save through StaffManager; Load only takes
 * values in.
 */
#include "features/staff/staff_inst.h"

#include <algorithm>

#include "features/boosts/offline_income.h"
#include "features/staff/staff_manager.h"

using Statics::StaffUpgradeInfo;

// A grade without steps gives an empty span, so its top level is 0 and LevelUp does nothing.
std::span<const StaffUpgradeInfo> StaffInst::Steps() const {
    const auto* steps = Statics::StaffUpgradeData::staffUpgradeData().Find(Grade());
    return steps ? std::span(*steps) : std::span<const StaffUpgradeInfo>();
}

template <class Value>
Value StaffInst::Gained(Value StaffUpgradeInfo::* amount, int levels) const {
    Value total = 0;
    // The clamp lets the Prev forms pass -1 at level 0 and get the plain base value.
    for (const StaffUpgradeInfo& step : Steps().first(std::clamp(levels, 0, MaxLevel()))) total += step.*amount;
    return total;
}

// Low values are raised to their floor, but the level is not cut to the top, since the upgrade
// table may not be loaded yet.
void StaffInst::Load(int level, int exp, bool isUnlock, int equipStageId, int equipSlotIndex) {
    _level = std::max(level, 0);
    _exp = std::max(exp, 0);
    _isUnlock = isUnlock;
    _equipStageId = std::max(equipStageId, NOWHERE);
    _equipSlotIndex = std::max(equipSlotIndex, NOWHERE);
}

void StaffInst::Equip(int stageId, int slotIndex) {
    _equipStageId = stageId;
    _equipSlotIndex = slotIndex;
    StaffManager::StaffSave();
}

void StaffInst::Unequip() { Equip(NOWHERE, NOWHERE); }

void StaffInst::LevelUp(int value) {
    if (value <= 0 || MaxLevel() - _level < 1) return;
    // From level 4 of 5, a value of 3 gives min(7, 5) = 5.
    _level = std::min(_level + value, MaxLevel());
    StaffManager::StaffSave();
}

float StaffInst::Speed() const { return _data.speed + Gained(&StaffUpgradeInfo::increaseSpeedAmount, _level); }
int StaffInst::Capacity() const { return _data.capacity + Gained(&StaffUpgradeInfo::increaseCapacityAmount, _level); }
int StaffInst::Income() const { return _data.income + Gained(&StaffUpgradeInfo::increaseIncomeAmount, _level); }
float StaffInst::PrevSpeed() const { return _data.speed + Gained(&StaffUpgradeInfo::increaseSpeedAmount, _level - 1); }
int StaffInst::PrevCapacity() const {
    return _data.capacity + Gained(&StaffUpgradeInfo::increaseCapacityAmount, _level - 1);
}
int StaffInst::PrevIncome() const { return _data.income + Gained(&StaffUpgradeInfo::increaseIncomeAmount, _level - 1); }

// A speed higher by 0.1 weighs as much as one more capacity.
float StaffInst::TotalAbility() const {
    return Speed() * 10 + static_cast<float>(Capacity() + OfflineIncome::OFFLINE_REWARD_MAX_UNIT * Income());
}
