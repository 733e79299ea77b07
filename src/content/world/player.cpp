/*
 * Assembles what surrounds the player: the camera, the sun, the skins, the managers and the sign
 * overhead, along with the gallery's pictures of him. RegisterPlayerContent stores sprites,
 * templates and pictures under their names; AddPlayerManagers builds the live objects under one
 * root and returns those that the caller still has to link. CameraSideReachOn stands apart from
 * both and turns a stage's camera angle into the direction and distance that floor triggers use.
 */
#include "content/world/player.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/pictures.h"
#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/models/theme.h"
#include "content/world/player/cut_scenes.h"
#include "content/world/player/effects.h"
#include "content/world/player/guidance.h"
#include "content/world/player/item_templates.h"
#include "content/world/pools.h"
#include "content/world/stations.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/kept_scale.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_object_item.h"
#include "features/shop/skin/skin_stats.h"
#include "statics/shop/skin.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/follow_target.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/manager.h"
#include "world/player/skins/skin_manager.h"
#include "world/zones/camera_side_reach.h"

namespace {

void AddCamera(const Ref<Transform>& root) {
    const Ref<GameObject> object = GameObject::Create("Main Camera", root);
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->isMain = true;
    // The camera starts at the size that MyCamera counts as its origin, so the two agree before
    // anything zooms.
    camera->orthographicSize = MyCamera::ORIGIN_OFFSET_SIZE;
    object->AddComponent<KeepsScaleWhenWide>();
    camera->backgroundColor = palette::GRASS;
    object->AddComponent<ColliderRaycaster>();

    const Ref<FollowCamera> follow = object->AddComponent<FollowCamera>();
    // FollowCamera and MyCamera each keep their own link to the one camera. MyCamera has to be
    // linked first, as the next statement reaches it through the FollowCamera.
    follow->myCamera = object->AddComponent<MyCamera>();
    follow->camera = follow->myCamera->camera = camera;
}

// Over the left shoulder at a yaw of 45, and over the right one at 135.
Ref<GameObject> AddSun(const Ref<Transform>& root) {
    const Ref<Transform> sun = AddAnchor(root, "Main Light");
    // The light heads for 75. That is 30 to the right of a view at 45, so it comes from behind on
    // the left; it is 60 to the left of a view at 135, so it comes from behind on the right.
    // Another yaw has to be checked against both views.
    sun->SetLocalEulerAngles({55, 75, 0});
    sun->gameObject->AddComponent<Light>();
    return sun->gameObject;
}

Ref<GameObject> AddMaxSign(const Ref<Transform>& parent) {
    constexpr int OVER_THE_EFFECTS = 20;
    constexpr float MAX_FADED_ALPHA = 0.12f;
    // Sits at the origin of its parent, which does the following, so it needs no movement of its
    // own. It starts hidden.
    const auto sign = ui::WorldCanvas(parent, "MaxSign", {160, 70}, OVER_THE_EFFECTS).Hidden();
    sign->drawOnTop = true;
    const Ref<ClearOfThePlayer> clear = sign->gameObject->AddComponent<ClearOfThePlayer>();
    clear->fadesOverThePlayer = false;
    clear->fadedAlpha = MAX_FADED_ALPHA;
    ui::Tag(sign, ui::Key("MAX_TAG")).Scaled(1.3f).At(0, 0);
    return sign;
}

// Sets the two meshes only; the other fields of SkinData keep their defaults.
SkinData Outfit(const PersonLook& look) { return {.clothMesh = OutfitMesh(look), .hatMesh = HatMesh(look)}; }

void AddSkinManager(const Ref<Transform>& root) {
    const Ref<GameObject> object = GameObject::Create("SkinManager", root);
    const Ref<SkinManager> skins = object->AddComponent<SkinManager>();
    skins->skinStats = object->AddComponent<SkinStats>();
    // The outfit and the thumbnail are added in the same pass, so one index means the same skin in
    // both lists. The sprites are numbered from 1: skin 0 has the picture "Skin/1".
    for (int index = 0; index < wardrobe::PLAYER_SKINS; ++index) {
        skins->skinData.push_back(Outfit(wardrobe::PlayerSkin(index)));
        skins->spriteSkinThumbs.push_back(NamedSprite(Format("Skin/{0}", index + 1)));
    }
    // Each theme adds one entry with an outfit for every worker level. The event theme goes into a
    // list of its own and takes no place among the others: with the event theme second of three,
    // the third would be at index 1 of workerSkinData.
    for (const Theme& theme : Themes()) {
        WorkerSkinData uniforms;
        for (int level = 0; level < wardrobe::WORKER_LEVELS; ++level)
            uniforms.skinData.push_back(Outfit(wardrobe::Worker(theme, level)));
        (theme.stageId == EVENT_THEME_STAGE_ID ? skins->eventWorkerSkinData : skins->workerSkinData)
            .push_back(uniforms);
    }
}

void AddPlayerPicture(const std::string& name, std::function<void(Player&)> dress) {
    // The builder runs later than this call, so it keeps its own copy of dress.
    Gallery::AddModel("player/" + name, [dress](Ref<Transform> parent) {
        const Ref<Player> player = BuildPlayer(parent);
        dress(*player);
        // Only the picture is wanted: there is no game to steer in.
        const Ref<GameObject> object = player->gameObject;
        // Comes after dress, which can thus still work with live components. Only those on the
        // player's own object are switched off, not those on its children, and the transform is
        // left alone because it places the picture.
        for (Component* component : object->Components())
            if (component != object->transform.Get()) component->SetEnabled(false);
        return object;
    }).After(0.5f);
}

void AddPlayerPictures() {
    // As many as the game draws of a stack of five, and over them how many there are.
    AddPlayerPicture("carrying", [](Player& player) {
        constexpr int CARRIED = 5;
        Ref<Transform> below = player.itemParent;
        for (int i = 0; i < CARRIED; ++i) {
            const Ref<Item> item = Template(PoolPath(ItemType::Zerazo1)).Instantiate<Item>(below);
            // Once an index is past the limit, all later ones are too, so the shown items are the
            // lowest of the pile.
            const bool isShown = i < Player::ShownCarried(*item, Player::SHOWN_CARRIED_HEIGHT);
            // Each item is a child of the one below, so the tilts add up: -0.6, -1.8, -3.6, -6 and
            // -9 degrees, which bends the pile more towards its top. Scale is inherited as well,
            // so a hidden item, at scale 0, hides whatever stands on it. The first rests on the
            // parent without an offset.
            item->transform->SetLocalPose({0, i == 0 ? 0 : item->itemSizeY, 0}, Euler(-0.6f * (i + 1), 0, 0),
                                          Vec3(isShown ? 1.f : 0.f));
            for (const Ref<MeshRenderer>& part : item->GetComponentsInChildren<MeshRenderer>()) part->carried = true;
            if (isShown) {
                // Moved again for each shown item, so it ends up over the topmost one that is seen
                // rather than over the whole pile. The position is in world space, as the items
                // are tilted within one another.
                player.carriedCount->SetPosition(item->transform->Position() +
                                                 Vec3(0, item->itemSizeY + Player::CARRIED_COUNT_LIFT, 0));
            }
            below = item->transform;
        }
        // Turned to the picture's camera rather than the game's, which a picture has none of.
        player.carriedCount->GetComponent<LookAtTheCamera>()->SetEnabled(false);
        // The sign has to have stopped turning itself by now, or this rotation would be
        // overwritten.
        player.carriedCount->SetRotation(Euler(0, 180, 0));
        player.carriedCount->gameObject->SetActive(true);
        player.carriedCountText->SetText(std::to_string(CARRIED));
        player.thisAnimator->SetFloat("Carry", 1);
    });
    AddPlayerPicture("scooter", [](Player& player) {
        player.moveSpeedPurchaseObject->SetActive(true);
        player.capacityPurchaseObject->SetActive(true);
        // Only the model is raised; the player's own object stays on the floor.
        player.modelTransform->SetLocalPosition({0, 0.2f, 0});
        player.thisAnimator->SetBool("Segway", true);
    });
}

}  // namespace

