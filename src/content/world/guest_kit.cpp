/*
 * Builds the picture bubbles, floor triggers, obstacles and chore mats that larger builders hang
 * on their objects. A bubble is layered by the order of its calls: AddBubblePicture takes its
 * sorting order from the parent's child count, so AddIconBubble adds the balloon, then the tail,
 * then the icon. Triggers and obstacles share one height and stand with their base at the given
 * centre.
 */
#include "content/world/guest_kit.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/look_at_the_camera.h"

namespace {

constexpr float VOLUME_HEIGHT = 2;
// Under the gauges and the orders.
constexpr int BUBBLE_ORDER = 50;

// The layers lie 0.005 apart in height, so that the discs do not share a plane and flicker. The
// rim is 0.07 wide, so the radius has to be larger than that.
Model ChoreMat(float radius) {
    return {Disc(radius, palette::WHITE).Up(0.03f), Disc(radius - 0.07f, palette::MINT).Up(0.035f),
            Ellipsoid({0.09f, 0.005f, 0.19f}, palette::WHITE).At(0.14f, 0.04f, 0).Mirrored()};
}

}  // namespace

Ref<SpriteRenderer> AddBubblePicture(const Ref<Transform>& parent, std::string_view sprite, Vec2 size, float y) {
    const auto picture = AddAnchor(parent, "Picture", {0, y, 0})->gameObject->AddComponent<SpriteRenderer>();
    picture->sprite = NamedSprite(sprite);
    picture->drawMode = SpriteDrawMode::Sliced;
    picture->size = size;
    // The new anchor already counts as a child here: under an empty parent the first picture gets
    // 51 and the third 53.
    picture->sortingOrder = BUBBLE_ORDER + parent->ChildCount();
    picture->drawOnTop = true;
    return picture;
}

Ref<GameObject> AddIconBubble(const Ref<Transform>& parent, std::string name, std::string_view icon, Vec3 position,
                              float size) {
    constexpr float TAIL = 0.13f, ICON_SHARE = 0.76f;
    const Ref<Transform> bubble = AddAnchor(parent, std::move(name), position);
    bubble->gameObject->SetActive(false);
    bubble->gameObject->AddComponent<LookAtTheCamera>();
    bubble->gameObject->AddComponent<HiddenUnderTheHud>();
    bubble->gameObject->AddComponent<ClearOfThePlayer>()->givesWayToHisReach = true;
    // At a size of 0.9 the balloon spans 0.13 to 1.03 above the position, with the icon, 0.684
    // across, centred at 0.58. The tail reaches up to 0.2 and so overlaps the balloon, leaving no
    // gap.
    AddBubblePicture(bubble, "Balloon", Vec2(size), TAIL + size / 2);
    AddBubblePicture(bubble, "BalloonTail", {0.3f, 0.18f}, TAIL - 0.02f);
    AddBubblePicture(bubble, icon, Vec2(size * ICON_SHARE), TAIL + size / 2);
    return bubble->gameObject;
}

void AddFloorTrigger(const Ref<GameObject>& object, Vec2 size, Vec3 centre) {
    const auto trigger = object->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->catchesRays = false;
    // The y of the flat size runs along z.
    trigger->size = {size.x, VOLUME_HEIGHT, size.y};
    trigger->center = centre + Vec::UP * (VOLUME_HEIGHT / 2);
}

void AddBlocker(const Ref<Transform>& parent, Vec2 size, Vec3 centre) {
    const auto blocker = AddAnchor(parent, "Blocker", centre)->gameObject->AddComponent<NavMeshObstacle>();
    blocker->SetSize({size.x, VOLUME_HEIGHT, size.y});
    blocker->SetCenter(Vec::UP * (VOLUME_HEIGHT / 2));
}

void AddChoreMat(const Ref<Transform>& parent, float radius) { AddModel(parent, "Mat", MeshOf(ChoreMat, radius)); }
