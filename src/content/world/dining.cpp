/*
 * Builds a dining table from its spec: models for each grade and type, chairs, places for food,
 * thumbnails, and the floor areas where it is cleared and pays. BuildTable leads, and its order
 * matters: it makes one gradeObjects entry for each grade, then AddChairs adds seats to those
 * entries. The height from TableSize carries napkins, tray and food.
 */
#include "content/world/dining.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/models/items/items.h"
#include "content/world/guest_kit.h"
#include "content/world/player.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/kept_in_sight.h"
#include "world/customers/dining/table.h"
#include "world/player/items/money_area.h"
#include "world/upgrades/grade_object_setting.h"

namespace {

// What covering a pixel of a table counts for, against one of a guest, for what the guide lays over the world.
constexpr float TABLE_IN_SIGHT = 0.1f;

// How far from the table's edge the player can clear it.
constexpr float REACH = 0.75f;
constexpr float PILE_GAP = 0.75f;
// A chair's sitter faces along its right.
constexpr float CHAIR_YAW = -90;

Model Napkin() {
    return {Slab({0.26f, 0.012f, 0.16f}, palette::WHITE, 0.03f), Box({0.2f, 0.018f, 0.025f}, palette::SLATE)};
}

// One grade's model in each of its types.
Ref<GameObject> AddGrade(const Ref<Transform>& parent, Style style, const std::function<MeshPtr(Style)>& mesh,
                         float yaw = 0) {
    GradeObjectMesh looks{.renderer = AddModel(parent, "Grade" + std::to_string(style.grade), mesh(style), {}, yaw),
                          .typeObjectMesh = {}};
    // The style is this function's own copy, so its type can serve as the counter. An entry's
    // place in the list is its type.
    for (style.type = 0; style.type < FACILITY_TYPES; ++style.type) looks.typeObjectMesh.push_back(mesh(style));
    const Ref<GameObject> model = looks.renderer->gameObject;
    model->AddComponent<GradeObjectSetting>()->typeObjectMesh = {looks};
    // Grade 0 alone starts visible, so that the models of the grades do not stand inside each
    // other.
    model->SetActive(style.grade == 0);
    return model;
}

void AddChairs(Table& table, const TableSpec& spec, float tableHeight) {
    for (int seat = 0; seat < spec.seats; ++seat) {
        const Vec3 position = SeatPosition(spec.seats, seat);
        // The holder is turned 90 degrees short of the seat's yaw and the model 90 degrees back
        // within it. For a seat yaw of 180 that makes 90 + 90 = 180.
        const Vec3 rest{0, SeatYaw(seat) + CHAIR_YAW, 0};
        // Sofa models hang on an anchor of their own, so turning or moving the chair's transform
        // leaves them in place.
        const Ref<Transform> chair = AddAnchor(table.transform, "Chair", position, rest.y);
        // Nobody shoves a sofa about.
        const Ref<Transform> holder = table.isSofaTable ? AddAnchor(table.transform, "Sofa", position, rest.y) : chair;
        for (int grade = 0; grade < FACILITY_GRADES; ++grade)
            table.gradeObjects[grade].chairObjects.push_back(AddGrade(
                holder, {spec.stageId, grade}, [&](Style style) { return MeshOf(SeatModel, style, spec.seating); },
                -CHAIR_YAW));

        // The napkin lies in line with the seat but half as far out: for a seat at z 0.8 it is at
        // 0.4.
        const Vec3 place{position.x, tableHeight, position.z * 0.5f};
        table.chairs.push_back({.chairObject = AddModel(table.transform, "Napkin", MeshOf(Napkin), place)->gameObject,
                                .chairTargetTransform = AddAnchor(table.transform, "Seat", position),
                                .chairTransform = chair,
                                .chairFirstRotate = rest});
    }
}

// All food stands one tray's height above the table top, also while the tray is hidden. The spots
// for one, two and three menus are plain positions, and itemParent starts at the spot for one.
void AddFoodAnchors(Table& table, float tableHeight) {
    const float y = tableHeight + TRAY_HEIGHT;
    table.tray =
        AddModel(table.transform, "Tray", MeshOf(ServingTray, palette::CORAL), {0, tableHeight, 0})->gameObject;
    table.tray->SetActive(false);
    table.parentPositionOneMenu = {0, y, 0};
    table.parentPositionTwoMenu = {Vec3{-0.25f, y, 0}, Vec3{0.25f, y, 0}};
    table.parentPositionThreeMenu = {Vec3{0, y, 0.2f}, Vec3{-0.3f, y, -0.16f}, Vec3{0.3f, y, -0.16f}};
    table.itemParent = AddAnchor(table.transform, "Food1", table.parentPositionOneMenu);
    table.itemParent2 = AddAnchor(table.transform, "Food2", {0.42f, y, 0});
    table.itemParent3 = AddAnchor(table.transform, "Food3", {-0.42f, y, 0});
}

// Tables of one kind share their pictures.
SpritePtr Thumbnail(Style style, const TableSpec& spec) {
    struct Thumbnails : std::map<std::tuple<int, int, int, int, Seating>, SpritePtr> {};
    // A new key leaves an empty picture in the map, and the reference lets the next line fill it
    // in place, so a second table of the kind finds it made.
    SpritePtr& picture = PerRun<Thumbnails>()[{style.stageId, style.grade, style.type, spec.seats, spec.seating}];
    if (!picture) picture = ModelIcon([=] { return DiningSetModel(style, spec.seats, spec.seating); }, 28, 55);
    return picture;
}

}  // namespace

