/*
 * Builds the pieces that zones have in common: the pad offer with its pop-up entrance, icons,
 * blockers, triggers and a striped barrier. OfferOnPad hides the facility, has AddEntrance make an
 * animator whose clip PopModels fills, and then hands the area to AddPad. Blockers and triggers
 * share one volume height and are centred at half of it, so they reach from their object's own
 * level up to 2. Icons are kept for the run under name and stage.
 */
#include "content/world/zones/zone_kit.h"

#include <map>

#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/motion/anim_hash.h"
#include "world/player/items/money_area.h"

using namespace palette;

namespace {

constexpr float ENTRANCE_SECONDS = 0.5f, VOLUME_HEIGHT = 2;

// Only the models grow: anchors, triggers and blockers are in use from the first frame.
void PopModels(Clip& clip, const Transform& part, const std::string& path) {
    // A money area and everything below it keep their size.
    if (part.GetComponent<MoneyArea>()) return;
    if (part.GetComponent<MeshRenderer>()) {
        // The path begins with the facility's name because the animator sits on its parent. The
        // walk stops at this object, as its children scale along with it.
        clip.Scale(path, {{0, Vec3(0.2f, 0.02f, 0.2f)},
                          {0.45f, Vec3(0.92f, 1.25f, 0.92f), Ease::OutQuad},
                          {0.72f, Vec3(1.06f, 0.9f, 1.06f)},
                          {1, Vec3(1)}});
        return;
    }
    for (const Transform* child : part.Children()) PopModels(clip, *child, path + "/" + child->Name());
}

// It goes on the facility's parent, as the facility may have an animator of its own.
Ref<Animator> AddEntrance(const Transform& facility) {
    Clip pop(ENTRANCE_SECONDS);
    PopModels(pop, facility, facility.Name());
    AnimatorGraph graph;
    graph.State(AnimHash::Idle);
    graph.State(AnimHash::Appear_object, std::move(pop)).While(AnimHash::Create).Fade(0);
    const auto animator = facility.Parent()->gameObject->AddComponent<Animator>();
    animator->SetGraph(std::move(graph));
    return animator;
}

}  // namespace

PadParts OfferOnPad(const Ref<BuildArea>& area, const ZoneSpec& spec, PadSpec pad) {
    area->Facility()->SetActive(false);
    // An area that already has an animator keeps it, so a second offer adds no other.
    if (!area->appearAnimator) area->appearAnimator = AddEntrance(*area->Facility()->transform);
    area->isADArea = spec.isADArea;
    pad.stageId = spec.stageId;
    return AddPad(area, pad);
}

SpritePtr FacilityIcon(const std::string& name, int stageId, std::function<Model(Style)> recipe) {
    struct Taken {
        std::map<std::pair<std::string, int>, SpritePtr> icons;
    };
    // This refers into the map, so the assignment below fills the cache. A later call with the
    // same name and stage gets the first picture, even if it brings another recipe.
    SpritePtr& icon = PerRun<Taken>().icons[{name, stageId}];
    // The painted grade reads better at this size than the wooden one.
    if (!icon) icon = ModelIcon([=] { return recipe({.stageId = stageId, .grade = 1}); });
    return icon;
}

void AddBlocker(const Ref<Transform>& parent, Vec3 position, Vec2 size) {
    const auto obstacle = AddAnchor(parent, "Blocker", position)->gameObject->AddComponent<NavMeshObstacle>();
    obstacle->SetCenter({0, VOLUME_HEIGHT / 2, 0});
    obstacle->SetSize({size.x, VOLUME_HEIGHT, size.y});
}

void AddTrigger(const Ref<GameObject>& object, Vec2 size) {
    const auto trigger = object->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->catchesRays = false;
    trigger->center = {0, VOLUME_HEIGHT / 2, 0};
    trigger->size = {size.x, VOLUME_HEIGHT, size.y};
}

Model BarrierModel(float length) {
    // A length of 5 gives 12 stripes of about 0.417, and a length of 1 is raised from 2 stripes to
    // 3 of about 0.333.
    const int stripes = std::max(3, static_cast<int>(length / 0.4f));
    const float width = length / stripes;
    const Model plank = Each(stripes, [=](int i) {
        return Box({width, 0.2f, 0.07f}, i % 2 ? WHITE : ORANGE).At((i + 0.5f) * width - length / 2, 0, 0);
    });
    // Each span has a post at both ends, so a length of 5 gives 2 spans of 2.5 and 3 posts.
    const int spans = std::max(1, static_cast<int>(length / 2));
    const Model post{Box({0.3f, 0.08f, 0.3f}, SLATE), Box({0.13f, 0.85f, 0.13f}, CREAM),
                     Sphere(0.1f, YELLOW, 8).Up(0.9f)};
    return {plank.Up(0.22f), plank.Up(0.55f), post.Row(spans + 1, {length / spans, 0, 0})};
}
