/*
 * Plays the ride that reveals the stage after a given one. WorldMapCarMove picks the vehicle,
 * Travel runs it along the path stored in the starting stage, and LightUp opens the building at
 * the far end. The `_isStageOpening` flag spans the whole ride: it makes a second ride wait its
 * turn, and through IsStageOpening it keeps WorldMapClose and SelectWorldMapStage from acting
 * meanwhile.
 */
#include "game/map/world_map_drive.h"

#include "app/build_setting.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "features/boosts/offline_income.h"
#include "framework/gameplay/helper.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_popups.h"
#include "game/map/world_map_stage.h"

namespace {

constexpr float MOVE_SECONDS = WorldMapControl::MOVE_SECONDS, APPEAR_SECONDS = 0.5f;
constexpr float EFFECT_SCALE = 7;
constexpr float ARRIVAL_DISTANCE = 0.03f;

float LengthOf(const std::vector<Ref<Transform>>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1]->Position(), path[i]->Position());
    return length;
}

}  // namespace

void WorldMapDrive::OnEnable() {
    // A ride cut short by hiding the map can leave a vehicle active, so both start hidden.
    worldMapCar.root->gameObject->SetActive(false);
    worldMapAirplane.root->gameObject->SetActive(false);
}

void WorldMapDrive::Update() {
    if (BuildSetting::IS_DEV && Input::KeyPressed(Key::Space) && !WorldMap().IsPopupOpen())
        StartRoutine(WorldMapCarMove(testIndex++));
}

Routine WorldMapDrive::WorldMapCarMove(int stageIndex) {
    while (_isStageOpening) co_await NextFrame();
    WorldMapManager& map = WorldMap();
    const Ref<WorldMapStage> from = map.StageAt(stageIndex), next = map.StageAt(stageIndex + 1);
    // Travel needs a first point to start from and a second to drive to. Returning here, before
    // the flag is set, leaves nothing to undo.
    if (!from || from->nextStagePath.size() < 2) co_return;
    const bool staysInRegion = WorldMapCounters::RegionOf(stageIndex) == WorldMapCounters::RegionOf(stageIndex + 1);
    const Vehicle vehicle = staysInRegion ? worldMapCar : worldMapAirplane;

    _isStageOpening = true;
    map.popups->Dismiss();
    map.worldMapCloseButton->SetActive(false);
    co_await Travel(vehicle, from);
    // A trial drive can end at a stage that is still closed or does not exist; then only the
    // camera is released.
    if (next && Helper::IsStageOpend(next->stageIndex))
        co_await LightUp(next);
    else
        map.worldMap3DControl->FollowTargetEnd(vehicle.root->Position(), MOVE_SECONDS);

    vehicle.root->gameObject->SetActive(false);
    map.worldMapCloseButton->SetActive(true);
    _isStageOpening = false;
}

Routine WorldMapDrive::Travel(Vehicle vehicle, Ref<WorldMapStage> from) {
    const std::vector<Ref<Transform>> path = from->nextStagePath;
    vehicle.root->SetPosition(path.front()->Position());
    vehicle.model->gameObject->SetActive(false);
    vehicle.root->gameObject->SetActive(true);
    WorldMap().worldMap3DControl->FollowTargetStart(vehicle.root, MOVE_SECONDS, WorldMapControl::CLOSE_UP);
    co_await WaitForSeconds(MOVE_SECONDS);

    vehicle.model->gameObject->SetActive(true);
    Helper::CreateAnimation(vehicle.animator, true);
    // The speed follows from the length, so long and short paths both take about
    // WORLDMAP_PLYER_MOVETIME: 10 units in 2.5 seconds make 4 units a second.
    const float speed = LengthOf(path) / WORLDMAP_PLYER_MOVETIME;
    for (size_t waypoint = 1; waypoint < path.size(); ++waypoint) {
        const Vec3 goal = path[waypoint]->Position();
        vehicle.model->LookAt(goal);
        while (glm::distance(vehicle.root->Position(), goal) > ARRIVAL_DISTANCE) {
            vehicle.root->SetPosition(MoveTowards(vehicle.root->Position(), goal, speed * Time::SmoothDelta()));
            co_await NextFrame();
        }
    }
    // Only the model goes; the root stays active until WorldMapCarMove has handed the camera on in
    // its next step.
    vehicle.model->gameObject->SetActive(false);
}

Routine WorldMapDrive::LightUp(Ref<WorldMapStage> stage) {
    WorldMapManager& map = WorldMap();
    const int stageId = stage->stageIndex;
    const Vec3 place = stage->transform->Position();
    stage->ShowPin(WorldMapStage::Pin::None);
    map.worldMap3DControl->FollowTargetEndZoom(place, MOVE_SECONDS, WorldMapControl::CLOSE_UP);
    co_await WaitForSeconds(MOVE_SECONDS);

    stage->ShowOpen(true);
    stage->worldMap3DStageOpenAnimator->Play("Appear_object");
    Helper::ParticlePlay(ParticleType::UpgradeEffect, place, {}, EFFECT_SCALE);
    co_await WaitForSeconds(APPEAR_SECONDS);

    map.WorldMapStageOn(stageId);
    if (const Ref<WorldMapStage> after = map.StageAt(stageId + 1); after && !Helper::IsStageOpend(stageId + 1))
        after->ShowPin(WorldMapStage::Pin::Closed);
    map.worldMap3DControl->WorldMapZoomOut(MOVE_SECONDS);
    // A stage that already earns keeps its connect time, so income under way is not restarted.
    if (!Game().Offline().IsEarning(stageId)) Game().Offline().SetConnectTime(stageId, DateTime::Now());
    map.income->WorldMapRewardInit();
}