Ref<Table> BuildTable(const Ref<Transform>& parent, const TableSpec& spec) {
    const Ref<Table> table = GameObject::Create("Table", parent)->AddComponent<Table>();
    table->gameObject->AddComponent<KeptInSight>()->weight = TABLE_IN_SIGHT;
    const Vec3 size = TableSize(spec.seats, spec.seating);
    table->isBarTable = spec.seating == Seating::Bar;
    table->isSofaTable = spec.seating == Seating::Sofas;
    table->isGround = spec.seating == Seating::Ground;
    table->garbageType = {GarbageType::Garbage01, GarbageType::Garbage02, GarbageType::Garbage03};

    for (int grade = 0; grade < FACILITY_GRADES; ++grade) {
        const auto mesh = [&](Style style) { return MeshOf(TableModel, style, spec.seats, spec.seating); };
        // The chair list starts empty and is filled by AddChairs, which indexes these entries by
        // grade.
        table->gradeObjects.push_back({AddGrade(table->transform, {spec.stageId, grade}, mesh), {}});
        std::vector<SpritePtr>& pictures = table->gradeObjectThumbnails.emplace_back().typeSprites;
        for (int type = 0; type < FACILITY_TYPES; ++type)
            pictures.push_back(Thumbnail({spec.stageId, grade, type}, spec));
    }
    AddChairs(*table, spec, size.y);
    AddFoodAnchors(*table, size.y);
    AddShadow(table->transform, size);

    const Vec2 top{size.x, size.z};
    AddBlocker(table->transform, top);
    // REACH counts on both sides: a top 1.2 wide gets a trigger 1.2 + 1.5 = 2.7 wide, while the
    // blocker keeps to the top itself.
    AddFloorTrigger(table->gameObject, top + 2 * REACH);
    // tipSide acts as a factor: with 1 and a table 2 wide the pile lies at 1 + 0.75 = 1.75, with
    // -1 at -1.75. The trigger below hangs on the pile, so -pileAt brings it back to the middle of
    // the table.
    const Vec3 pileAt{static_cast<float>(spec.tipSide) * (size.x / 2 + PILE_GAP), 0, 0};
    table->moneyArea = BuildMoneyPile(table->transform, pileAt);
    // The tips go with the tray, to a player who stands anywhere that he clears the table from.
    AddFloorTrigger(table->moneyArea->gameObject, top + 2 * REACH, -pileAt);
    return table;
}
