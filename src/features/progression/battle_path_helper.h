#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "features/progression/battle_path_manager.h"
#include "features/shop/product.h"
#include "statics/vocabulary/reward_type.h"

// What the track's screens and the rest of the game ask of it.
namespace BattlePathHelper {

bool IsOpenMainView();
bool IsOpenPopupView();
void SetOpenMainView(bool isOpen);
void SetOpenPopupView(bool isOpen);
int GetMainViewOrder();

// The free lane's first reward, which the track's tutorial points at.
void RegisterTutorialButton(const Ref<Transform>& button);
Ref<Transform> TutorialButton();

// Of a bought lane; none for the free lane or a stage without a track.
std::optional<EProductName> GetProductName(int stageId, EBattlePathType type);
// Whether the lane is the player's on that stage. The free lane always is.
bool IsPurchased(int stageId, EBattlePathType type);

// All that buying a lane brings, for its popup. Money is in table amounts.
struct RewardNumber {
    int moneyCount = 0, jewelCount = 0, tokenCount = 0, skinCount = 0;
    ERewardType ceoRewardType = ERewardType(0);
};
RewardNumber CalculateRewardNumber(int stageId, EBattlePathType type);

// The key under which a collected reward is remembered.
std::string RewardKey(int stageId, EBattlePathType type, int level);
// How much the CEO lane is worth, as its badge says.
std::string_view ValueText(int stageId);

}  // namespace BattlePathHelper
