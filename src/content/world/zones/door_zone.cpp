/*
 * Builds a café entrance that can be bought: the boards that close the gap, the ribbon, the pad
 * with its price, and the door with two leaves that swing. BuildDoorArea puts all of them under
 * one zone object and hands them to its DoorCreateArea, which works with them from there. The
 * door's Animator, its Door component and its trigger share one object, and the animation finds
 * the two hinges by name.
 */
#include "content/kit/shapes.h"
#include "content/models/facilities/rooms.h"
#include "content/world/player.h"
#include "content/world/tuning.h"
#include "content/world/zones/zone_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "framework/motion/anim_hash.h"
#include "world/customers/door.h"
#include "world/zones/door_create_area.h"

namespace {

constexpr float SWING_DEGREES = 85;
constexpr Vec2 SWING_TRIGGER{DOOR_WIDTH, 3};

// The clips look for "LeftHinge" and "RightHinge", so these names must match the anchors in
// AddDoor. The leaves mirror each other, hence the opposite signs: Open holds the left hinge at
// -85 degrees and the right one at 85, and OutOpen swaps them.
AnimatorGraph DoorGraph() {
    constexpr float SWING_SECONDS = 0.2f;
    const auto swung = [](float degrees) {
        return Clip().Hold("LeftHinge", {0, degrees, 0}).Hold("RightHinge", {0, -degrees, 0});
    };
    AnimatorGraph graph;
    graph.State(AnimHash::Idle).Fade(SWING_SECONDS);
    graph.State(AnimHash::Open, swung(-SWING_DEGREES)).While(AnimHash::Open).Fade(SWING_SECONDS);
    graph.State(AnimHash::OutOpen, swung(SWING_DEGREES)).While(AnimHash::OutOpen).Fade(SWING_SECONDS);
    return graph;
}

Model ShutDoorModel(Style style) {
    return {DoorFrameModel(style), DoorLeafModel(style).At(-DOOR_WIDTH / 2, 0, 0).Around(2)};
}

Ref<GameObject> AddDoor(const Ref<Transform>& parent, Style style) {
    const Ref<Transform> door = AddAnchor(parent, "Door");
    AddModel(door, "Frame", MeshOf(DoorFrameModel, style));
    // The leaves swing open before whoever comes through, and are drawn round the chef, as people are: one that stood
    // open between him and the camera left only a faint silhouette of him in the doorway.
    AddModel(AddAnchor(door, "LeftHinge", {-DOOR_WIDTH / 2, 0, 0}), "Leaf", MeshOf(DoorLeafModel, style))->givesWay =
        true;
    // The half turn sits on the leaf and not on its hinge, because the clips set the hinge's own
    // rotation and would overwrite it there.
    AddModel(AddAnchor(door, "RightHinge", {DOOR_WIDTH / 2, 0, 0}), "Leaf", MeshOf(DoorLeafModel, style), {}, 180)
        ->givesWay = true;

    const auto animator = door->gameObject->AddComponent<Animator>();
    animator->SetGraph(AnimatorGraph::Shared(DoorGraph));
    door->gameObject->AddComponent<Door>()->doorAnimator = animator;
    AddTrigger(door->gameObject, SWING_TRIGGER);
    return door->gameObject;
}

}  // namespace

Ref<DoorCreateArea> BuildDoorArea(const Ref<Transform>& parent, const ZoneSpec& spec, float padZ) {
    const auto area = AddZone<DoorCreateArea>(parent, "DoorArea");
    area->createCost = Tuning(spec.stageId).BuildCost("Door");
    area->door = AddDoor(area->transform, {.stageId = spec.stageId});

    // The boards are drawn 2.3 wide, but their blocker fills the whole 2.6 of the gap, so nobody
    // slips past their ends. It hangs on the block and goes when that is switched off.
    area->block = AddModel(area->transform, "Block", MeshOf(BarrierModel, DOORWAY_WIDTH - 0.3f))->gameObject;
    AddBlocker(area->block->transform, {}, {DOORWAY_WIDTH, 0.3f});
    area->ribon = AddModel(area->transform, "Ribbon", MeshOf(DoorRibbonModel))->gameObject;
    area->ribon->SetActive(false);

    // A side entrance opens without the ceremony.
    area->isOnBoarding = spec.zone == Zone::Zone_1;
    // At other entrances `onBoarding` stays unset, so check `isOnBoarding` before using it.
    if (area->isOnBoarding) area->onBoarding = BuildCafeOpening(area->transform);

    OfferOnPad(area, spec,
               {.icon = FacilityIcon("Door", spec.stageId, ShutDoorModel),
                .position = {0, 0, padZ},
                .size = {DOORWAY_WIDTH, PAD_SIZE},
                .gaugeWidth = 4});
    return area;
}
