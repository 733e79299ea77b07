#pragma once

#include <span>
#include <string>

#include "statics/staff/staff_collection_tables.h"

// One collectable staff member: their row, whether they are owned, their level and where they work. What follows from
// the level is read from the upgrade table when asked for, so the order in which the tables load does not matter.
class StaffInst {
public:
    static constexpr int NOWHERE = -1;

    explicit StaffInst(const Statics::StaffData& data) : _data(data) {}

    int ID() const { return _data.id; }
    const std::string& Name() const { return _data.name; }
    EStaffGradeType Grade() const { return EStaffGradeType(_data.grade_type); }
    int OpenStageId() const { return _data.open_stage_id; }

    bool IsUnlock() const { return _isUnlock; }
    void Lock() { _isUnlock = false; }
    void Unlock() { _isUnlock = true; }
    int EquipStageId() const { return _equipStageId; }
    int EquipSlotIndex() const { return _equipSlotIndex; }
    // Applies saved values.
    void Load(int level, int exp, bool isUnlock, int equipStageId, int equipSlotIndex);

    int Level() const { return _level; }
    int MaxLevel() const { return static_cast<int>(Steps().size()); }
    // Copies acquired so far, and how many the next level takes: -1 at the top.
    int Exp() const { return _exp; }
    int NeedExp() const { return _level < MaxLevel() ? Steps()[_level].needExp : -1; }

    // With what the levels add.
    float Speed() const;
    int Capacity() const;
    int Income() const;

private:
    std::span<const Statics::StaffUpgradeInfo> Steps() const;
    template <class Value>
    Value Gained(Value Statics::StaffUpgradeInfo::* amount) const;

    const Statics::StaffData& _data;
    int _level = 0, _exp = 0, _equipStageId = NOWHERE, _equipSlotIndex = NOWHERE;
    bool _isUnlock = true;
};
