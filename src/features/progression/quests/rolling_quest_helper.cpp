/*
 * Answers questions about rolling quests straight from the static tables, by rotation order, by
 * type and tier together, or by tier alone. The value getters all go through GetQuest, so they
 * share its handling of a missing row. Results are pointers taken from the tables, and callers
 * don't own them.
 */
#include "features/progression/quests/rolling_quest_helper.h"

namespace RollingQuestHelper {

std::vector<const RollingQuest*> GetQuestOrderList() {
    std::vector<const RollingQuest*> rows;
    for (const auto& [id, questId] : Statics::RollingQuestList::Data())
        if (const auto* const* row = RollingQuest::Data().Find(questId)) rows.push_back(*row);
    return rows;
}

// On failure the caller's pointer is overwritten with null, not left as it was. Unlike a 0 from
// the value getters, the result tells a missing row from a real zero.
bool TryGetQuest(ERollingQuestType type, ERollingQuestTier tier, const RollingQuest*& row) {
    row = GetQuest(type, tier);
    return row != nullptr;
}

const RollingQuest* GetQuest(ERollingQuestType type, ERollingQuestTier tier) {
    // Find yields a pointer to the stored pointer, so it must be tested before it is dereferenced.
    const auto* const* row = RollingQuest::DataByKey().Find(RollingQuest::KeyOf(type, tier));
    return row ? *row : nullptr;
}

int GetQuestTarget(ERollingQuestType type, ERollingQuestTier tier) {
    const RollingQuest* row = GetQuest(type, tier);
    return row ? row->target_value : 0;
}

int GetQuestRewardValue(ERollingQuestType type, ERollingQuestTier tier) {
    const RollingQuest* row = GetQuest(type, tier);
    return row ? row->reward_value : 0;
}

ERewardType GetQuestRewardType(ERollingQuestType type, ERollingQuestTier tier) {
    const RollingQuest* row = GetQuest(type, tier);
    return ERewardType(row ? row->reward_type : 0);
}

bool TryGetQuestTierGroupList(ERollingQuestTier tier, const std::vector<const RollingQuest*>*& list) {
    list = GetQuestTierGroupList(tier);
    return list != nullptr;
}

const std::vector<const RollingQuest*>* GetQuestTierGroupList(ERollingQuestTier tier) {
    return RollingQuest::DataByTier().Find(tier);
}

}  // namespace RollingQuestHelper
