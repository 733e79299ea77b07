// The stage of the skin screens: a round dais with a gold rim under two spotlights, before a velvet curtain.
#include "content/views/skin/skin_stage.h"

#include <cmath>

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "features/shop/skin/mirror_camera.h"
#include "features/shop/skin/player_skin.h"
#include "features/shop/skin/skin_screen.h"

using namespace palette;

namespace {

constexpr float STAGE_DEPTH = -4000, DAIS_RADIUS = 1.35f;

Model Dais() {
    return {Cylinder(DAIS_RADIUS + 0.12f, 0.2f, WINE),
            Torus(DAIS_RADIUS + 0.1f, 0.05f, GOLD).Up(0.2f),
            Cylinder(DAIS_RADIUS, 0.26f, Color::Hex(0xFFE9C4)),
            Disc(0.9f, Color::Hex(0xFFF6D8)).Up(0.265f),
            Star(0.12f, 0.04f, GOLD).Pitch(90).At(0, 0.27f, -1.05f),
            Star(0.09f, 0.04f, GOLD).Pitch(90).At(-0.75f, 0.27f, -0.75f),
            Star(0.09f, 0.04f, GOLD).Pitch(90).At(0.75f, 0.27f, -0.75f)};
}

// Folds of velvet, and a pelmet over them.
Model Curtain() {
    Model curtain;
    for (int fold = -6; fold <= 6; ++fold)
        curtain += Cylinder(0.28f, 3.6f, fold % 2 ? WINE : Color::Hex(0x9E2B4B)).At(fold * 0.5f, 0, 0);
    curtain += RoundedBox({7, 0.5f, 0.4f}, Color::Hex(0x7A1E3A), 0.12f).At(0, 3.4f, -0.1f);
    curtain += Torus(0.12f, 0.03f, GOLD).Row(13, {0.5f, 0, 0}).At(-3, 3.4f, -0.32f);
    return curtain;
}

// A lamp on a pole that leans in towards the dais, with its pool of light on the floor before it.
Model Spotlight() {
    return {
        Cylinder(0.05f, 2.4f, CHARCOAL), Puck(0.22f, 0.06f, CHARCOAL),
        Model{Cone(0.16f, 0.24f, 0.34f, SLATE), Disc(0.15f, Color::Hex(0xFFF3B0)).Pitch(180)}.Roll(-35).At(0, 2.45f, 0),
        Disc(0.45f, Color::Hex(0xFFF0B8)).Up(0.005f).At(0.75f, 0, 0.1f)};
}

Model Floor() { return Slab({12, 0.1f, 8}, Color::Hex(0x4B2F5E), 0.2f).Up(-0.1f); }

}  // namespace

TexturePtr AddSkinStage(const Ref<Transform>& parent, SkinScreen& view, glm::ivec2 pictureSize, float viewHeight,
                        bool mirrored) {
    const Ref<Transform> stage = GameObject::Create("SkinStage", parent)->transform;
    stage->SetLocalPosition({0, STAGE_DEPTH, 0});
    AddModel(stage, "Floor", MeshOf(Floor));
    AddModel(stage, "Curtain", MeshOf(Curtain), {0, 0, 2.2f});
    AddModel(stage, "Dais", MeshOf(Dais));
    const MeshPtr lamp = MeshOf(Spotlight);
    AddModel(stage, "LeftLamp", lamp, {-1.95f, 0, 0.7f});
    // One lamp is the other seen in a mirror.
    AddModel(stage, "RightLamp", lamp, {1.95f, 0, 0.7f})->transform->SetLocalScale({-1, 1, 1});

    const PersonParts person = AddPerson(stage, wardrobe::PlayerSkin(0), "Figure");
    person.root->SetLocalPosition({0, 0.26f, 0});
    person.root->SetLocalEulerAngles({0, 180, 0});
    view.formModel = person.root->gameObject->AddComponent<PlayerSkin>();
    view.formModel->playerMeshRenderer = person.outfit;
    view.formModel->playerHatMeshRenderer = person.hat;
    view.aniModel = person.animator;

    const Ref<Light> light = GameObject::Create("Light", stage)->AddComponent<Light>();
    light->transform->SetLocalEulerAngles({40, 200, 0});

    const Ref<Camera> camera = GameObject::Create("Camera", stage)->AddComponent<Camera>();
    // Slightly from above, with the figure's middle in the middle of the picture.
    constexpr float DISTANCE = 7, PITCH = 6, MIDDLE = 1.1f;
    camera->transform->SetLocalPosition({0, MIDDLE + DISTANCE * std::tan(PITCH * DEG_TO_RAD), -DISTANCE});
    camera->transform->SetLocalEulerAngles({PITCH, 0, 0});
    camera->orthographicSize = viewHeight / 2;
    camera->backgroundColor = Color::Hex(0x3A2450);
    if (mirrored) camera->gameObject->AddComponent<MirrorCamera>()->cam = camera;
    return camera->targetTexture = RenderTexture::Create(pictureSize.x, pictureSize.y);
}
