/*
 * Files the staff rows with their live state, groups upgrade steps by grade, and searches the draw
 * chances.
 */
#include "statics/staff/staff_collection_tables.h"

#include "features/staff/staff_inst.h"

namespace Statics {

void StaffData::ParseJson() {
    Data().Add(id, this);
    Insts().Add(id, std::make_shared<StaffInst>(*this));
}

void StaffUpgradeData::ParseJson() {
    const auto grade = EStaffGradeType(grade_type);
    // Rows of a grade outside this range are dropped. The others are appended as they come, so the
    // table must list a grade's steps in level order.
    if (grade < EStaffGradeType::Normal || grade > EStaffGradeType::Legend) return;
    staffUpgradeData()[grade].push_back({level, needExp, ECurrencyType(cost_type), cost_value, increaseSpeedAmount,
                                         increaseCapacityAmount, increaseIncomeAmount});
}

float StaffDrawProbabilityData::GetProbability(EDrawPackType pack, EStaffGradeType grade) {
    // The first row that matches both wins; a pair without a row has a chance of 0.
    for (const auto& [id, row] : Data())
        if (row->pack_grade_type == ToInt(pack) && row->grade_type == ToInt(grade)) return row->probability;
    return 0;
}

}  // namespace Statics
