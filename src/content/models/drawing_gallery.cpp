/*
 * Sets up one test picture that puts shaders, shadows, sprites and particles side by side, and
 * registers it once per quality level. Each helper adds its own group under a common root, and
 * none depends on another having run. They agree on the layout through Spot, which turns places in
 * the picture into places on the floor, and through VIEW_ANGLES, which the camera and the sprites
 * share.
 */
#include "content/models/drawing_gallery.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/cars.h"
#include "content/models/items/food.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

const Vec3 VIEW_ANGLES{50, 45, 0};

// The spot on the floor that is seen so far right of the picture's centre, and so far beyond it.
Vec3 Spot(float right, float beyond) { return Euler(0, VIEW_ANGLES.y, 0) * Vec3(right, 0, beyond); }

void AddCameraAndSun(const Ref<Transform>& root) {
    // Steps back 40 units against the viewing direction, which keeps the origin in the centre of
    // the picture. The view is orthographic, so this distance does not change the size of things.
    const Ref<Transform> eye = AddAnchor(root, "Camera", Euler(VIEW_ANGLES) * Vec3(0, 0, -40));
    eye->SetEulerAngles(VIEW_ANGLES);
    eye->gameObject->AddComponent<Camera>()->orthographicSize = 9;
    AddAnchor(root, "Sun")->gameObject->AddComponent<Light>()->transform->SetEulerAngles({50, -30, 0});
}

void AddTexturedFloor(const Ref<Transform>& root) {
    constexpr int TILE_PIXELS = 64;
    // Two sand squares on opposite corners of a cream bitmap make a checkerboard that joins up
    // with itself when repeated.
    Bitmap tiles(2 * TILE_PIXELS, 2 * TILE_PIXELS, palette::CREAM);
    for (const int corner : {0, TILE_PIXELS})
        tiles.Paste(Bitmap(TILE_PIXELS, TILE_PIXELS, palette::SAND), corner, corner);

    MeshData floor{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-20, -20), Vec2(-20, 20), Vec2(20, 20), Vec2(20, -20)})
        floor.vertices.push_back({.position = {corner.x, 0, corner.y}, .uv = corner / 3.f});
    const MaterialPtr material = Material::Create();
    material->texture = Texture::Create(std::move(tiles), TextureWrap::Repeat);
    AddModel(root, "Floor", Mesh::Create(std::move(floor)))->SetSharedMaterial(material);
}

void AddMaterials(const Ref<Transform>& root) {
    float right = -3.8f;
    for (const Shader shader : {Shader::Lit, Shader::Outline, Shader::Grayscale, Shader::WhiteOut, Shader::Unlit}) {
        // Each burger gets a material of its own, because the shader is what differs. The effect
        // and outline values are the same for all five, so the row compares shaders and not
        // settings.
        const MaterialPtr material = Material::Create(Color::WHITE, shader);
        material->SetFloat("_EffectAmount", 0.8f);
        material->SetFloat("_OutlineWidth", 7);
        material->SetColor("_OutlineColor", palette::TEAL);
        const Ref<MeshRenderer> burger = AddModel(root, "Burger", MeshOf(food::Burger), Spot(right, 1));
        burger->SetSharedMaterial(material);
        burger->transform->SetLocalScale(2);
        burger->gameObject->AddComponent<BlobShadow>()->size = Vec2(0.8f);
        right += 1.9f;
    }
    // Stands at 3.8, where the loop has put its last burger (-3.8 + 4 * 1.9), so that something is
    // seen through the glass.
    AddModel(root, "Cover", MeshOf(Dome, 1.1f, 1.6f, palette::GLASS, 24), Spot(3.8f, 1))
        ->SetSharedMaterial(Material::Create(Color::WHITE.WithAlpha(0.45f)));
}

void AddCars(const Ref<Transform>& root) {
    for (const int kind : {0, 1}) {
        const Ref<MeshRenderer> car =
            AddModel(root, "Car", MeshOf(DriveCarModel, kind), Spot(kind ? 2.4f : -2.4f, 6), 180);
        AddShadow(car->transform, car->mesh->LocalBounds().Size());
    }
}

void AddSprites(const Ref<Transform>& root) {
    const auto add = [&](SpritePtr sprite, float right) {
        const auto renderer =
            AddAnchor(root, "Sprite", Spot(right, -4) + Vec::UP)->gameObject->AddComponent<SpriteRenderer>();
        // Takes the camera's own angles, so the flat picture is seen square on.
        renderer->transform->SetEulerAngles(VIEW_ANGLES);
        renderer->sprite = std::move(sprite);
        return renderer;
    };
    add(Sprite::FromModel({{200, 200}},
                          [] {
                              const Ref<GameObject> model = AddModel({}, "Cupcake", MeshOf(food::Cupcake))->gameObject;
                              // The cupcake is only the subject of the sprite. Left active, it
                              // would also appear in the scene by itself.
                              model->SetActive(false);
                              return model;
                          }),
        -2);
    const Ref<SpriteRenderer> ring = add(Sprite::FromSvg(R"(<svg viewBox="0 0 160 160">
        <circle cx="80" cy="80" r="60" fill="none" stroke="#4CC263" stroke-width="30"/></svg>)"),
                                         2);
    ring->material = Material::Create(Color::WHITE, Shader::Ring);
    ring->material->SetFloat("_Arc2", 110);
}

void AddParticles(const Ref<Transform>& root) {
    AddAnchor(root, "Steam", Spot(-2.5f, -9))->gameObject->AddComponent<ParticleSystem>()->settings = {
        .loop = true,
        .rate = 14,
        .radius = 0.5f,
        .speed = 3,
        .size = {0.6f, 1},
        .colors = {palette::SLATE},
        .sizeOverLife = {0.5f, 1.4f}};
    AddAnchor(root, "Confetti", Spot(2, -9))->gameObject->AddComponent<ParticleSystem>()->settings = {
        .bursts = {{0, 80}},
        .coneAngle = 45,
        .lifetime = 2,
        .speed = {4, 11},
        .size = 0.25f,
        .rotation = {0, 360},
        .flutter = {1, 3},
        .gravity = {0, -6, 0},
        .drag = 2,
        .colors = {palette::RED, palette::BLUE, palette::GREEN, palette::PURPLE},
        .sprite = Sprite::FromBitmap(Bitmap(6, 10, Color::WHITE))};
}

}  // namespace

void RegisterDrawingGallery() {
    for (const int level : {Quality::LOWEST, Quality::HIGHEST}) {
        // The level is captured by value because the scene runs after this loop has moved on. It
        // is set before any object is made, so that everything is built under the level being
        // shown.
        Gallery::AddScene("drawing/quality_" + std::to_string(level), [level](GalleryRun&) {
            Quality::SetLevel(level);
            const Ref<Transform> root = GameObject::Create("Drawing")->transform;
            for (const auto add : {AddCameraAndSun, AddTexturedFloor, AddMaterials, AddCars, AddSprites, AddParticles})
                add(root);
        }).After(0.8f);
    }
}
