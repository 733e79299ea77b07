/*
 * Answers questions about the battle path for its screens and for other code: what is open, which
 * product sells a lane, whether it is owned and what it brings. The open flags and the tutorial's
 * button live in one shared state that the views write and others read. The rest is worked out on
 * each call from the product lists, the store and the reward table, so nothing here needs
 * refreshing after a purchase.
 */
#include "features/progression/battle_path_helper.h"

#include "engine/core/format.h"
#include "features/progression/star_level_helper.h"
#include "features/shop/purchase_layer.h"
#include "statics/progression/battle_path_data.h"

namespace BattlePathHelper {
namespace {

struct Flags : Object {
    bool isOpenMainView = false, isOpenPopupView = false;
    Ref<Transform> firstFreeButtonView;
};

// Every getter and setter below goes through this one instance.
Flags& State() { return PerRun<Flags>(); }

// The value badges of the CEO lane: stages 1 and 2 give more for their price.
constexpr std::array<std::pair<int, std::string_view>, 2> VALUES{{{1, "300%"}, {2, "400%"}}};
// Used for each stage that has no entry in the list above.
constexpr std::string_view USUAL_VALUE = "200%";

}  // namespace

bool IsOpenMainView() { return State().isOpenMainView; }
bool IsOpenPopupView() { return State().isOpenPopupView; }
void SetOpenMainView(bool isOpen) { State().isOpenMainView = isOpen; }
void SetOpenPopupView(bool isOpen) { State().isOpenPopupView = isOpen; }
int GetMainViewOrder() { return BattlePathManager::GetMainViewSortingOrder(); }

void RegisterTutorialButton(const Ref<Transform>& button) { State().firstFreeButtonView = button; }
Ref<Transform> TutorialButton() { return State().firstFreeButtonView; }

std::optional<EProductName> GetProductName(int stageId, EBattlePathType type) {
    // The product list may be shorter than the number of stages with a track, so the index is
    // checked before the lookup.
    if (!BattlePathManager::IsAvailable(stageId) || stageId >= std::ssize(Products::FIRST_LANE)) return {};
    switch (type) {
        case EBattlePathType::Manager: return Products::FIRST_LANE.at(stageId);
        case EBattlePathType::Ceo: return Products::SECOND_LANE.at(stageId);
        default: return {};
    }
}

bool IsPurchased(int stageId, EBattlePathType type) {
    // Must come before the product lookup: the free lane has no product and would otherwise count
    // as not owned.
    if (type == EBattlePathType::Free) return true;
    const std::optional<EProductName> product = GetProductName(stageId, type);
    return product && InAppPurchases().Owns(*product);
}

RewardNumber CalculateRewardNumber(int stageId, EBattlePathType type) {
    RewardNumber number;
    if (type == EBattlePathType::Free) return number;
    // Counts the rungs of all groups the stage can reach, not just those open now. With 10 levels
    // in a group and 2 prestige levels that is 10 * 3 = 30.
    const int rungs =
        StarLevelHelper::GetMaxStarLevelInGroup(stageId) * (StarLevelHelper::GetAvailablePrestigeLevel(stageId) + 1);
    for (int level = 0; level < rungs; ++level) {
        const auto* row = Statics::BattlePathData::Data().Find(StarLevelHelper::GetStarLevelId(stageId, level));
        // Rungs without a table row add nothing.
        if (!row) continue;
        const auto& [rewardType, amount] = row->lanes.at(ToInt(type));
        // The sums stop at the limit of int instead of wrapping round.
        if (rewardType == ERewardType::Money) number.moneyCount = SaturatingAdd(number.moneyCount, amount);
        if (rewardType == ERewardType::Token) number.tokenCount = SaturatingAdd(number.tokenCount, amount);
        if (rewardType == ERewardType::Jewel) number.jewelCount = SaturatingAdd(number.jewelCount, amount);
        // The lane's special reward is read from the first rung's row alone, so it is counted once
        // and not per rung.
        if (level != 0) continue;
        if (type == EBattlePathType::Ceo) {
            number.skinCount = row->ceoReward.amount;
            number.ceoRewardType = row->ceoReward.type;
        } else {
            number.skinCount = row->managerReward.amount;
        }
    }
    return number;
}

// The free lane's first reward on stage 1 gives BattlePath_1_Free_0_Reward. The lane's enum name
// is part of the key, so renaming it changes the key.
std::string RewardKey(int stageId, EBattlePathType type, int level) {
    return Format("BattlePath_{0}_{1}_{2}_Reward", stageId, EnumName(type), level);
}

// Stage 2 gives 400%, while stage 3 is not listed and gives 200%.
std::string_view ValueText(int stageId) {
    for (const auto& [stage, value] : VALUES)
        if (stage == stageId) return value;
    return USUAL_VALUE;
}

}  // namespace BattlePathHelper
