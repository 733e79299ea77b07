#pragma once

#include <vector>

#include "engine/core/event.h"
#include "statics/vocabulary/staff_types.h"

class DrawModel;
class InventoryManager;

namespace Statics {
struct StaffData;
}

// Turns one draw request into acquired staff: each single draw moves the guarantee, rolls a grade from the pack's
// chances or takes the given one, and acquires a staff of that grade whose stage the player has reached. A request
// that acquired anyone ends by sorting their ids and calling `complete`, once.
class DrawService {
public:
    DrawService(DrawModel& model, InventoryManager& inventory);

    // `isReward` counts the draws towards the guarantee. Each returns whether anyone was acquired.
    bool Draw(EDrawPackType packType, EDrawMethodType methodType, int drawCount, bool isReward,
              const Callback<>& complete);
    bool ForceDraw(EDrawPackType packType, EDrawMethodType methodType, EStaffGradeType grade, int drawCount,
                   bool isReward, const Callback<>& complete);
    bool ForceMultiDraw(EDrawPackType packType, EDrawMethodType methodType, const std::vector<EStaffGradeType>& grades,
                        bool isReward, const Callback<>& complete);
    // One random staff of the grade; false when none can be had.
    bool DrawRewardStaff(EStaffGradeType grade);
    bool AcquireStaff(int id);
    void SortingTheNewDrawStaff();

    // The ids of the last request that acquired anyone, in ascending order, repeats kept.
    const std::vector<int>& SortedNewDrawStaffId() const { return _sortedNewDrawStaffId; }

private:
    // Runs the single draws; `gradeOf` gives the forced grade of each, or nothing to roll one.
    template <class GradeOf>
    bool Run(EDrawPackType packType, EDrawMethodType methodType, int drawCount, bool isReward,
             const Callback<>& complete, GradeOf gradeOf);
    void RollAndDraw();
    bool Begin(EDrawPackType packType, EDrawMethodType methodType);

    DrawModel& _model;
    InventoryManager& _inventory;
    std::vector<const Statics::StaffData*> _staffInGrade;
    std::vector<int> _newDrawStaffId, _sortedNewDrawStaffId;
    EDrawPackType _drawPackType = EDrawPackType::None;
    EDrawMethodType _drawMethodType = EDrawMethodType::Gem;
};

// The rules that the draw screens and the cinematic share.
namespace DrawHelper {

// Never with no jewels at all, even for a draw that costs none.
bool IsEnableDraw(EDrawType type);
int GetDrawCost(EDrawType type);
// The copies of `targetId` beyond the first.
int CountDuplicatesForId(const std::vector<int>& sortedNewDrawStaffIds, int targetId);
// None for an id without a staff row.
EStaffGradeType GetGrade(int id);

}  // namespace DrawHelper
