// The quests of the event stages and of the real-prize event, and the rotating quests.
#pragma once

#include <string>
#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/quest_types.h"
#include "statics/vocabulary/reward_type.h"

// Every known condition is stackable.
namespace QuestConditionTypeHelper {
inline bool IsStackableConditionType(EQuestConditionType type) {
    return type != EQuestConditionType::Unknown && IsDefined(type);
}
}  // namespace QuestConditionTypeHelper

namespace RealEventQuestConditionTypeHelper {
inline bool IsStackableConditionType(ERealEventQuestConditionType type) {
    return type == ERealEventQuestConditionType::RE_QCN_SELL_1;
}
}  // namespace RealEventQuestConditionTypeHelper

namespace Statics {

// The text of a condition, whose number is the row's id.
struct QuestCondition : Data {
    std::string name_key;
    COLUMNS(name_key);
};
struct RealEventQuestCondition : QuestCondition {};

// What both kinds of event quest have. A number that names no member of its enumeration reads as Unknown.
struct EventQuest : Data {
    int order = 0, condition = 0, target_value = 0, quest_Image_type = 0, reward_type = 0;

    ERewardType RewardTypeEnum() const { return DefinedOrZero<ERewardType>(reward_type); }
    EQuestImageType QuestImageTypeEnum() const { return DefinedOrZero<EQuestImageType>(quest_Image_type); }
};

struct QuestForEventStage : EventQuest {
    int stage_id = 0;
    float reward_value_multiple = 0;
    COLUMNS(order, condition, target_value, quest_Image_type, reward_type, stage_id, reward_value_multiple);

    // In rising order; null for a stage without quests.
    static const std::vector<const QuestForEventStage*>* GetQuest(int stageId) { return Quests().Find(stageId); }

    void ParseJson() override;
    EQuestConditionType QuestConditionTypeEnum() const { return DefinedOrZero<EQuestConditionType>(condition); }
    bool IsStackableCondition() const {
        return QuestConditionTypeHelper::IsStackableConditionType(QuestConditionTypeEnum());
    }
    // The condition's text key, or "Unknown".
    std::string QuestNameKey() const;

private:
    LOOKUP(Quests, OrderedMap<int, std::vector<const QuestForEventStage*>>);
};

struct RealEventQuest : EventQuest {
    // The set that the quest belongs to.
    int type = 0;
    int reward_value = 0;
    COLUMNS(order, condition, target_value, quest_Image_type, reward_type, type, reward_value);

    static const std::vector<const RealEventQuest*>* GetQuest(int type) { return Quests().Find(type); }

    void ParseJson() override;
    ERealEventQuestConditionType QuestConditionTypeEnum() const {
        return DefinedOrZero<ERealEventQuestConditionType>(condition);
    }
    bool IsStackableCondition() const {
        return RealEventQuestConditionTypeHelper::IsStackableConditionType(QuestConditionTypeEnum());
    }
    std::string QuestNameKey() const;

private:
    LOOKUP(Quests, OrderedMap<int, std::vector<const RealEventQuest*>>);
};

struct RollingQuestData : Data {
    using RollingQuest = RollingQuestData;

    int quest_type = 0, tier = 0, target_value = 0;
    // Seconds allowed.
    int time_value = 0;
    int reward_type = 0, reward_value = 0;
    std::string locale_key;
    COLUMNS(quest_type, tier, target_value, time_value, reward_type, reward_value, locale_key);

    LOOKUP(Data, OrderedMap<int, const RollingQuest*>);
    LOOKUP(DataByKey, OrderedMap<std::string, const RollingQuest*>);
    LOOKUP(DataByTier, OrderedMap<ERollingQuestTier, std::vector<const RollingQuest*>>);
    // Such as "DELIVERYTier1".
    static std::string KeyOf(ERollingQuestType type, ERollingQuestTier tier) { return EnumName(type) + EnumName(tier); }

    void ParseJson() override;
};

// The order in which the rotating quests come. Ids are positions, from 0.
struct RollingQuestList : Data {
    // The id of a RollingQuestData row.
    int quest_type = 0;
    COLUMNS(quest_type);

    LOOKUP(Data, OrderedMap<int, int>);

    void ParseJson() override { Data().Add(id, quest_type); }
};

}  // namespace Statics
