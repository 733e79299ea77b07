#pragma once

#include <vector>

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/staff_types.h"

struct GradeProbability {
    EStaffGradeType Grade;
    // A fraction of 1.
    float Probability;
};

// The rules of the staff draw: each pack's chances by grade, the guarantee that comes after so many counted draws,
// and what each kind of draw gives and costs, from the draw table or, without a row, from the values here.
class DrawModel {
public:
    static constexpr char CURRENT_DRAW_KEY[] = "current_draw_key";
    static constexpr char CURRENT_REWARD_ID_KEY[] = "current_reward_id_key";
    static constexpr char TOTAL_DRAW_COUNT_KEY[] = "total_draw_count_key";
    static constexpr int ONE_DRAW_COUNT = 1, MULTI_DRAW_COUNT = 5;
    static constexpr int AD_DRAW_LIMIT = 3, AD_DRAW_TOTAL_COOL_MINUTE = 1440, AD_DRAW_SUB_COOL_MINUTE = 180;
    static constexpr int TEST_AD_DRAW_TOTAL_COOL_MINUTE = 20, TEST_AD_DRAW_SUB_COOL_MINUTE = 3;

    DrawModel();

    void Load();
    void OnLoad() { Load(); }
    void Save() const;
    // The next guarantee, counting again from 0.
    void NextReward();
    bool IsReward() const { return _currentDrawCount >= _rewardDrawCount; }
    // Counts draws towards the guarantee.
    void Hire(int count);

    // Null for a pack that has none.
    const std::vector<GradeProbability>* GetProbability(EDrawPackType pack) const;
    static int GetDrawCount(EDrawType type);
    static int GetDrawCost(EDrawType type);
    static int GetDrawLimit(EDrawType type);
    // Minutes.
    static int GetDrawCoolTime(EDrawType type);
    static int GetDrawSubCoolTime(EDrawType type);
    // Throws unless the chances add up to 1.
    static void ValidateProbabilities(const std::vector<GradeProbability>& list);

    int TotalDrawCount() const { return _totalDrawCount; }
    void SetTotalDrawCount(int count) { _totalDrawCount = count; }
    int currentDrawCount() const { return _currentDrawCount; }
    int RewardDrawCount() const { return _rewardDrawCount; }
    EStaffGradeType RewardDrawGrade() const { return _rewardDrawGrade; }

private:
    void TakeRewardRow();

    int _totalDrawCount = 0, _currentDrawCount = 0, _currentRewardId = 1, _rewardDrawCount = 0;
    EStaffGradeType _rewardDrawGrade = EStaffGradeType::None;
    OrderedMap<EDrawPackType, std::vector<GradeProbability>> _packProbabilities;
};
