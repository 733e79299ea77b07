#pragma once

#include <algorithm>
#include <string>

#include "statics/staff/staff_room_tables.h"

// One member of a stage's staff room: their row, whether they are hired, and their level.
class StaffRoomInst {
public:
    explicit StaffRoomInst(const Statics::StaffRoomData& data)
        : _data(data), _level(data.first_level), _maxLevel(data.max_level) {}

    int ID() const { return _data.id; }
    const std::string& Name() const { return _data.name; }
    // Both count from 0.
    int Stage() const { return _data.stage - 1; }
    int Index() const { return _data.index - 1; }
    EStaffGradeType Grade() const { return EStaffGradeType(_data.grade_type); }
    // Without what levels add; StaffRoomUpgradeData has the sums.
    float Speed() const { return _data.speed; }
    int Capacity() const { return _data.capacity; }
    int Income() const { return _data.income; }

    ECurrencyType UnlockCostType() const { return ECurrencyType(_data.unlock_cost_type); }
    int UnlockCostValue() const { return _data.unlock_cost_value; }
    bool IsUnlock() const { return _isUnlock; }
    void SetUnlock(bool isUnlock) { _isUnlock = isUnlock; }

    int Level() const { return _level; }
    int FirstLevel() const { return _data.first_level; }
    int MaxLevel() const { return _maxLevel; }
    // These three ignore negative numbers.
    void SetLevel(int level) {
        if (level >= 0) _level = std::min(std::max(level, FirstLevel()), _maxLevel);
    }
    void SetMaxLevel(int maxLevel) {
        if (maxLevel >= 0) _maxLevel = std::max(maxLevel, _level);
    }
    void LevelUp(int levels) {
        if (levels >= 0 && levels <= _maxLevel - _level) _level += levels;
    }

private:
    const Statics::StaffRoomData& _data;
    int _level, _maxLevel;
    bool _isUnlock = false;
};
