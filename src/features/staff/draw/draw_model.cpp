#include "features/staff/draw/draw_model.h"

#include <cmath>
#include <stdexcept>

#include "app/build_setting.h"
#include "engine/io/preferences.h"
#include "statics/staff/staff_collection_tables.h"

namespace {

constexpr float PROBABILITY_TOLERANCE = 0.01f;

const Statics::StaffDrawData* RowOf(EDrawType type) {
    const auto* row = Statics::StaffDrawData::Data().Find(type);
    return row ? *row : nullptr;
}

bool IsPaid(EDrawType type) { return type == EDrawType::One || type == EDrawType::Multi; }

}  // namespace

DrawModel::DrawModel() {
    for (const EDrawPackType pack :
         {EDrawPackType::New, EDrawPackType::Junior, EDrawPackType::Senior, EDrawPackType::Director}) {
        std::vector<GradeProbability>& grades = _packProbabilities[pack];
        for (const EStaffGradeType grade :
             {EStaffGradeType::Normal, EStaffGradeType::Magic, EStaffGradeType::Epic, EStaffGradeType::Legend})
            grades.push_back({grade, Statics::StaffDrawProbabilityData::GetProbability(pack, grade)});
    }
}

void DrawModel::TakeRewardRow() {
    const auto* row = Statics::StaffRewardDrawData::Data().Find(_currentRewardId);
    if (!row) return;
    _rewardDrawCount = (*row)->rewardCount;
    _rewardDrawGrade = EStaffGradeType((*row)->grade_type);
}

void DrawModel::Load() {
    _totalDrawCount = Preferences::GetInt(TOTAL_DRAW_COUNT_KEY);
    _currentDrawCount = Preferences::GetInt(CURRENT_DRAW_KEY);
    _currentRewardId = Preferences::GetInt(CURRENT_REWARD_ID_KEY);
    if (_currentRewardId == 0) _currentRewardId = 1;
    TakeRewardRow();
}

void DrawModel::Save() const {
    Preferences::SetInt(CURRENT_DRAW_KEY, _currentDrawCount);
    Preferences::SetInt(CURRENT_REWARD_ID_KEY, _currentRewardId);
}

void DrawModel::NextReward() {
    _currentDrawCount = 0;
    const int rows = static_cast<int>(Statics::StaffRewardDrawData::Data().Count());
    _currentRewardId = (_currentRewardId + 1) % (rows + 1);
    if (_currentRewardId == 0) _currentRewardId = 1;
    TakeRewardRow();
    Save();
}

void DrawModel::Hire(int count) {
    if (count <= 0) return;
    _currentDrawCount += count;
    Save();
}

const std::vector<GradeProbability>* DrawModel::GetProbability(EDrawPackType pack) const {
    return _packProbabilities.Find(pack);
}

int DrawModel::GetDrawCount(EDrawType type) {
    if (const auto* row = RowOf(type)) return row->draw_value;
    return type == EDrawType::Multi ? MULTI_DRAW_COUNT : ONE_DRAW_COUNT;
}

int DrawModel::GetDrawCost(EDrawType type) {
    if (const auto* row = RowOf(type)) return row->cost_value;
    constexpr int ONE_COST = 3, MULTI_COST = 15;
    return type == EDrawType::One ? ONE_COST : type == EDrawType::Multi ? MULTI_COST : 0;
}

int DrawModel::GetDrawLimit(EDrawType type) {
    if (const auto* row = RowOf(type)) return row->draw_limit;
    return IsPaid(type) ? 0 : AD_DRAW_LIMIT;
}

int DrawModel::GetDrawCoolTime(EDrawType type) {
    if (const auto* row = RowOf(type)) {
        if (type == EDrawType::AD && GetDrawLimit(EDrawType::AD) == 0) return 0;
        return BuildSetting::IS_DEV ? TEST_AD_DRAW_TOTAL_COOL_MINUTE : row->cool_time;
    }
    return IsPaid(type) || GetDrawLimit(type) == 0 ? 0 : AD_DRAW_TOTAL_COOL_MINUTE;
}

int DrawModel::GetDrawSubCoolTime(EDrawType type) {
    if (const auto* row = RowOf(type)) {
        if (type == EDrawType::AD && GetDrawLimit(EDrawType::AD) == 0) return 0;
        return BuildSetting::IS_DEV ? TEST_AD_DRAW_SUB_COOL_MINUTE : row->sub_cool_time;
    }
    return IsPaid(type) || GetDrawLimit(type) == 0 ? 0 : AD_DRAW_SUB_COOL_MINUTE;
}

void DrawModel::ValidateProbabilities(const std::vector<GradeProbability>& list) {
    float sum = 0;
    for (const GradeProbability& entry : list) sum += entry.Probability;
    if (std::fabs(sum - 1) > PROBABILITY_TOLERANCE) throw std::logic_error("Total probability must sum to 1.");
}
