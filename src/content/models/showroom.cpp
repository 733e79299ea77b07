/*
 * Stages one fixed scene: the grounds, then things, then people, under a single room anchor, with
 * a camera outside it. Furnish hands its models to Place, which adds a shadow fitted to the
 * measured size, and Populate poses people by switching on an animator flag. The two share no
 * data, so the dining table's position is written in both and must be changed together.
 */
#include "content/models/showroom.h"

#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/cars.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/service.h"
#include "content/models/items/currency.h"
#include "content/models/items/items.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/models/scenery.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

using namespace palette;

namespace {

Model Stack(ItemType type, int count) {
    return Each(count, [type](int i) { return ItemModel(type).Up(i * ItemSize(type).y); });
}

Model Grounds() {
    constexpr int TILES = 10;
    const Theme& theme = ThemeOf(0);
    // One index covers the square: i = 23 is column 3, row 2, an odd sum, so it takes the first
    // floor colour at (-1.5, -2.5). The 4.5 centres the floor on the origin.
    const Model floor = Each(TILES * TILES, [&](int i) {
        const int x = i % TILES, z = i / TILES;
        return Tile(1, 1, (x + z) % 2 ? theme.floor : theme.floorAlternate).At(x - 4.5f, 0, z - 4.5f);
    });
    // The flat layers overlap, so each lies 0.01 above the one it covers, from grass up to the
    // floor and road marks.
    return {Tile(60, 60, GRASS).Up(-0.03f), Tile(60, 6, PAVEMENT).At(0, -0.02f, -7.2f),
            Tile(60, 4, ASPHALT).At(0, -0.01f, -7.2f), Tile(1, 0.14f, WHITE).Row(20, {2, 0, 0}).At(0, 0, -8.6f), floor};
}

void Place(const Ref<Transform>& room, Model model, Vec3 position, float yaw, float roundness = 0.4f) {
    // Measured first, because the next statement moves the model away. The lambda returns a copy
    // of what it holds, so it can run more than once.
    const Vec3 size = model.Max() - model.Min();
    AddShadow(AddModel(room, "Thing", LazyMesh([model = std::move(model)] { return model; }), position, yaw)->transform,
              size, roundness);
}

PersonParts Stand(const Ref<Transform>& room, const PersonLook& look, Vec3 position, float yaw, const char* flag) {
    const PersonParts person = AddPerson(AddAnchor(room, "Person", position, yaw), look);
    person.animator->SetBool(flag, true);
    return person;
}

void Furnish(const Ref<Transform>& room) {
    using enum ItemType;
    Place(room, {MachineModel({.grade = 2}, Zerazo1), Stack(Zerazo1, 3).Row(2, {0.54f, 0, 0}).At(MACHINE_OUTPUT)},
          {3, 0, 4.2f}, 180);
    Place(room, MachineModel({.grade = 0}, Coffee1), {4.3f, 0, 1.2f}, 270);
    Place(room, {CounterModel({.grade = 1}), Stack(Zerazo1, 4).At(COUNTER_STACKS[1])}, {-1, 0, 2}, 180);
    // The centred row would put layers at -1, 0 and 1 note heights; lifting it by one rests the
    // lowest on the ground.
    Place(room, BanknoteLayer(MoneyColor(0)).Row(3, {0, MONEY_SIZE.y, 0}).Up(MONEY_SIZE.y), {-2.2f, 0, 0.4f}, 0);
    Place(room, {DiningSetModel({.grade = 1}, 2, Seating::Chairs), Stack(Zerazo1, 2).Up(TABLE_HEIGHT)},
          {-3.2f, 0, -2.6f}, 0);
    Place(room, {DriveThruModel({.grade = 2}), Stack(Package1, 3).At(DRIVE_THRU_STACK)}, {0.5f, 0, -4.6f}, 180);
    Place(room, TrashBoxModel({}), {4.3f, 0, -1.6f}, 0);
    Place(room, DriveCarModel(1), {-0.5f, 0, -6.8f}, 90);
    Place(room, DriveCarModel(2), {-4.2f, 0, -6.8f}, 90);
    Place(room, WallModel({}, 10.45f, true), {0, 0, 5.1f}, 0);
    // The two walls cross at the corner, and this one is sunk by 0.002 so that their equal tops
    // don't flicker there.
    Place(room, WallModel({}, 10.45f, true).Up(-0.002f), {5.1f, 0, 0}, 90);
    Place(room, PlantModel(RED), {0.9f, 0, 4.4f}, 0, 1);
    Place(room, TreeModel(GREEN), {8.5f, 0, 5}, 0, 1);
    Place(room, PineModel(), {4.5f, 0, 8}, 0, 1);
    Place(room, BushModel(PINK), {7.5f, 0, 8}, 0, 1);
    Place(room, StreetLampModel(NAVY), {-5.6f, 0, -4.7f}, 0, 1);
}

void Populate(const Ref<Transform>& room) {
    const PersonParts player = Stand(room, wardrobe::PlayerSkin(0), {2.2f, 0, 1.6f}, 190, "Run");
    player.animator->SetFloat("Carry", 1);
    AddModel(player.carryAnchor, "Stack", MeshOf(Stack, ItemType::Zerazo1, 4));
    Stand(room, wardrobe::Worker(ThemeOf(0), 0), {0, 0, 3}, 180, "Work");
    for (int i = 0; i < 3; ++i)
        Stand(room, wardrobe::Customer(i + 3), {0, 0, 0.9f - 1.2f * i}, 0, i == 2 ? "Phone" : "Idle");
    // Seat positions are simply added to the table's, which works because the table is placed with
    // a yaw of 0.
    for (int i = 0; i < 2; ++i)
        Stand(room, wardrobe::Customer(i), Vec3{-3.2f, 0, -2.6f} + SeatPosition(2, i), SeatYaw(i), "Sit");
}

}  // namespace

void BuildShowroom() {
    const Ref<Transform> room = AddAnchor({}, "Showroom");
    AddModel(room, "Grounds", MeshOf(Grounds));
    Furnish(room);
    Populate(room);

    const Ref<Camera> camera = AddAnchor({}, "Camera")->gameObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8.5f;
    // The angles go first, since Forward depends on them. Stepping back 30 along that direction
    // keeps the origin in the middle of the view.
    camera->transform->SetEulerAngles({50, 45, 0});
    camera->transform->SetPosition(camera->transform->Forward() * -30.0f);
}
