/*
 * Files staff room rows and answers questions about members, rewards and upgrades. Members,
 * rewards and upgrade steps are each kept as lists under a key, and ElementOf is the shared,
 * bounds-checked way into them. Upgrade totals are summed from the steps on each call, so a
 * member's abilities follow its current level.
 */
#include "statics/staff/staff_room_tables.h"

#include "features/staff/staff_room/staff_room_inst.h"

namespace Statics {
namespace {

// Null when there is no such list or position.
template <class Key, class Pointer>
Pointer ElementOf(const OrderedMap<Key, std::vector<Pointer>>& lists, Key key, int position) {
    const std::vector<Pointer>* list = lists.Find(key);
    // Position -1 is a real case: GetLastStageStaff asks for it when a stage has no staff, and
    // gets null.
    return list && position >= 0 && position < std::ssize(*list) ? (*list)[position] : nullptr;
}

}  // namespace

StaffRoomData::Inst StaffRoomData::GetStageStaff(int stageId, int position) {
    return ElementOf(StageInsts(), stageId, position);
}

StaffRoomData::Inst StaffRoomData::GetStageInAppStaff(int stageId) {
    const Inst* staff = StageInAppStaffInsts().Find(stageId);
    return staff ? *staff : nullptr;
}

int StaffRoomData::GetStageStaffCount(int stageId) {
    const auto* staff = StageInsts().Find(stageId);
    return staff ? static_cast<int>(staff->size()) : 0;
}

void StaffRoomData::ParseJson() {
    Data().Add(id, this);
    // One object is shared by all the lookups, so a change made through one is seen through the
    // others.
    const Inst staff = std::make_shared<StaffRoomInst>(*this);
    Insts().Add(id, staff);
    StageInsts()[staff->Stage()].push_back(staff);
    // Assignment lets a later purchasable member of the same stage replace the earlier one.
    if (staff->UnlockCostType() == ECurrencyType::InApp) StageInAppStaffInsts()[staff->Stage()] = staff;
}

const StaffRoomRewardData* StaffRoomRewardData::GetStaffReward(int stage, int position) {
    return ElementOf(StageData(), stage, position);
}

void StaffRoomRewardData::ParseJson() {
    Data().Add(id, this);
    StageData()[stage].push_back(this);
}

std::optional<StaffRoomUpgradeData::Cost> StaffRoomUpgradeData::GetUpgradeCost(EStaffGradeType grade, int level) {
    // The level serves directly as the position. With four steps, level 0 finds the first and
    // level 3 the last, while level 4 finds none and so has no price.
    const StaffRoomUpgrade* step = ElementOf(Data(), grade, level);
    if (!step) return std::nullopt;
    return Cost{{ECurrencyType(step->cost_type_1), ECurrencyType(step->cost_type_2)},
                {step->cost_value_1, step->cost_value_2}};
}

std::optional<StaffRoomUpgradeData::Cost> StaffRoomUpgradeData::GetUpgradeCost(const StaffRoomInst& staff) {
    return GetUpgradeCost(staff.Grade(), staff.Level());
}

StaffRoomUpgradeData::Abilities StaffRoomUpgradeData::GetLevelTotalData(EStaffGradeType grade, int level) {
    Abilities total;
    // Level 3 adds the steps at positions 0, 1 and 2, and level 0 adds nothing. A level beyond the
    // list stops at its end and gets the sum of all the steps.
    for (int position = 0; position < level; ++position) {
        const StaffRoomUpgrade* step = ElementOf(Data(), grade, position);
        if (!step) break;
        total.speed += step->speed;
        total.capacity += step->capacity;
        total.income += step->income;
    }
    return total;
}

StaffRoomUpgradeData::Abilities StaffRoomUpgradeData::GetLevelTotalData(const StaffRoomInst& staff) {
    return GetLevelTotalData(staff.Grade(), staff.Level());
}

float StaffRoomUpgradeData::GetLevelSpeedData(const StaffRoomInst& staff) {
    // The member supplies its base speed, and its grade and level choose the steps added to it.
    return staff.Speed() + GetLevelTotalData(staff).speed;
}

int StaffRoomUpgradeData::GetLevelCapacityData(const StaffRoomInst& staff) {
    return staff.Capacity() + GetLevelTotalData(staff).capacity;
}

int StaffRoomUpgradeData::GetLevelIncomeData(const StaffRoomInst& staff) {
    return staff.Income() + GetLevelTotalData(staff).income;
}

}  // namespace Statics
