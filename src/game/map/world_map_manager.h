#pragma once

#include <optional>
#include <set>

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

class Camera;
class HudButton;
class WorldMapControl;
class WorldMapCounters;
class WorldMapDrive;
class WorldMapIncome;
class WorldMapPopups;
class WorldMapStage;

// Opens and closes the world map, and opens stages for good. Its parts lie under `worldMap`, so none of them runs while
// the map is closed.
class WorldMapManager : public MonoSingleton<WorldMapManager> {
public:
    // Active while the map shows.
    Ref<GameObject> worldMap;
    Ref<Camera> worldMap3DCam;
    Ref<WorldMapControl> worldMap3DControl;
    // By stage id.
    std::vector<Ref<WorldMapStage>> worldMapStages;
    Ref<WorldMapCounters> counters;
    Ref<WorldMapIncome> income;
    Ref<WorldMapPopups> popups;
    Ref<WorldMapDrive> drive;
    Ref<GameObject> worldMapCloseButton;
    // On the HUD.
    Ref<HudButton> worldMapButton, eventStageExitButton;
    Ref<GameObject> worldMapButtonNewPin;
    LINKS(worldMap, worldMap3DCam, worldMap3DControl, worldMapStages, counters, income, popups, drive,
          worldMapCloseButton, worldMapButton, eventStageExitButton, worldMapButtonNewPin)

    // The stages that are unlocked but not yet revealed.
    std::set<int> worldMapNewStage;
    // A press on a building is pending.
    bool isStageClick = false;

    void Awake() override;
    void Start() override;

    bool IsShown() const { return worldMap->ActiveSelf(); }
    // A stage's popup shows, or a new stage is being revealed.
    bool IsPopupOpen() const;
    // Empty for all but main stages.
    Ref<WorldMapStage> StageAt(int stageId) const;
    // Where the car stands.
    Ref<WorldMapStage> CurWorldMapStage() const { return StageAt(_curStageId); }
    static std::optional<int> MoneyIndexOf(int stageId);
    // Older tables have one currency for each region instead.
    static bool HasWalletPerStage();

    // These two are false when they decline. On an event stage, opening leaves that stage instead.
    bool WorldMapOpen(bool isForceOpen);
    bool WorldMapClose(Callback<> complete);
    void WorldMapCloseNoTransition(Callback<> complete);
    void ReturnToStage() { WorldMapClose({this, &WorldMapManager::MainCameraOn}); }
    // Gives the camera, the light and the HUD back to the stage.
    void MainCameraOn();
    void EventStageExit();

    void SelectWorldMapStage(int stageIndex);
    void SelectWorldMapStage();

    // Takes effect once the game is not loading.
    void StageOpen(int stageId);
    void WorldMapStageOn(int stageId);
    void WorldMapStageOff(int stageId, bool closePinOn = false);
    void StageStaffInit(int stageId);

private:
    void JoinContentsStack();
    Routine Opening();
    Routine Closing(Callback<> complete);
    Routine RevealNewStages();
    Routine StoreOpened(int stageId);
    void ShowOpenedStages();
    void WorldMapOpenInit();
    void WorldMapCloseInit(const Callback<>& complete);

    int _curStageId = 0;
    RoutineHandle _opening, _closing;
};

// Throws outside the game scene.
inline WorldMapManager& WorldMap() { return *Singletons::worldMapManager(); }
