#include "content/kit/meshes.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/models/gadgets.h"
#include "content/models/items/items.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/world/player.h"
#include "content/world/player/effects.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "features/boosts/boost_object_item.h"
#include "features/shop/skin/player_skin.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/player.h"
#include "world/player/player_move.h"

namespace {

using namespace palette;

Ref<GameObject> AddHiddenProp(const Ref<Transform>& parent, std::string name, MeshPtr mesh) {
    const Ref<GameObject> prop = AddModel(parent, std::move(name), std::move(mesh))->gameObject;
    prop->SetActive(false);
    return prop;
}

// How many he carries, over a stack that is taller than is drawn: white and outlined, turned to the camera, over what
// stands in front of it.
void AddCarriedCount(Player& player, const Ref<Transform>& hands) {
    constexpr int OVER_THE_EFFECTS = 20;
    constexpr float COUNT_FADED_ALPHA = 0.2f;
    player.carriedCount = AddAnchor(hands, "CarriedCount");
    player.carriedCount->gameObject->AddComponent<LookAtTheCamera>();
    const auto canvas = ui::WorldCanvas(player.carriedCount, "Canvas", {160, 70}, OVER_THE_EFFECTS);
    canvas->drawOnTop = true;
    // It stays just over his head and gives way instead, as his "MAX" does, to the prices, marks and labels that it
    // comes over or beside: lifted clear of them, it hung far over him, where it read as nobody's.
    const Ref<ClearOfThePlayer> clear = canvas->gameObject->AddComponent<ClearOfThePlayer>();
    clear->fadesOverThePlayer = false;
    clear->readsWithAPriceBeside = true;
    clear->goesOutOverWords = true;
    clear->fadedAlpha = COUNT_FADED_ALPHA;
    player.carriedCountText = ui::Label(canvas, "0", ui::NUMBER.Sized(52)).At(0, 0);
    // The count climbs and falls through the same figures with every load that he picks up and hands over.
    constexpr int KEPT_COUNTS = 32;
    player.carriedCountText->KeepEarlierTexts(KEPT_COUNTS);
    player.carriedCount->gameObject->SetActive(false);
}

void AddHands(Player& player) {
    // The game places the stack by the chest; this moves it clear of the big head.
    const Ref<Transform> hands = AddAnchor(player.transform, "Hands", {0, 0.02f, CARRY_POINT.z - 0.4f});
    player.itemParent = AddAnchor(hands, "Stack", {0, 0.8f, 0.4f});
    const MeshPtr tray = MeshOf(+[] { return ServingTray(RED).Up(0.1f - TRAY_HEIGHT); });
    player.trayRenderer = AddModel(hands, "Tray", tray, player.itemParent->LocalPosition());
    player.trayRenderer->SetEnabled(false);
    for (Ref<Transform>& column : player.foodParent) column = AddAnchor(player.trayRenderer->transform, "Column");
    AddCarriedCount(player, hands);
}

void AddRidesAndPacks(Player& player, const Ref<Transform>& back) {
    player.moveSpeedPurchaseObject =
        AddHiddenProp(player.transform, "Scooter", MeshOf(+[] { return ScooterModel(GOLD).Up(-0.03f); }));
    player.capacityPurchaseObject =
        AddHiddenProp(back, "GoldenPack", MeshOf(+[] { return BackpackModel(GOLD).Scaled(1.1f); }));
    player.capacityBoostObject = AddHiddenProp(back, "Backpack", MeshOf(BackpackModel, ORANGE));

    const Ref<Transform> rides = AddAnchor(player.transform, "Rides");
    player.moveSpeedBoostObject = rides->gameObject;
    player.moveSpeedBoostObject->SetActive(false);
    player.moveSpeedBoostObjectClass = rides->gameObject->AddComponent<BoostObjectItem>();
    player.moveSpeedBoostObjectClass->boostObject = {AddModel(rides, "Skateboard", MeshOf(SkateboardModel))->gameObject,
                                                     AddHiddenProp(rides, "Duck", MeshOf(RideDuckModel, YELLOW))};
}

// Where the feet are, drawn over floors and pads: with the camera's pitch, a body standing just beyond a pad covers
// its middle, and only this tells whether the player stands on it.
void AddFeetRing(const Ref<Transform>& parent) {
    // The outer edge of the pictures' bands, as a share of their half width. The edge lies level with the marks' edges.
    constexpr float LIFT = 0.06f, EDGE_LIFT = 0.02f, PICTURE_EDGE = 60.f / 64;
    // Over the pads' faces, under the signs and balloons.
    constexpr int SORTING_ORDER = -6;
    const auto addRing = [&](std::string name, float lift, Color color) {
        const Ref<Transform> flat = AddAnchor(parent, std::move(name), {0, lift, 0});
        flat->SetLocalEulerAngles({90, 0, 0});
        const auto ring = flat->gameObject->AddComponent<SpriteRenderer>();
        ring->sprite = NamedSprite("Player/" + flat->Name());
        ring->drawMode = SpriteDrawMode::Sliced;
        ring->size = Vec2(2 * FEET_RING_RADIUS / PICTURE_EDGE);
        ring->color = color;
        ring->sortingOrder = SORTING_ORDER;
        return ring;
    };
    addRing("FeetRing", LIFT, {1, 1, 1, 0.9f});
    // Its outer edge again, over whatever stands in front of it, the player's own legs too: with the camera behind him
    // they hide the ring's far half, where the edge of a mark beyond him shows over them, so that without it a ring
    // that falls short of the mark looks as if it lay over it.
    addRing("FeetRingEdge", EDGE_LIFT, WHITE)->drawOnTop = true;
}

void AddEffects(Player& player) {
    const Ref<Transform> feet = AddAnchor(player.transform, "Feet", {0, 0.18f, -0.2f});
    player.footFx1 = AddParticleBalloon(feet, ParticleType::FootEffect1);
    player.footFx2 = AddParticleBalloon(feet, ParticleType::FootEffect2);
    const Ref<Transform> waist = AddAnchor(player.transform, "Waist", {0, 0.7f, 0});
    player.speedUpParticle = AddSpeedStreaks(waist);
    player.clothChangeFX = AddEffect(waist, ParticleType::BuildEffect);
    player.clothChangeFX->transform->SetLocalScale(0.55f);
}

}  // namespace

