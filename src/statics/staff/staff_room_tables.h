// The fixed staff of each stage's staff room, and how they level up.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/currency_type.h"
#include "statics/vocabulary/staff_types.h"

class StaffRoomInst;

namespace Statics {

struct StaffRoomData : Data {
    using Inst = std::shared_ptr<StaffRoomInst>;

    std::string name;
    // The table counts these two from 1; the lookups count stages and positions from 0.
    int stage = 0, index = 0;
    int grade_type = 0, first_level = 0, max_level = 0, capacity = 0, income = 0;
    float speed = 0;
    int unlock_cost_type = 0, unlock_cost_value = 0;
    COLUMNS(name, stage, index, grade_type, first_level, max_level, capacity, income, speed, unlock_cost_type,
            unlock_cost_value);

    LOOKUP(Data, OrderedMap<int, const StaffRoomData*>);
    // Each row's live state: by id, by stage in table order, and the one of each stage that a purchase unlocks.
    LOOKUP(Insts, OrderedMap<int, Inst>);
    LOOKUP(StageInsts, OrderedMap<int, std::vector<Inst>>);
    LOOKUP(StageInAppStaffInsts, OrderedMap<int, Inst>);

    // These give null when there is no such member.
    static Inst GetStageStaff(int stageId, int position);
    static Inst GetStageInAppStaff(int stageId);
    // The stage's manager.
    static Inst GetLastStageStaff(int stageId) { return GetStageStaff(stageId, GetStageStaffCount(stageId) - 1); }
    static int GetStageStaffCount(int stageId);

    void ParseJson() override;
};

struct StaffRoomRewardData : Data {
    int stage = 0, order = 0, need_count = 0, reward_type = 0, reward_value = 0;
    COLUMNS(stage, order, need_count, reward_type, reward_value);

    LOOKUP(Data, OrderedMap<int, const StaffRoomRewardData*>);
    // By the stage column as it stands.
    LOOKUP(StageData, OrderedMap<int, std::vector<const StaffRoomRewardData*>>);
    static const std::vector<const StaffRoomRewardData*>* GetStaffRewards(int stage) { return StageData().Find(stage); }
    static const StaffRoomRewardData* GetStaffReward(int stage, int position);

    void ParseJson() override;
};

// The step from one level to the next: its two prices, and what it adds.
struct StaffRoomUpgradeData : Data {
    using StaffRoomUpgrade = StaffRoomUpgradeData;

    struct Cost {
        std::array<ECurrencyType, 2> type;
        std::array<int, 2> value;
    };
    struct Abilities {
        float speed = 0;
        int capacity = 0, income = 0;
    };

    int grade_type = 0, level = 0;
    int cost_type_1 = 0, cost_value_1 = 0, cost_type_2 = 0, cost_value_2 = 0;
    float speed = 0;
    int capacity = 0, income = 0;
    COLUMNS(grade_type, level, cost_type_1, cost_value_1, cost_type_2, cost_value_2, speed, capacity, income);

    // A step's position in its grade's list is the level that it leaves.
    LOOKUP(Data, OrderedMap<EStaffGradeType, std::vector<const StaffRoomUpgrade*>>);

    // Nothing at the top level.
    static std::optional<Cost> GetUpgradeCost(EStaffGradeType grade, int level);
    static std::optional<Cost> GetUpgradeCost(const StaffRoomInst& staff);
    // What the steps below the level add up to.
    static Abilities GetLevelTotalData(EStaffGradeType grade, int level);
    static Abilities GetLevelTotalData(const StaffRoomInst& staff);
    // The member's own value plus that sum.
    static float GetLevelSpeedData(EStaffGradeType grade, int level, float base) {
        return base + GetLevelTotalData(grade, level).speed;
    }
    static int GetLevelCapacityData(EStaffGradeType grade, int level, int base) {
        return base + GetLevelTotalData(grade, level).capacity;
    }
    static int GetLevelIncomeData(EStaffGradeType grade, int level, int base) {
        return base + GetLevelTotalData(grade, level).income;
    }
    static float GetLevelSpeedData(const StaffRoomInst& staff);
    static int GetLevelCapacityData(const StaffRoomInst& staff);
    static int GetLevelIncomeData(const StaffRoomInst& staff);

    void ParseJson() override { Data()[EStaffGradeType(grade_type)].push_back(this); }
};

}  // namespace Statics
