/*
 * Assembles one restaurant plot of the world map and the small customers who walk there.
 * BuildMapStage makes the stage object first, and the helpers then hang models, colliders, signs
 * and walking spots under it, storing in its WorldMapStage what must be found again later. The
 * signs all start hidden, so a fresh stage shows just its plot and building. BuildMapWalker stands
 * apart from this: it needs no stage and returns a complete walker under the parent it is given.
 */
#include "content/kit/meshes.h"
#include "content/map/map_layout.h"
#include "content/map/map_models.h"
#include "content/map/map_parts.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/world/balloon_painter.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/map/world_map_customer.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_stage.h"
#include "ui/hud/world/object_gauge.h"

using namespace ui;
using MapLayout::FRONT_Z;
using MapLayout::PLOT_SIZE;

namespace {

// Signs are drawn at the size of a stage's balloons, and enlarged for the map's wider view.
constexpr float SIGN_SCALE = 2.1f;
constexpr Vec3 PIN_POSITION{0, 6.4f, 1.1f}, TITLE_POSITION{0, 0, -5.2f};
constexpr float WALKER_SCALE = 0.6f, WALKER_SPEED = 2;

// The squash ends at scale 1, the model's resting size, so the change to Idle shows no jump.
AnimatorGraph BuildingGraph() {
    AnimatorGraph graph;
    graph.State("Idle");
    const Clip::Keys squashAndStretch{
        {0, Vec3(1)}, {0.25f, Vec3(1.15f, 0.6f, 1.15f)}, {0.6f, Vec3(0.92f, 1.35f, 0.92f)}, {1, Vec3(1)}};
    graph.State("Appear_object", Clip(0.5f).Scale("", squashAndStretch)).Then("Idle");
    return graph;
}

// The clip finds the leaves by name, so "West" and "East" here must match the models that
// AddBuilding hangs under the door.
AnimatorGraph DoorGraph() {
    AnimatorGraph graph;
    graph.State("Shut");
    graph.State("Open", Clip().Move("West", {{0, Vec3(-0.5f, 0, 0)}}).Move("East", {{0, Vec3(0.5f, 0, 0)}}))
        .While("Open");
    return graph;
}

AnimatorGraph MarkerGraph() {
    AnimatorGraph graph;
    graph.State("Idle", Clip(1.1f).Looping().Bob("Bob", {0, 0.14f, 0}));
    return graph;
}

Ref<Animator> Animate(const Ref<Transform>& object, AnimatorGraph (*graph)()) {
    const Ref<Animator> animator = object->gameObject->AddComponent<Animator>();
    animator->SetGraph(AnimatorGraph::Shared(graph));
    return animator;
}

Ref<BoxCollider> AddBox(const Ref<Transform>& object, Vec3 center, Vec3 size) {
    const Ref<BoxCollider> box = object->gameObject->AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
    return box;
}

Ref<Transform> HiddenSign(const WorldMapStage& stage, std::string name, Vec3 position = PIN_POSITION) {
    const Ref<Transform> sign = AddAnchor(stage.transform, std::move(name), position);
    sign->SetLocalScale(SIGN_SCALE);
    sign->gameObject->SetActive(false);
    sign->gameObject->AddComponent<WorldMapCameraAngle>();
    return sign;
}

void AddBuilding(WorldMapStage& stage) {
    const Ref<Transform> building = AddAnchor(stage.transform, "Building");
    stage.worldMap3DStageOpenAnimator = Animate(building, BuildingGraph);
    AddBox(building, {0, 2, 0.6f}, {6.6f, 4, 4.8f});

    const Ref<Transform> door = AddAnchor(building, "Door", {0, 0, FRONT_Z - 0.08f});
    // As a trigger the threshold notices bodies without blocking them, and rays pass through it to
    // whatever lies behind. Along z it reaches from FRONT_Z - 0.48 to FRONT_Z + 0.72, covering
    // both sides of the door.
    const Ref<BoxCollider> threshold = AddBox(door, {0, 0.5f, 0.2f}, {1, 1, 1.2f});
    threshold->isTrigger = true;
    threshold->catchesRays = false;
    door->gameObject->AddComponent<WorldMapStageDoor>()->doorAnimator = Animate(door, DoorGraph);

    WorldMapStageObject& looks = stage.worldmap3DStageObject;
    // The plot hangs under the stage and not under the building, so the ground keeps still while
    // the building, with its door, squashes and stretches. All four renderers are listed together
    // because the open and closed materials below are meant for the whole set.
    looks.storeRenderers = {AddModel(stage.transform, "Plot", MeshOf(MapPlotModel, stage.stageIndex), {0, -0.01f, 0}),
                            AddModel(building, "Store", MeshOf(MapRestaurantModel, stage.stageIndex)),
                            AddModel(door, "West", MeshOf(MapDoorLeafModel), {-0.33f, 0, 0}),
                            AddModel(door, "East", MeshOf(MapDoorLeafModel), {0.33f, 0, 0})};
    looks.openMaterial = Material::Create();
    looks.closeMaterial = Material::Create(Color::Hex(0xEEEEFF), Shader::Grayscale);
    looks.closeMaterial->SetFloat("_EffectAmount", 0.8f);
}

void AddRewardPin(WorldMapStage& stage) {
    constexpr Vec2 SIZE{2.5f, 1.15f}, MIDDLE{0, 0.75f};
    BalloonPainter paint(BalloonPainter::ORDERS);
    const Ref<Transform> pin = HiddenSign(stage, "RewardPin");
    stage.worldMap3DStageRewardPin = pin->gameObject;
    pin->gameObject->AddComponent<WorldMapOfflineReward>()->stageIndex = stage.stageIndex;
    AddBox(pin, Vec3(MIDDLE, 0), {SIZE.x + 0.2f, SIZE.y + 0.3f, 0.1f});

    const Ref<Transform> bubble = paint.Bubble(pin, SIZE, MIDDLE)->transform;
    stage.worldMap3DStageRewardBalloonText =
        paint.Text(bubble, "0", HEADING.Sized(52).In(INK), {1.25f, 0.8f}, {0.47f, 0.03f});

    // Dial and number share the bubble without touching: the dial covers x from -1.12 to -0.2, and
    // the text box runs from about -0.16 to 1.1, inside a half width of 1.25.
    const Ref<Transform> dial = BalloonPainter::Anchor(bubble, "Gauge", {-0.66f, 0.03f});
    const auto gauge = stage.worldMap3DStageRewardGauge = dial->gameObject->AddComponent<ObjectGauge>();
    // Three discs are stacked in drawing order: a sand track, the green gauge at the same size,
    // and a smaller white one that hides the middle. What stays visible is a ring (0.92 - 0.7) / 2
    // = 0.11 wide.
    paint.Picture(dial, "Disc", Vec2(0.92f), {0, 0}, SAND);
    gauge->gauge = paint.Picture(dial, "Disc", Vec2(0.92f), {0, 0}, GREEN);
    gauge->gaugeTransform = gauge->gauge->transform;
    gauge->gaugeObject = gauge->gauge->gameObject;
    paint.Picture(dial, "Disc", Vec2(0.7f), {0, 0}, WHITE);

    // The size is divided by the scale that is then set on the transform, so the icon shows at
    // 0.62 whatever ICON_SCALE is. With a scale of 0.5 it would be made at 1.24 and shown at 0.62.
    // Both icons take the same place on the dial.
    const auto icon = [&] {
        const auto picture = paint.Picture(dial, "Money_0", Vec2(0.62f / WorldMapStage::ICON_SCALE));
        picture->transform->SetLocalScale(WorldMapStage::ICON_SCALE);
        return picture;
    };
    stage.worldMap3DStageRewardGaugeIcon = icon();
    stage.worldMap3DStageStaffThumbnail = icon();
}

Ref<GameObject> AddMarker(WorldMapStage& stage, std::string name, std::string_view icon) {
    BalloonPainter paint(BalloonPainter::NOTICES);
    const Ref<Transform> pin = HiddenSign(stage, std::move(name));
    // Only this child moves in MarkerGraph, which looks it up by the name "Bob". The collider sits
    // on the pin itself and so stays put while the balloon floats up and down.
    const Ref<Transform> bob = BalloonPainter::Anchor(pin, "Bob");
    paint.Picture(paint.Bubble(bob, {1.3f, 1.3f}, {0, 0.8f})->transform, icon, Vec2(1), {0, 0.03f});
    AddBox(pin, {0, 0.8f, 0}, {1.3f, 1.3f, 0.1f});
    Animate(pin, MarkerGraph);
    return pin->gameObject;
}

void AddTitle(WorldMapStage& stage) {
    BalloonPainter paint(BalloonPainter::GAUGES);
    const Ref<Transform> title = HiddenSign(stage, "Title", TITLE_POSITION);
    stage.stageTitle = title->gameObject;
    // The dark plate is 0.1 larger each way than the coloured one over it, which leaves an outline
    // of 0.05.
    paint.Picture(title, "Round", {3.3f, 0.7f}, {0, 0}, INK);
    paint.Picture(title, "Round", {3.2f, 0.6f}, {0, 0}, ThemeOf(stage.stageIndex).primary);
    paint.Text(title, Key(Format("Cafe_Name{0}", stage.stageIndex)), TITLE.Sized(38), {2.9f, 0.56f});
}

void AddWalks(WorldMapStage& stage) {
    const auto spot = [&](float x, float z) { return AddAnchor(stage.transform, "Spot", {x, 0, z}); };
    // Spots are local to the stage, so the same numbers serve every site.
    stage.customerPoints = {spot(0, FRONT_Z + 0.9f), spot(-3.8f, -3.5f), spot(3.9f, -3.5f), spot(3.9f, -1.5f)};
    stage.customerWaitStartPoint = spot(2.8f, -3.3f);
    stage.customerWaitPoint = {spot(0, -1.9f), spot(0.9f, -2.3f), spot(1.8f, -2.6f)};

    const Ref<NavMeshSurface> ground = stage.gameObject->AddComponent<NavMeshSurface>();
    // The main floor runs from the plot's low z edge to 0.4 short of FRONT_Z. The strip after it
    // is 0.8 wide, overlaps the floor by 0.6 and goes on to FRONT_Z + 1.4. Without it, the first
    // customer point at FRONT_Z + 0.9 would lie off the walkable ground.
    ground->AddFloor({-PLOT_SIZE.x / 2, -PLOT_SIZE.z / 2, PLOT_SIZE.x, PLOT_SIZE.z / 2 + FRONT_Z - 0.4f});
    ground->AddFloor({-0.4f, FRONT_Z - 1, 0.8f, 2.4f});
}

}  // namespace