Ref<Player> BuildPlayer(Ref<Transform> parent) {
    const Ref<GameObject> object = GameObject::Create("Player", parent);
    const Ref<Player> player = object->AddComponent<Player>();
    player->thisAgent = object->AddComponent<NavMeshAgent>();
    player->playerMove = object->AddComponent<PlayerMove>();
    player->playerMove->player = player;

    const Ref<CapsuleCollider> body = object->AddComponent<CapsuleCollider>();
    body->radius = PLAYER_BODY_RADIUS;
    body->height = PERSON_HEIGHT;
    body->center = {0, PERSON_HEIGHT / 2, 0};
    body->isVisitor = true;
    body->catchesRays = false;

    const PersonParts person = AddPerson(object->transform, wardrobe::PlayerSkin(0));
    for (const Ref<MeshRenderer>& part : person.root->gameObject->GetComponentsInChildren<MeshRenderer>(true))
        part->showsThrough = true;
    AddFeetRing(object->transform);
    player->thisAnimator = person.animator;
    player->modelTransform = person.root;
    player->head = person.root->Find("Body/Head");
    player->playerSkin = object->AddComponent<PlayerSkin>();
    player->playerSkin->playerMeshRenderer = person.outfit;
    player->playerSkin->playerHatMeshRenderer = person.hat;

    AddHands(*player);
    AddRidesAndPacks(*player, person.back);
    AddEffects(*player);
    // What he rides, wears on his back and holds goes with him, and never hides him.
    for (const Ref<MeshRenderer>& part : object->GetComponentsInChildren<MeshRenderer>(true))
        part->carried = !part->showsThrough;
    return player;
}
