/*
 * Builds ground that is closed until it is opened: districts, the stage's expansion and floor
 * locks. The closed state is a fence with a blocker and a tinted cover; the opened state is an
 * inactive "Opened" object whose contents rise when it appears. Districts and the expansion also
 * have a pad with two looks, one for while the lot is still locked and one for when it can be
 * bought. The builders only prepare both states and pass the objects to the zone's component,
 * which switches between them.
 */
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/world/tuning.h"
#include "content/world/zones/zone_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "framework/motion/anim_hash.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/ditriction_animator_controller.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/upgrades/floor_lock.h"

using namespace palette;

namespace {

// The fence stands this far inside each edge of the lot, and the cover floats just above the
// stage's floor so that the two surfaces do not coincide.
constexpr float FENCE_INSET = 0.3f, COVER_HEIGHT = 0.025f;
constexpr Color COVER{0.25f, 0.3f, 0.85f, 0.3f}, NO_COVER{1, 1, 1, 0};

Model SuppliesModel() {
    // The band is 0.01 larger than the crate, so it shows on the crate's faces instead of
    // vanishing into them. The third crate stands at height 0.7, on top of the other two.
    const Model crate{RoundedBox(Vec3(0.7f), KRAFT), Box({0.16f, 0.71f, 0.71f}, CREAM)};
    const Model cone{Box({0.42f, 0.05f, 0.42f}, CORAL), Cone(0.17f, 0.04f, 0.55f, CORAL),
                     Cone(0.13f, 0.1f, 0.12f, WHITE).Up(0.22f)};
    const Model bucket{Cylinder(0.2f, 0.34f, STEEL), Disc(0.17f, TEAL).Up(0.345f)};
    return {crate, crate.Yaw(14).At(0.82f, 0, 0.1f), crate.Scaled(0.8f).Yaw(-20).At(0.35f, 0.7f, 0),
            cone.At(-0.3f, 0, 0.9f), bucket.At(0.7f, 0, 0.9f)};
}

// A lot of 6 x 6 has an inner size of 5.4 x 5.4, so the barriers stand at 2.7 on each side. Its
// shorter side reaches 6, so it also gets the supplies, at x 1.0 and z -1.8 near the back. A lot
// of 5 x 4 gets the barriers alone.
Model BuildingSiteModel(float width, float depth) {
    constexpr float ROOM_FOR_SUPPLIES = 6;
    const Vec2 inner = Vec2(width, depth) - 2 * FENCE_INSET;
    return {BarrierModel(inner.x).At(0, 0, inner.y / 2).MirroredZ(),
            BarrierModel(inner.y).Yaw(90).At(inner.x / 2, 0, 0).Mirrored(),
            When(std::min(width, depth) >= ROOM_FOR_SUPPLIES,
                 SuppliesModel().At(inner.x / 2 - 1.7f, 0, 0.9f - inner.y / 2))};
}

// Drawn in plain white, so that the colour and transparency come from the material and can be
// changed by swapping it.
Model CoverModel(float width, float depth) { return Tile(width, depth, {1, 1, 1, 1}).Up(COVER_HEIGHT); }

Ref<MeshRenderer> AddCover(const Ref<Transform>& parent, Vec2 size) {
    const Ref<MeshRenderer> cover = AddModel(parent, "Cover", MeshOf(CoverModel, size.x, size.y));
    cover->SetSharedMaterial(Material::Create(COVER));
    return cover;
}

Ref<GameObject> AddFence(const Ref<Transform>& parent, Vec2 size) {
    const Ref<MeshRenderer> fence = AddModel(parent, "Fence", MeshOf(BuildingSiteModel, size.x, size.y));
    // One solid block over the whole lot rather than four walls. For a side of 6 it measures 5.7
    // and so reaches 0.15 beyond the barriers.
    AddBlocker(fence->transform, {}, size - FENCE_INSET);
    return fence->gameObject;
}

Ref<GameObject> AddClosedLot(const Ref<Transform>& parent, Vec2 size) {
    const Ref<GameObject> fence = AddFence(parent, size);
    // The cover hangs on the fence, as the blocker does, so switching off the returned object
    // clears tint, barriers and obstacle together.
    AddCover(fence->transform, size);
    return fence;
}

AnimatorGraph RiseGraph() {
    AnimatorGraph graph;
    graph.State(AnimHash::Idle);
    // Grows from a twentieth of the height to the full height, with OutBack carrying it slightly
    // past before it settles. Without a fade the flat first pose applies at once; blending in from
    // Idle would show the lot at full height first.
    graph.State(AnimHash::Appear_object, Clip(0.45f).Scale("", {{0, Vec3(1, 0.05f, 1)}, {1, Vec3(1), Ease::OutBack}}))
        .While(AnimHash::Create)
        .Fade(0);
    return graph;
}

// What the stage puts under it rises from the floor.
Ref<Animator> AddOpenedLot(const Ref<Transform>& parent) {
    const Ref<GameObject> opened = AddAnchor(parent, "Opened")->gameObject;
    // Inactive from the start, so whatever the stage puts under it stays hidden until the lot is
    // opened.
    opened->SetActive(false);
    const auto animator = opened->AddComponent<Animator>();
    animator->SetGraph(AnimatorGraph::Shared(RiseGraph));
    return animator;
}

// One of the looks that a pad's face switches between.
Ref<Transform> AddLook(const PadParts& pad, std::string name, bool shown) {
    const Ref<Transform> look = AddAnchor(pad.face, std::move(name));
    look->gameObject->SetActive(shown);
    return look;
}

// The look of a pad that is not for sale yet, which the chef walks over: the balloon over it says the same.
Ref<Transform> AddLockedLook(const PadParts& pad, std::string name) {
    const Ref<Transform> look = AddLook(pad, std::move(name), true);
    look->gameObject->AddComponent<ClearOfThePlayer>()->liesUnderHim = true;
    return look;
}

// Does not play by itself: somebody has to start it. It then throws 70 pieces at once and 50 more
// a quarter of a second later.
Ref<ParticleSystem> AddConfetti(const Ref<Transform>& parent, Vec3 position) {
    const auto confetti = AddAnchor(parent, "Confetti", position)->gameObject->AddComponent<ParticleSystem>();
    confetti->settings = {.playOnAwake = false,
                          .bursts = {{0, 70}, {0.25f, 50}},
                          .coneAngle = 45,
                          .lifetime = {1.2f, 1.9f},
                          .speed = {7, 12},
                          .size = {0.16f, 0.28f},
                          .rotation = {0, 360},
                          .flutter = {1, 3},
                          .gravity = {0, -7, 0},
                          .drag = 1.5f,
                          .colors = {RED, YELLOW, TEAL, PINK, BLUE},
                          .sprite = NamedSprite("Pad/Gauge")};
    return confetti;
}

}  // namespace

