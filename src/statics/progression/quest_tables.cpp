/*
 * Sorts parsed quest rows into lookups by stage, set, key and tier, and finds the text keys of
 * their conditions.
 */
#include "statics/progression/quest_tables.h"

#include "statics/store/data_base.h"

namespace Statics {
namespace {

// A missing row and an empty key both end as "Unknown".
std::string NameKey(const QuestCondition* row) { return row && !row->name_key.empty() ? row->name_key : "Unknown"; }

}  // namespace

void QuestForEventStage::ParseJson() {
    InsertByOrder<QuestForEventStage>(Quests()[stage_id], this, &EventQuest::order);
}

std::string QuestForEventStage::QuestNameKey() const { return NameKey(DataBase::Get<QuestCondition>(condition)); }

void RealEventQuest::ParseJson() { InsertByOrder<RealEventQuest>(Quests()[type], this, &EventQuest::order); }

std::string RealEventQuest::QuestNameKey() const { return NameKey(DataBase::Get<RealEventQuestCondition>(condition)); }

void RollingQuestData::ParseJson() {
    Data().Add(id, this);
    DataByKey().Add(KeyOf(ERollingQuestType(quest_type), ERollingQuestTier(tier)), this);
    // Unlike the event quests, a tier keeps its rows in parse order.
    DataByTier()[ERollingQuestTier(tier)].push_back(this);
}

}  // namespace Statics