Ref<WorldMapStage> BuildMapStage(const Ref<Transform>& land, int stageId) {
    // The id must have an entry in SITES; the lookup comes before anything is created.
    const Vec3 site = MapLayout::SITES.at(stageId);
    const auto stage = AddAnchor(land, Format("Stage{0}", stageId), site)->gameObject->AddComponent<WorldMapStage>();
    // Must be set before the helpers run, since they read it to choose meshes, theme colour and
    // name, and the reward pin copies it.
    stage->stageIndex = stageId;
    AddBuilding(*stage);
    AddRewardPin(*stage);
    stage->worldMap3DCurStagePin = AddMarker(*stage, "CurrentPin", "Skin/1");
    stage->worldMap3DStageClosePin = AddMarker(*stage, "ClosePin", "Lock");
    AddTitle(*stage);
    AddWalks(*stage);
    // Route points share the land's space with the site, so the site is subtracted to make them
    // local to the stage: a point at x 30 for a site at x 20 is stored as 10.
    for (const Vec3& waypoint : MapLayout::RouteFrom(stageId))
        stage->nextStagePath.push_back(AddAnchor(stage->transform, "Waypoint", waypoint - site));
    return stage;
}

Ref<GameObject> BuildMapWalker(Ref<Transform> parent) {
    const Ref<GameObject> root = GameObject::Create("MapWalker", parent);
    const PersonParts person =
        AddPerson(root->transform, wardrobe::Customer(Random::Range(0, wardrobe::CUSTOMER_LOOKS)));
    // Scales the figure alone. The collider and agent sit on the unscaled root, so the body box
    // keeps its height of 1.
    person.root->SetLocalScale(WALKER_SCALE);
    const Ref<BoxCollider> body = AddBox(root->transform, {0, 0.5f, 0}, {0.3f, 1, 0.3f});
    body->isVisitor = true;
    body->catchesRays = false;

    const Ref<WorldMapCustomer> walker = root->AddComponent<WorldMapCustomer>();
    walker->animator = person.animator;
    walker->agent = root->AddComponent<NavMeshAgent>();
    walker->agent->speed = WALKER_SPEED;
    // The walker starts with its agent off, and so does not navigate until the agent is enabled.
    walker->agent->SetEnabled(false);
    return root;
}