Ref<DistrictArea> BuildDistrict(const Ref<Transform>& parent, const ZoneSpec& spec, int number, const LotSpec& lot) {
    const std::string row = "District_" + std::to_string(number);
    const auto area = AddZone<DistrictArea>(parent, row);
    // District 0 has no tuning row: its key and cost keep their defaults, and only the object's
    // name carries the number.
    if (number > 0) {
        const Tuning tuning(spec.stageId);
        area->upgradableObjectDataKey = tuning.Key(row);
        area->createCost = tuning.BuildCost(row);
    }
    area->barrier = AddClosedLot(parent, lot.size);
    area->GO_Opened = AddOpenedLot(area->transform)->gameObject;
    area->GO_Opened->AddComponent<DitrictionAnimatorController>();

    const PadParts pad = AddPad(
        area, {.stageId = spec.stageId, .icon = NamedSprite("Unlock"), .position = lot.padPosition, .color = PURPLE});
    const Ref<Transform> locked = AddLockedLook(pad, "Lock");
    AddPadIcon(locked, "Padlock", NamedSprite("Lock"), {0, 0.4f}, 0.95f);
    AddPadIcon(locked, "Star", NamedSprite("Star"), {-0.33f, -0.42f}, 0.6f);
    area->TMP_Condition_Level = AddPadLabel(locked, "Level", {0.3f, -0.42f}, {0.7f, 0.8f});
    area->GO_Lock = locked->gameObject;

    const Ref<Transform> unlocked = AddLook(pad, "Unlock", false);
    area->TF_UnlockIcon = pad.icon->transform;
    // The pad's own icon and price move under the "Unlock" look, so that they show and hide with
    // it. This has to follow AddPad, which creates them. Passing false keeps their local placement
    // on the face.
    area->TF_UnlockIcon->SetParent(unlocked, false);
    area->TF_UnlockText = AddPadCaption(unlocked, "EXPAND", {})->transform->Parent();
    area->costObject->transform->SetParent(unlocked, false);
    area->GO_Unlock = unlocked->gameObject;
    return area;
}

