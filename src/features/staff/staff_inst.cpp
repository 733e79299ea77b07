#include "features/staff/staff_inst.h"

#include <algorithm>

using Statics::StaffUpgradeInfo;

std::span<const StaffUpgradeInfo> StaffInst::Steps() const {
    const auto* steps = Statics::StaffUpgradeData::staffUpgradeData().Find(Grade());
    return steps ? std::span(*steps) : std::span<const StaffUpgradeInfo>();
}

template <class Value>
Value StaffInst::Gained(Value StaffUpgradeInfo::* amount) const {
    Value total = 0;
    for (const StaffUpgradeInfo& step : Steps().first(std::min(_level, MaxLevel()))) total += step.*amount;
    return total;
}

void StaffInst::Load(int level, int exp, bool isUnlock, int equipStageId, int equipSlotIndex) {
    _level = std::max(level, 0);
    _exp = std::max(exp, 0);
    _isUnlock = isUnlock;
    _equipStageId = std::max(equipStageId, NOWHERE);
    _equipSlotIndex = std::max(equipSlotIndex, NOWHERE);
}

float StaffInst::Speed() const { return _data.speed + Gained(&StaffUpgradeInfo::increaseSpeedAmount); }
int StaffInst::Capacity() const { return _data.capacity + Gained(&StaffUpgradeInfo::increaseCapacityAmount); }
int StaffInst::Income() const { return _data.income + Gained(&StaffUpgradeInfo::increaseIncomeAmount); }
