/*
 * Registers named recipes with the gallery, under names that are paths such as "vehicles/duck".
 * AddKinds and AddGrades narrow a numbered or graded recipe down to one without arguments and hand
 * it to Add, which wraps it in a function that hangs the mesh on whatever parent the gallery
 * gives. Poses need a live animator and the showroom a whole scene, so these go to the gallery
 * directly. What a recipe captures has to stay valid after registration has returned.
 */
#include "content/models/model_gallery.h"

#include <fmt/format.h>

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/cars.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/rooms.h"
#include "content/models/facilities/service.h"
#include "content/models/gadgets.h"
#include "content/models/items/items.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/models/places/streets.h"
#include "content/models/scenery.h"
#include "content/models/showroom.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"

namespace {

// The recipe is captured by copy, so it outlives the caller's argument, and it isn't run during
// registration. The inner AddModel is the free function that puts a mesh in the scene, not the
// gallery's function of the same name.
void Add(std::string name, std::function<Model()> recipe) {
    Gallery::AddModel(std::move(name), [recipe](Ref<Transform> parent) {
        return AddModel(parent, "Model", LazyMesh(recipe))->gameObject;
    });
}

void AddKinds(std::string_view name, int count, std::function<Model(int)> recipe) {
    // Numbers are padded to two digits, so kind 3 of "items/goods" becomes "items/goods_03". The
    // copying capture matters: each entry needs its own `kind`, since the loop's variable is gone
    // by the time the recipe runs. A count of zero adds nothing.
    for (int kind = 0; kind < count; ++kind) Add(fmt::format("{}_{:02}", name, kind), [=] { return recipe(kind); });
}

void AddGrades(std::string_view name, std::function<Model(Style)> recipe) {
    // Grades run from 0 to FACILITY_GRADES - 1, and the other fields of Style keep their defaults.
    AddKinds(name, FACILITY_GRADES, [=](int grade) { return recipe({.grade = grade}); });
}

void AddItems() {
    for (ItemType type : EnumValues<ItemType>()) {
        // Walking the enum also yields Total, which gets no entry here, so ItemModel isn't asked
        // for it.
        if (type != ItemType::Total) Add("items/" + EnumName(type), [type] { return ItemModel(type); });
    }
    AddKinds("items/garbage", GARBAGE_KINDS, GarbageModel);
    AddKinds("items/goods", GOODS_KINDS, GoodsModel);
}

void AddVehicles() {
    AddKinds("vehicles/car", DRIVE_CAR_KINDS, DriveCarModel);
    AddKinds("vehicles/vip", VIP_CAR_KINDS, VipCarModel);
    AddKinds("vehicles/parking", PARKING_CAR_KINDS, ParkingCarModel);
    AddKinds("vehicles/robot", 2, CleanerRobotModel);
    Add("vehicles/scooter", [] { return ScooterModel(palette::BLUE); });
    Add("vehicles/duck", [] { return RideDuckModel(palette::YELLOW); });
}

void AddPeople() {
    // These people are single still models from StandingPerson, with no bones or animator. AddPose
    // is the place to look for a person who moves.
    AddKinds("people/customer", wardrobe::CUSTOMER_LOOKS, [](int i) { return StandingPerson(wardrobe::Customer(i)); });
    AddKinds("people/beach", 6, [](int i) { return StandingPerson(wardrobe::BeachCustomer(i)); });
    AddKinds("people/vip", 3, [](int i) { return StandingPerson(wardrobe::VipCustomer(i)); });
    AddKinds("people/worker", wardrobe::WORKER_LEVELS,
             [](int i) { return StandingPerson(wardrobe::Worker(ThemeOf(0), i)); });
    AddKinds("skins/skin", wardrobe::PLAYER_SKINS, [](int i) { return StandingPerson(wardrobe::PlayerSkin(i)); });
}

// `pose` is a flag or a state of the animator, and `seat` is what the person is shown on.
void AddPose(const char* pose, std::function<Model()> seat = {}) {
    // The lambda copies the pointer and not the text, so `pose` must outlive the gallery entry.
    // String literals, as passed by AddPoses, do.
    Gallery::AddModel(fmt::format("poses/{}", pose), [=](Ref<Transform> parent) {
        const PersonParts person = AddPerson(parent, wardrobe::Customer(2));
        // A default-made std::function is false, which is how poses without a seat skip this. The
        // seat hangs from the root, so the clips that move the body leave it in place.
        if (seat) AddModel(person.root, "Seat", LazyMesh(seat));
        // Both calls are made because a name may be either thing: "Run" is a flag and a state of
        // PersonGraph, while "Dance_1" is only a state.
        person.animator->SetBool(pose, true);
        person.animator->Play(pose);
        return person.root->gameObject;
    }).After(0.62f);
}

void AddPoses() {
    for (const char* pose : {"Idle", "Run", "Work", "Kiosk", "Fidget", "Phone", "Angry", "Sleep", "Awake", "Waving",
                             "Pose", "Clap", "Cheer", "Dance_1", "Dance_2", "Dance_3"})
        AddPose(pose);
    // The seat can be any model: here it is the item in the hands, set at the same point as the
    // person's carry anchor.
    AddPose("Carry", [] { return ItemModel(ItemType::Zerazo1).At(CARRY_POINT); });
    AddPose("Sit", [] { return SeatModel({}, Seating::Chairs); });
    AddPose("SofaSit", [] { return SeatModel({}, Seating::Sofas); });
    AddPose("BarSit", [] { return SeatModel({}, Seating::Bar); });
    AddPose("GroundSit", [] { return SeatModel({}, Seating::Ground); });
    AddPose("ToiletSit", ToiletModel);
    // The person's root stays where it is, so the ride is lowered by the height of its deck to
    // bring the deck level with the feet.
    AddPose("Segway", [] { return ScooterModel(palette::BLUE).Up(-RIDE_DECK_HEIGHT); });
    AddPose("RideDuck", [] { return RideDuckModel(palette::YELLOW).Up(-RIDE_DECK_HEIGHT); });
}

void AddStations() {
    AddGrades("stations/machine", [](Style style) { return MachineModel(style, ItemType::Zerazo1); });
    AddGrades("stations/counter", CounterModel);
    AddGrades("stations/packaging", PackagingTableModel);
    AddGrades("stations/drive_thru", DriveThruModel);
    AddGrades("stations/kiosk", KioskModel);
    AddGrades("stations/take_out", TakeOutTableModel);
    AddGrades("stations/show_case", ShowCaseModel);
    // The grade is held at 1 so that only the type differs between these entries.
    AddKinds("stations/type", FACILITY_TYPES, [](int type) { return CounterModel({.grade = 1, .type = type}); });
    for (const Theme& theme : Themes()) {
        for (ItemType food : {theme.signature, theme.secondFood}) {
            // `theme` is kept by reference, so the list from Themes() must outlive the entries,
            // while `food` is copied because it belongs to the loop. The remainder keeps the grade
            // below FACILITY_GRADES whatever the stage. Stage 7 gives names that begin with
            // "machines/0007_".
            Add(fmt::format("machines/{:04}_{}", theme.stageId, EnumName(food)),
                [&theme, food] { return MachineModel({theme.stageId, theme.stageId % FACILITY_GRADES}, food); });
        }
    }
}

void AddFurniture() {
    AddGrades("furniture/table_for_2", [](Style style) { return DiningSetModel(style, 2, Seating::Chairs); });
    AddGrades("furniture/table_for_4", [](Style style) { return DiningSetModel(style, 4, Seating::Chairs); });
    AddGrades("furniture/sofas", [](Style style) { return DiningSetModel(style, 4, Seating::Sofas); });
    Add("furniture/bar", [] { return DiningSetModel({}, 4, Seating::Bar); });
    Add("furniture/ground", [] { return DiningSetModel({}, 2, Seating::Ground); });
    Add("furniture/door", [] {
        // The leaf is moved half a door's width off the middle before Around(2), so that the two
        // copies stand on opposite sides of the doorway.
        return Model{DoorFrameModel({}), DoorLeafModel({}).At(-DOOR_WIDTH / 2, 0, 0).Around(2), DoorRibbonModel()};
    });
    Add("furniture/stall", [] {
        // Yaw comes before At, so the door turns about its own origin and is then carried to the
        // hinge. The other way round, it would swing about the middle of the stall.
        return Model{ToiletStallModel({}), StallDoorModel({}).Yaw(-70).At(STALL_HINGE),
                     WasteBasketModel().At(STALL_BIN)};
    });
    Add("furniture/goods_table", [] { return GoodsTableModel({}, 0); });
    // Only recipes that take a Style and nothing else fit this table. Each entry copies the
    // function pointer out of it, so the array may go when this function returns.
    const std::pair<const char*, Model (*)(Style)> pieces[] = {
        {"parasol", ParasolModel},          {"trash_box", TrashBoxModel},  {"hiring_desk", HiringDeskModel},
        {"manager_desk", ManagerDeskModel}, {"bookshelf", BookshelfModel}, {"washbasin", WashbasinModel},
        {"drink_bar", DrinkBarModel}};
    for (const auto& [name, recipe] : pieces)
        Add(fmt::format("furniture/{}", name), [recipe] { return recipe({.grade = 1}); });
}

void AddScenery() {
    using namespace palette;
    Add("scenery/wall", [] { return WallModel({}, 4, true); });
    Add("scenery/low_wall", [] { return WallModel({}, 4, false); });
    Add("scenery/sign", [] { return SignPostModel({}); });
    Add("scenery/plant", [] { return PlantModel(CORAL); });
    Add("scenery/bush", [] { return BushModel(PINK); });
    Add("scenery/tree", [] { return TreeModel(GREEN); });
    // PineModel and PalmModel take no arguments, so they serve as recipes without a lambda.
    Add("scenery/pine", PineModel);
    Add("scenery/palm", PalmModel);
    Add("scenery/lamp", [] { return StreetLampModel(NAVY); });
    Add("scenery/bench", [] { return BenchModel(OAK); });
    Add("scenery/fence", [] { return FenceModel(3, WHITE); });
    Add("scenery/sailboat", [] { return SailboatModel(CORAL); });
    Add("scenery/barge", [] { return BargeModel(TEAL); });
}

}  // namespace

void RegisterModelGallery() {
    AddItems();
    AddVehicles();
    AddPeople();
    AddPoses();
    AddStations();
    AddFurniture();
    AddScenery();
    Gallery::AddScene("look/showroom", [](GalleryRun&) { BuildShowroom(); }).After(0.62f);
    // The showroom puts some of its models together at once, and those it makes plain here.
    Gallery::AddScene("look/showroom_at_lowest_quality", [](GalleryRun&) {
        // Set before the build, so that whatever reads the level while the showroom is put
        // together finds the lowest one.
        Quality::SetLevel(Quality::LOWEST);
        // It needs a name in order to live until the lambda ends. An unnamed temporary would be
        // gone before BuildShowroom ran, and HeadModel, ArmModel and others ask
        // PlainShapes::Active() while they build.
        const PlainShapes plain;
        BuildShowroom();
    }).After(0.62f);
}
