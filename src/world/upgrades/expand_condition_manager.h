#pragma once

#include <string>

#include "engine/core/enum.h"
#include "statics/storages/sprite_ids.h"
#include "statics/vocabulary/zone.h"

NAMED_ENUM(EExpandConditionType, None, Worker);

// What a zone must have reached before it can be expanded. It holds no progress of its own.
class IExpandableCondition {
public:
    virtual ~IExpandableCondition() = default;
    virtual bool CheckCondition(int stageId) const = 0;
    virtual EExpandConditionType GetConditionType() const = 0;
    // Without any bonus.
    virtual int GetAchievementConditionCount(int stageId) const = 0;
    virtual int GetConditionCount() const = 0;
    // As "2 / 3".
    virtual std::string GetConditionText(int stageId) const = 0;
    // Its text takes the count.
    virtual std::string GetLocaleKey() const = 0;
};

// Answers for the expansion condition of a stage and zone. Where there is none it logs an error, and the zone counts
// as locked.
namespace ExpandConditionManager {

bool IsMeetCondition(int stageId, Zone zone);
EExpandConditionType GetConditionType(int stageId, Zone zone);
// For the balloon, and for the pad.
SpriteId GetTypeSpriteId(int stageId, Zone zone);
SpriteId GetTypeSpriteIdInGame(int stageId, Zone zone);
std::string GetConditionLocaleKey(int stageId, Zone zone);
int GetConditionCount(int stageId, Zone zone);
std::string GetConditionText(int stageId, Zone zone);
// Has the current stage's expansion pads look again, once its workers have changed.
void RecheckStage();

}  // namespace ExpandConditionManager
