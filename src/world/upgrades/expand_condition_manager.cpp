/*
 * Answers whether a zone may be expanded, and with which numbers, text and icon to show it. Each
 * query finds the condition for its stage and zone and counts the workers afresh, so nothing here
 * has to be kept up to date. Without a condition the query gives a fallback value. Pads do not
 * notice a change by themselves: a recheck makes them ask again.
 */
#include "world/upgrades/expand_condition_manager.h"

#include "engine/core/format.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/zones/bonus_workers.h"

namespace {

constexpr int STAGE0_Zone1_CONDISITON_COUNT = 3;

// Counts the first zone's hired workers together with the bonus workers, and, where the office hires nobody, the staff
// who work the stage instead: those seated from the collection, or hired in the staff room. Without them the first
// stage could never be expanded under those variants.
class WorkerExpandCondition final : public IExpandableCondition {
public:
    bool CheckCondition(int stageId) const override { return WorkerCount(stageId) >= GetConditionCount(); }
    EExpandConditionType GetConditionType() const override { return EExpandConditionType::Worker; }
    int GetConditionCount() const override { return STAGE0_Zone1_CONDISITON_COUNT; }
    std::string GetLocaleKey() const override { return "EXPAND_CONDITION_WORKER"; }

    int GetAchievementConditionCount(int stageId) const override {
        const InstanceSaveData* record = Game().Saves().GetInstanceData(stageId);
        // A stage with no save record yet counts as having hired nobody.
        return record ? record->zoneWorkerCount[ToInt(Zone::Zone_1)] : 0;
    }

    std::string GetConditionText(int stageId) const override {
        // The first number includes the bonuses, so it agrees with the check, and it is not
        // capped: five workers read "5 / 3".
        return Format("{0} / {1}", WorkerCount(stageId), GetConditionCount());
    }

private:
    int WorkerCount(int stageId) const {
        // One hired worker, one bonus worker and one seated member of staff make 3, which is
        // enough. The bonus total is the only part that does not depend on the stage passed in.
        return GetAchievementConditionCount(stageId) + BonusWorkers::Current().Total() +
               StaffManager::GetEquipStaffCount(stageId) + StaffRoomManager::GetStageStaffUnlockCount(stageId);
    }
};

const IExpandableCondition* Find(int stageId, Zone zone) {
    // The condition holds no state, so one object serves the whole run. Further conditions would
    // be chosen here, as every query goes through this lookup.
    if (stageId == 0 && zone == Zone::Zone_1) return &PerRun<WorkerExpandCondition>();
    DebugLogger::LogError("ExpandCondition isn't exist");
    return nullptr;
}

}  // namespace

namespace ExpandConditionManager {

bool IsMeetCondition(int stageId, Zone zone) {
    const IExpandableCondition* condition = Find(stageId, zone);
    return condition && condition->CheckCondition(stageId);
}

EExpandConditionType GetConditionType(int stageId, Zone zone) {
    const IExpandableCondition* condition = Find(stageId, zone);
    return condition ? condition->GetConditionType() : EExpandConditionType::None;
}

SpriteId GetTypeSpriteId(int stageId, Zone zone) {
    return GetConditionType(stageId, zone) == EExpandConditionType::Worker ? SpriteId::Staff : SpriteId::Total;
}

SpriteId GetTypeSpriteIdInGame(int stageId, Zone zone) {
    return GetConditionType(stageId, zone) == EExpandConditionType::Worker ? SpriteId::StaffInGame : SpriteId::Total;
}

std::string GetConditionLocaleKey(int stageId, Zone zone) {
    const IExpandableCondition* condition = Find(stageId, zone);
    return condition ? condition->GetLocaleKey() : "";
}

int GetConditionCount(int stageId, Zone zone) {
    const IExpandableCondition* condition = Find(stageId, zone);
    return condition ? condition->GetConditionCount() : 0;
}

std::string GetConditionText(int stageId, Zone zone) {
    const IExpandableCondition* condition = Find(stageId, zone);
    // This is for display only: "0 / 0" may read as fulfilled, but the check still answers false
    // for such a zone.
    return condition ? condition->GetConditionText(stageId) : "0 / 0";
}

void RecheckStage() {
    if (!Game().curStage || Game().IsEventStage()) return;
    // Pads that are inactive or already bought return from the check by themselves, so they need
    // no filter here.
    for (const auto& zone : Game().curStage->stageObjects)
        for (const Ref<ExpandStageArea>& area : zone.expandStageAreas) area->ConditionCheck();
}

}  // namespace ExpandConditionManager