void RegisterPlayerContent() {
    AddSprite("Player/FeetRing", [] { return Drawing("feet_ring", palette::WHITE); });
    AddSprite("Player/FeetRingEdge", [] { return Drawing("feet_ring_edge", palette::WHITE); });
    RegisterItemTemplates();
    RegisterEffects();
    RegisterGuidance();
    RegisterDirectionCharacters();
    AddPlayerPictures();
}

// The view looks along (sin yaw, cos yaw) on the floor, so the negated vector points back to the
// camera: about (-0.71, 0, -0.71) at a yaw of 45 and (-1, 0, 0) at 90. The reach is the floor
// distance hidden behind him up to the given height, plus his body's radius and less that of the
// ring at his feet. It is held at 0 where the ring would outweigh the rest. A stage without data
// gets the usual yaw.
CameraSideReach CameraSideReachOn(int stageId, float drawnUpTo) {
    const Statics::StageData* stage = Statics::StageData::OfStage(stageId);
    const float yaw = glm::radians(stage ? static_cast<float>(stage->camera_angle) : StationSpec::USUAL_VIEW_YAW);
    return {
        .towardsCamera = {-std::sin(yaw), 0, -std::cos(yaw)},
        .reach = std::max(
            CameraSideReach::HiddenBehind(drawnUpTo, MyCamera::PITCH) + PLAYER_BODY_RADIUS - FEET_RING_RADIUS, 0.f)};
}

PlayerManagers AddPlayerManagers(Ref<Transform> root) {
    GameObject::Create("Resolution", root)->AddComponent<Manager>();
    AddPoolManager(root);
    AddCamera(root);
    AddJoystick(root);
    AddSkinManager(root);
    AddDirectionManager(root);
    GameObject::Create("GuideManager", root)->AddComponent<GuideManager>();

    // No target is set here, which is why it is returned. It has to exist before the sign, which
    // hangs from it.
    const Ref<FollowTarget> overhead = GameObject::Create("Overhead", root)->AddComponent<FollowTarget>();
    // The fields are filled by position, so this order has to match the one in PlayerManagers.
    return {AddSun(root), overhead, AddMaxSign(overhead->transform)};
}