Ref<ExpandStageArea> BuildExpandStageArea(const Ref<Transform>& parent, const ZoneSpec& spec, const LotSpec& lot) {
    // Priced from the second zone's rows whatever `spec.zone` says, since that is the zone it
    // opens.
    const Tuning tuning(spec.stageId, Zone::Zone_2);
    const auto area = AddZone<ExpandStageArea>(parent, "ExpandStageArea");
    area->gameObject->SetActive(false);
    area->upgradableObjectDataKey = tuning.Key("Stage");
    area->createCost = tuning.BuildCost("Stage");
    area->spriteStorage = Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    area->disableObject = AddClosedLot(parent, lot.size);
    area->appearAnimator = AddOpenedLot(area->transform);
    area->createObject = area->appearAnimator->gameObject;
    area->PS_Confetti = AddConfetti(area->transform, lot.padPosition);

    // The pad is made without an icon. Its empty icon moves to the "Condition" look below, and its
    // sprite has to be set later to show what is still required. The price stays outside both
    // looks, unlike a district's, so it is shown and hidden separately.
    const PadParts pad = OfferOnPad(area, spec, {.position = lot.padPosition, .color = PURPLE});
    const Ref<Transform> condition = AddLockedLook(pad, "Condition");
    area->icon = pad.icon;
    area->icon->transform->SetParent(condition, false);
    area->conditionText = AddPadLabel(condition, "Count", {0, -0.45f}, {1.5f, 0.7f});
    area->conditionObject = condition->gameObject;

    const Ref<Transform> onSale = AddLook(pad, "Expand", false);
    AddPadIcon(onSale, "Icon", NamedSprite("Icon/Hammer"), {0, 0.66f}, 0.65f);
    AddPadCaption(onSale, "EXPAND", {0, 0.12f});
    area->expandObject = onSale->gameObject;
    return area;
}

Ref<FloorLock> BuildFloorLock(const Ref<Transform>& parent, int /*stageId*/, Vec2 size) {
    const auto lock = AddZone<FloorLock>(parent, "FloorLock");
    // The cover lies beside the fence here and not under it, so the floor's look can change by
    // material while the obstacles are switched on their own. The clear material comes first in
    // the list, and the tinted one that the cover wears now comes second.
    const Ref<MeshRenderer> cover = AddCover(lock->transform, size);
    lock->floorRenderers = {cover};
    lock->floorMaterials = {Material::Create(NO_COVER), cover->SharedMaterial()};
    lock->obstacles = {AddFence(lock->transform, size)};
    lock->lockIconObject =
        AddPadIcon(AddPadFace(lock->transform), "Padlock", NamedSprite("Lock"), {}, 1.3f)->gameObject;
    return lock;
}
