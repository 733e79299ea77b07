// The staff that are drawn and collected: who they are, how they level up, and the draws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/currency_type.h"
#include "statics/vocabulary/staff_types.h"

class StaffInst;

namespace Statics {

// The id is also that of the staff member's look.
struct StaffData : Data {
    std::string name;
    int grade_type = 0, capacity = 0, income = 0;
    float speed = 0;
    // The stage from which draws can give them.
    int open_stage_id = 0;
    int stage_id = 0;
    COLUMNS(name, grade_type, capacity, income, speed, open_stage_id, stage_id);

    LOOKUP(Data, OrderedMap<int, const StaffData*>);
    // Each row's live state, by id.
    LOOKUP(Insts, OrderedMap<int, std::shared_ptr<StaffInst>>);

    void ParseJson() override;
};

// The step from one level to the next.
struct StaffUpgradeInfo {
    int level, needExp;
    ECurrencyType upgradeCostType;
    int upgradeCostValue;
    float increaseSpeedAmount;
    int increaseCapacityAmount, increaseIncomeAmount;
};

struct StaffUpgradeData : Data {
    int grade_type = 0, grade_id = 0, level = 0, needExp = 0, cost_type = 0, cost_value = 0;
    float increaseSpeedAmount = 0;
    int increaseCapacityAmount = 0, increaseIncomeAmount = 0;
    COLUMNS(grade_type, grade_id, level, needExp, cost_type, cost_value, increaseSpeedAmount, increaseCapacityAmount,
            increaseIncomeAmount);

    // A step's position in its grade's list is the level that it leaves.
    LOOKUP(staffUpgradeData, OrderedMap<EStaffGradeType, std::vector<StaffUpgradeInfo>>);

    void ParseJson() override;
};

// One kind of draw; the id is its EDrawType.
struct StaffDrawData : Data {
    int draw_type = 0, cost_type = 0, cost_value = 0;
    // Staff from one draw, and draws before the long cool-down.
    int draw_value = 0, draw_limit = 0;
    // Minutes after the last allowed draw, and between two draws.
    int cool_time = 0, sub_cool_time = 0;
    COLUMNS(draw_type, cost_type, cost_value, draw_value, draw_limit, cool_time, sub_cool_time);

    LOOKUP(Data, OrderedMap<EDrawType, const StaffDrawData*>);

    void ParseJson() override { Data().Add(EDrawType(id), this); }
};

struct StaffDrawProbabilityData : Data {
    int pack_grade_type = 0, grade_type = 0;
    float probability = 0;
    COLUMNS(pack_grade_type, grade_type, probability);

    LOOKUP(Data, OrderedMap<int, const StaffDrawProbabilityData*>);
    // As a fraction of 1.
    static float GetProbability(EDrawPackType pack, EStaffGradeType grade);

    void ParseJson() override { Data().Add(id, this); }
};

// After so many draws, this grade is guaranteed. The steps count from 1 and are taken in turn.
struct StaffRewardDrawData : Data {
    int rewardCount = 0, grade_type = 0;
    COLUMNS(rewardCount, grade_type);

    LOOKUP(Data, OrderedMap<int, const StaffRewardDrawData*>);

    void ParseJson() override { Data().Add(id, this); }
};

// What a place in a stage's formation costs. Slots count from 1.
struct StaffSlotData : Data {
    struct Price {
        ECurrencyType type;
        int value;
    };

    int cost_type = 0, cost_value = 0;
    COLUMNS(cost_type, cost_value);

    LOOKUP(Data, OrderedMap<int, Price>);

    void ParseJson() override { Data().Add(id, {ECurrencyType(cost_type), cost_value}); }
};

}  // namespace Statics
