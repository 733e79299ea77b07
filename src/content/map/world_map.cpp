/*
 * Builds the world map as a hidden branch of the scene, far from the stage being played, and hands
 * its parts to a WorldMapManager. AddWorldMap creates the manager and the map's components,
 * AddLand fills in camera, sea, islands, stages and vehicles, and the screen and buttons are
 * attached last, to a map that is already complete. RegisterWorldMap is separate and supplies the
 * template from which walkers are made.
 */
#include "content/map/world_map.h"

#include "content/kit/meshes.h"
#include "content/map/map_layout.h"
#include "content/map/map_models.h"
#include "content/map/map_parts.h"
#include "content/models/cars.h"
#include "content/world/pools.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_drive.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_popups.h"
#include "game/map/world_map_stage.h"

namespace {

// The stage goes on while the map shows, well out of its sight.
constexpr Vec3 LAND_POSITION{600, 0, 0};
constexpr Vec3 SUN_ANGLES{55, 25, 0};
constexpr float VIEW_DEPTH = 500;

AnimatorGraph VehicleGraph() {
    AnimatorGraph graph;
    graph.State("Parked");
    // Grows from nothing with a slight overshoot before settling at full size. The zero fade keeps
    // the parked, full-sized pose from blending into the start.
    graph.State("Create", Clip(0.3f).Scale("", {{0, 0}, {1, 1, Ease::OutBack}})).While("Create").Fade(0);
    return graph;
}

// Three nested levels keep movements apart: the root carries position and heading, the model can
// be moved within it, and the animator scales only the body. The vehicle is returned inactive.
WorldMapDrive::Vehicle AddVehicle(const Ref<Transform>& land, std::string name, MeshPtr mesh) {
    // Turned so that the camera's place in its space lies due south of it.
    constexpr Vec3 OFFSET = WorldMapControl::CAMERA_FOLLOW_OFFSET;
    const Ref<Transform> root = AddAnchor(land, std::move(name), {}, -glm::degrees(std::atan2(-OFFSET.x, -OFFSET.z)));
    const Ref<Transform> model = AddAnchor(root, "Model");
    const Ref<Animator> animator = AddModel(model, "Body", std::move(mesh))->gameObject->AddComponent<Animator>();
    animator->SetGraph(AnimatorGraph::Shared(VehicleGraph));
    root->gameObject->SetActive(false);
    return {root, model, animator};
}

void AddCamera(WorldMapManager& map, const Ref<Transform>& land) {
    const Ref<Transform> rig = AddAnchor(land, "CameraRig"), eye = AddAnchor(rig, "Camera");
    // The eye stays at the rig's origin and looks along the reversed target offset, which is the
    // direction from a camera standing at that offset back to its target.
    eye->SetLocalRotation(LookRotation(-WorldMapControl::CAMERA_TARGET_OFFSET));
    map.worldMap3DCam = eye->gameObject->AddComponent<Camera>();
    map.worldMap3DCam->backgroundColor = MAP_SEA_COLOR;
    map.worldMap3DCam->farClipPlane = VIEW_DEPTH;
    eye->gameObject->AddComponent<ColliderRaycaster>();

    map.worldMap3DControl = rig->gameObject->AddComponent<WorldMapControl>();
    map.worldMap3DControl->worldMapCam = map.worldMap3DCam;
    constexpr float HALF_A_ROW = 6;
    // One entry per site, in site order, so a stage's id is also its index here. A site at z 40
    // with an offset of -30 would give 40 - 30 + 6 = 16.
    for (const Vec3& site : MapLayout::SITES)
        map.worldMap3DControl->camMoneyPosition.push_back(site.z + WorldMapControl::CAMERA_TARGET_OFFSET.z +
                                                          HALF_A_ROW);

    const Ref<Transform> sun = AddAnchor(land, "Sun");
    sun->SetLocalEulerAngles(SUN_ANGLES);
    sun->gameObject->AddComponent<Light>();
}

void AddLand(WorldMapManager& map) {
    const Ref<Transform> land = AddAnchor(map.worldMap->transform, "Land", LAND_POSITION);
    AddCamera(map, land);
    AddModel(land, "Sea", MeshOf(MapSeaModel));
    for (int region = 0; region < MapLayout::REGION_COUNT; ++region)
        AddModel(land, "Island", MeshOf(MapIslandModel, region));
    // Pushed in id order, so that a stage's position in the list equals its stageIndex.
    for (int stageId = 0; stageId < MapLayout::STAGE_COUNT; ++stageId)
        map.worldMapStages.push_back(BuildMapStage(land, stageId));
    map.drive->worldMapCar = AddVehicle(land, "Car", MeshOf(DriveCarModel, 0));
    map.drive->worldMapAirplane = AddVehicle(land, "Airplane", MeshOf(MapAirplaneModel));
}

}  // namespace

void AddWorldMap(Ref<Transform> root, const HudLayers& hud) {
    WorldMapManager& map = *GameObject::Create("WorldMapManager", root)->AddComponent<WorldMapManager>();
    map.worldMap = GameObject::Create("WorldMap", map.transform);
    // Only this child is switched off. The manager's own object stays active, and everything added
    // below remains hidden until the map is activated.
    map.worldMap->SetActive(false);
    map.counters = map.worldMap->AddComponent<WorldMapCounters>();
    map.income = map.worldMap->AddComponent<WorldMapIncome>();
    map.popups = map.worldMap->AddComponent<WorldMapPopups>();
    // Has to exist before AddLand, which stores the car and the airplane in it.
    map.drive = map.worldMap->AddComponent<WorldMapDrive>();
    AddLand(map);
    AddMapScreen(map);
    AddMapButtons(map, hud);
}

void RegisterWorldMap() {
    Resources::AddTemplate(PoolPath(WorldMapCustomerType::Customer), BuildMapWalker);
    RegisterMapGallery();
}
