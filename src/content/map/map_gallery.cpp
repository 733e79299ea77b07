/*
 * Registers sample scenes of the world map: stages seen close, journeys between them, the whole
 * land, the HUD button and the stage sheets. Each scene is a lambda that first writes progress
 * into the preferences and the session, then opens the map, and only then aims the camera, starts
 * a drive or selects a stage. The lambdas copy their arguments, since they may run after the
 * registering call has returned.
 */
#include "content/gallery.h"
#include "content/map/map_parts.h"
#include "devtools/prepared_save.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "features/boosts/offline_income.h"
#include "framework/gameplay/helper.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_drive.h"
#include "game/map/world_map_entry.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "save/save_keeper.h"

namespace {

constexpr float DOORS_SECONDS = 1.7f, QUEUEING_SECONDS = 3;

// They have all been earning for a while.
void OpenStagesUpTo(int lastStage) {
    // Stage 0 is left alone, and a lastStage of 0 marks nothing. Connect times are staggered:
    // stage 1 has been away for 1003 seconds and stage 2 for 2006.
    for (int stageId = 1; stageId <= lastStage; ++stageId) {
        Preferences::SetInt(InstanceSaveData::StageKey(stageId, ""), 1);
        Game().Offline().SetConnectTime(stageId, DateTime::Now().AddSeconds(-1003.0 * stageId));
    }
    WorldMap().WorldMapStageOff(lastStage + 1, true);
    Game().Wallets().SetJewel(12);
}

void OpenMap(GalleryRun& run, int lastStage) {
    OpenStagesUpTo(lastStage);
    // The && holds WorldMapOpen back until loading is over; after that it is tried again until it
    // returns true.
    run.RunUntil([] { return !Game().isLoading && WorldMap().WorldMapOpen(true); });
    run.RunFor(DOORS_SECONDS);
}

void AddLookAt(int stageId, int lastStage) {
    Gallery::AddScene(Format("map/land/stage{0}", stageId), [=](GalleryRun& run) {
        OpenMap(run, lastStage);
        WorldMap().worldMap3DControl->WorldMapPosInit(stageId);
        run.RunFor(QUEUEING_SECONDS);
    }).InGame();
}

void AddDrive(std::string name, int fromStage) {
    Gallery::AddScene("map/land/" + name, [=](GalleryRun& run) {
        OpenMap(run, fromStage);
        WorldMap().drive->StartRoutine(WorldMap().drive->WorldMapCarMove(fromStage));
        run.RunFor(1.9f);
    }).InGame();
}

void AddSheet(std::string name, int stageId, std::function<void()> prepare = [] {}) {
    Gallery::AddView("map/sheets/" + name, [=](GalleryRun& run) {
        OpenMap(run, 1);
        // Comes after the map opens but before the selection, so the stage is selected with the
        // changed data in place. The default is an empty lambda because calling an empty
        // std::function would throw.
        prepare();
        WorldMap().SelectWorldMapStage(stageId);
    }).InGame();
}

}  // namespace

void RegisterMapGallery() {
    AddLookAt(1, 1);
    AddLookAt(4, 9);
    AddLookAt(8, 9);
    AddDrive("car", 0);
    AddDrive("airplane", 2);
    Gallery::AddScene("map/land/whole", [](GalleryRun& run) {
        OpenMap(run, 4);
        WorldMap().worldMap3DControl->SetEnabled(false);
        WorldMap().worldMap3DCam->transform->SetLocalPosition({10, 150, -63});
        WorldMap().worldMap3DCam->orthographicSize = 70;
    }).InGame();
    Gallery::AddScene("map/land/button", [](GalleryRun& run) {
        // The map itself stays shut here, so both reward steps are called by hand, after the
        // connect times are set.
        OpenStagesUpTo(2);
        Game().MapEntry().OpenWorldMapButton(true);
        Game().Offline().StageOfflineRewardInit();
        WorldMap().income->WorldMapRewardInit();
        run.RunFor(1);
    }).InGame(saves::OpenForBusiness().WithoutGuide());

    AddSheet("enter", 1);
    AddSheet("ad_step", 1, [] { Game().Saves().instanceData.at(1).offlineRewardPlusADCount = 3; });
    AddSheet("ready", 2, [] { Game().Saves().instanceData.at(1).isRewardNewStage = true; });
    AddSheet("early", 2);
    AddSheet("staff", 1, [] { Game().Switches().abStaffRoom = RemoteSwitches::DRAWN_STAFF; });
}
