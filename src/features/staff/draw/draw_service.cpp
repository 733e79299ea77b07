/*
 * Draws staff by chance or by a given grade and hands them to the inventory. The three public
 * draws differ only in the grade they force on a single draw, and share one loop. That loop first
 * stores the pack and the method in members, which the later steps read instead of taking them as
 * arguments. An acquisition goes through one method that checks the stage, counts, reports and
 * unlocks, so those effects stay together.
 */
#include "features/staff/draw/draw_service.h"

#include <algorithm>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/staff_inst.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "services/analytics/analytics_helper.h"
#include "statics/staff/staff_collection_tables.h"

namespace {

// Both ends included.
float RollUnit() {
    // Next() is cut to its top 24 bits, as many as a float holds exactly: 0 gives 0 and 16777215
    // gives exactly 1.
    constexpr uint64_t RESOLUTION = (uint64_t{1} << 24) - 1;
    return static_cast<float>(Random::Shared().Next() >> 40) / static_cast<float>(RESOLUTION);
}

// This decides the lifetime total only; whether a draw moves the guarantee is up to `isReward`.
bool CountsTowardsTotal(EDrawMethodType method) {
    return method != EDrawMethodType::JuniorPack && method != EDrawMethodType::LevelUp;
}

}  // namespace

DrawService::DrawService(DrawModel& model, InventoryManager& inventory) : _model(model), _inventory(inventory) {
    _staffInGrade.reserve(Statics::StaffData::Data().Count());
}

// The sorted list of the previous request is left alone here, so it stays readable until another
// request acquires someone.
bool DrawService::Begin(EDrawPackType packType, EDrawMethodType methodType) {
    if (Statics::StaffData::Data().Count() == 0) return false;
    _drawPackType = packType;
    _drawMethodType = methodType;
    _newDrawStaffId.clear();
    return true;
}

template <class GradeOf>
bool DrawService::Run(EDrawPackType packType, EDrawMethodType methodType, int drawCount, bool isReward,
                      const Callback<>& complete, GradeOf gradeOf) {
    if (!Begin(packType, methodType)) return false;
    for (int i = 0; i < drawCount; ++i) {
        // The count moves before the check, so the draw that reaches the limit is itself the
        // guaranteed one: at 9 of 10 this makes 10, and the guarantee beats a forced grade.
        if (isReward) _model.Hire(1);
        if (isReward && _model.IsReward()) {
            DrawRewardStaff(_model.RewardDrawGrade());
            // This comes after the draw because it replaces the grade that the draw has just read.
            _model.NextReward();
        } else if (const std::optional<EStaffGradeType> grade = gradeOf(i)) {
            DrawRewardStaff(*grade);
        } else {
            RollAndDraw();
        }
    }
    // Whoever was acquired is paid for and shown, even when the last single draw came up empty.
    if (_newDrawStaffId.empty()) return false;
    // Sorting comes first so that `complete` can already read this request's ids.
    SortingTheNewDrawStaff();
    complete();
    return true;
}

bool DrawService::Draw(EDrawPackType packType, EDrawMethodType methodType, int drawCount, bool isReward,
                       const Callback<>& complete) {
    return Run(packType, methodType, drawCount, isReward, complete,
               [](int) { return std::optional<EStaffGradeType>(); });
}

bool DrawService::ForceDraw(EDrawPackType packType, EDrawMethodType methodType, EStaffGradeType grade, int drawCount,
                            bool isReward, const Callback<>& complete) {
    return Run(packType, methodType, drawCount, isReward, complete, [grade](int) { return std::optional(grade); });
}

bool DrawService::ForceMultiDraw(EDrawPackType packType, EDrawMethodType methodType,
                                 const std::vector<EStaffGradeType>& grades, bool isReward,
                                 const Callback<>& complete) {
    // The draw count is the list's size, so `i` stays inside it, and an empty list draws nobody
    // and returns false. A reference is enough because `gradeOf` is not used after Run returns.
    return Run(packType, methodType, static_cast<int>(grades.size()), isReward, complete,
               [&grades](int i) { return std::optional(grades[i]); });
}

// The sum only grows, so a grade that nobody can be drawn from hands its turn to the next one up.
void DrawService::RollAndDraw() {
    // One roll serves the whole walk. With chances 0.6, 0.3 and 0.1, a roll of 0.75 passes 0.6 and
    // stops at 0.9, the second grade; if nobody there can be acquired, the third gets its turn.
    const float roll = RollUnit();
    const std::vector<GradeProbability>* grades = _model.GetProbability(_drawPackType);
    if (!grades) return;
    double sum = 0;
    for (const GradeProbability& entry : *grades) {
        sum += entry.Probability;
        if (sum >= roll && DrawRewardStaff(entry.Grade)) return;
    }
}

bool DrawService::DrawRewardStaff(EStaffGradeType grade) {
    _staffInGrade.clear();
    for (const auto& [id, row] : Statics::StaffData::Data())
        if (row->grade_type == ToInt(grade)) _staffInGrade.push_back(row);
    // A refused candidate leaves the list, so none is tried twice and the loop ends. Staff already
    // owned are not filtered out, which is how duplicates arise.
    while (!_staffInGrade.empty()) {
        const int pick = Random::Range(0, static_cast<int>(_staffInGrade.size()));
        if (AcquireStaff(_staffInGrade[pick]->id)) return true;
        _staffInGrade.erase(_staffInGrade.begin() + pick);
    }
    return false;
}

bool DrawService::AcquireStaff(int id) {
    const auto* found = Statics::StaffData::Insts().Find(id);
    if (!found) {
        DebugLogger::LogError(Format("id : {0} 인스턴스 된 직원이 없다", id));
        return false;
    }
    StaffInst& staff = **found;
    // A staff with open stage 2 needs a last opened stage of at least 3. Refusing before the lines
    // below means that a rejected candidate is neither counted nor reported.
    if (Game().stageManager->OpendedLastStage() < staff.OpenStageId() + 1) return false;
    if (CountsTowardsTotal(_drawMethodType)) _model.SetTotalDrawCount(_model.TotalDrawCount() + 1);
    if (_drawMethodType != EDrawMethodType::LevelUp)
        AnalyticsHelper::Staff(_drawPackType, _drawMethodType, staff.Grade(), staff.ID());
    _inventory.UnlockStaff(staff);
    _newDrawStaffId.push_back(id);
    return true;
}

void DrawService::SortingTheNewDrawStaff() {
    _sortedNewDrawStaffId = _newDrawStaffId;
    std::ranges::sort(_sortedNewDrawStaffId);
}

namespace DrawHelper {

bool IsEnableDraw(EDrawType type) {
    const int jewels = Game().Wallets().Jewel();
    return jewels >= 1 && jewels >= GetDrawCost(type);
}

int GetDrawCost(EDrawType type) { return DrawModel::GetDrawCost(type); }

// Three copies give 2, one gives 0, and an absent id gives 0 rather than -1.
int CountDuplicatesForId(const std::vector<int>& sortedNewDrawStaffIds, int targetId) {
    const auto count = static_cast<int>(std::ranges::count(sortedNewDrawStaffIds, targetId));
    return count < 2 ? 0 : count - 1;
}

// The static rows are asked, not the instances, so an id needs no instance to have a grade.
EStaffGradeType GetGrade(int id) {
    const auto* row = Statics::StaffData::Data().Find(id);
    return row ? EStaffGradeType((*row)->grade_type) : EStaffGradeType::None;
}

}  // namespace DrawHelper
