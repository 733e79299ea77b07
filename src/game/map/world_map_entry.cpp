/*
 * Carries the progress of the running game over to the map's pins, its HUD buttons and
 * `worldMapNewStage`, the set of stages whose reveal is still due. Methods here add to that set or
 * erase from it, and the manager's RevealNewStages takes stages from it when the map opens. They
 * reach the map through WorldMap(), so the manager must be awake first.
 */
#include "game/map/world_map_entry.h"

#include "features/boosts/offline_income.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/helper.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "save/save_keeper.h"
#include "ui/hud/hud_button.h"
#include "world/player/camera/follow_camera.h"

WorldMapEntry& GameManager::MapEntry() { return Own(_mapEntry); }

void WorldMapEntry::OpenWorldMapButton(bool isLoadReward) {
    if (!_game.IsEventStage()) WorldMap().worldMapButton->Show(_game.StageId() == 0 && !isLoadReward);
}

// The `isRewardNewStage` flag decides the way. With the star level reached and the flag unset, the
// call sets it and opens the next stage at once. With the flag already set and that stage still
// closed, the stage is only marked, and the reveal opens it. For stage 2 this concerns stage 3.
void WorldMapEntry::WorldMapOpenCheck(int stageIndex) {
    std::vector<InstanceSaveData>& records = _game.Saves().instanceData;
    const int next = stageIndex + 1;
    if (stageIndex < 0 || next >= std::ssize(records) || Helper::IsStageOpend(next)) return;
    InstanceSaveData& record = records[stageIndex];
    if (record.stageStarLevel < StarLevelHelper::GetNewStageLevel(stageIndex)) return;
    if (std::exchange(record.isRewardNewStage, true)) return MarkStageNew(next);

    WorldMap().StageOpen(next);
    WorldMap().WorldMapStageOn(next);
    _game.Offline().SetConnectTime(next, DateTime::Now());
}

Routine WorldMapEntry::PlayWorldMapTutorial() {
    constexpr float RETRY_SECONDS = 1;
    while (TutorialManager::IsEnableTutorial(ETutorialType::WorldMap)) {
        co_await WaitUntil([] { return GameCamera().EnableFocus(); });
        co_await WaitUntil([] {
            return !TutorialManager::IsEnableTutorial(ETutorialType::BattlePath) &&
                   !BattlePathHelper::IsOpenMainView() && TutorialManager::IsEnableTutorial(ETutorialType::WorldMap);
        });
        // On an event stage the map's button leads back instead.
        if (!_game.IsEventStage() && !WorldMap().IsShown() && WorldMap().worldMapButton->IsShown() &&
            TutorialManager::StartLead(ETutorialType::WorldMap))
            co_return;
        // The button or the map was not ready for the lead, so look again in a second instead of
        // every frame.
        co_await WaitForSeconds(RETRY_SECONDS);
    }
}

void WorldMapEntry::MarkStageNew(int stageId) { WorldMap().worldMapNewStage.insert(stageId); }

void WorldMapEntry::LeaveStage(int stageId) {
    WorldMapManager& map = WorldMap();
    if (const Ref<WorldMapStage> stage = map.StageAt(stageId)) {
        stage->ShowPin(WorldMapStage::Pin::Reward);
        stage->StageStaffInit();
    }
    // This also works with the map already hidden: nothing is popped then, but MainCameraOn still
    // follows.
    map.WorldMapCloseNoTransition({&map, &WorldMapManager::MainCameraOn});
}

void WorldMapEntry::ShowButtonsFor(bool isEventStage) {
    if (!isEventStage) return WorldMap().eventStageExitButton->Hide();
    WorldMap().worldMapButton->Hide();
    WorldMap().eventStageExitButton->Show(false);
}

void WorldMapEntry::ShowButtonNewPin() { WorldMap().worldMapButtonNewPin->SetActive(true); }

void WorldMapEntry::ShowStageOpened(int stageId) {
    const Ref<WorldMapStage> stage = WorldMap().StageAt(stageId);
    if (!stage) return;
    stage->ShowPin(WorldMapStage::Pin::Reward);
    WorldMap().worldMapNewStage.erase(stageId);
}

bool WorldMapEntry::ShowStageAvailable(int stageId) {
    const Ref<WorldMapStage> stage = WorldMap().StageAt(stageId);
    if (!stage) return false;
    // Read before ShowPin below changes the pins; a reward pin that already shows means no news.
    const bool isNews = !stage->worldMap3DStageRewardPin->ActiveSelf();
    if (isNews) {
        ShowButtonNewPin();
        MarkStageNew(stageId);
    }
    stage->ShowPin(WorldMapStage::Pin::Closed);
    return isNews;
}
