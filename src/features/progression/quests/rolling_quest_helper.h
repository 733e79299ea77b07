#pragma once

#include <vector>

#include "statics/progression/quest_tables.h"

// What the tables say of the rolling quests: the order in which they come, and each kind's row in each tier.
namespace RollingQuestHelper {

using RollingQuest = Statics::RollingQuestData;

// The rows of the rotation, in its order; an id that names no quest is left out.
std::vector<const RollingQuest*> GetQuestOrderList();

bool TryGetQuest(ERollingQuestType type, ERollingQuestTier tier, const RollingQuest*& row);
// Null when the tables have no such row, and then each of the three below is 0.
const RollingQuest* GetQuest(ERollingQuestType type, ERollingQuestTier tier);
int GetQuestTarget(ERollingQuestType type, ERollingQuestTier tier);
int GetQuestRewardValue(ERollingQuestType type, ERollingQuestTier tier);
ERewardType GetQuestRewardType(ERollingQuestType type, ERollingQuestTier tier);

bool TryGetQuestTierGroupList(ERollingQuestTier tier, const std::vector<const RollingQuest*>*& list);
// Null for a tier without rows.
const std::vector<const RollingQuest*>* GetQuestTierGroupList(ERollingQuestTier tier);

}  // namespace RollingQuestHelper
