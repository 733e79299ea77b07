/*
 * Puts together a restroom, a drink bar, a goods stand and a car park as trees of anchors under a
 * given parent. Each builder adds the amenity's main component first, then hangs models, blockers,
 * waiting points and a money pile on it and stores references to them in its fields. Where there
 * are several stalls, drink places or bays, a helper or loop body pushes one entry per spot into
 * parallel lists, so that one index stands for the same spot across them. Positions are local to
 * the amenity, and its customers come from +z.
 */
#include "content/world/amenities.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/ui.h"
#include "content/models/facilities/rooms.h"
#include "content/models/facilities/service.h"
#include "content/models/items/items.h"
#include "content/world/guest_kit.h"
#include "content/world/player.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "framework/motion/anim_hash.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/parking_enforcement.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/amenities/self_drink_refill.h"
#include "world/customers/amenities/toilet_door.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/items/money_area.h"

using namespace palette;

namespace {

// Stalls, drink places and bays alike. SpotX takes 1 as the middle index, so a change here needs
// one there too, or the spots come out off centre.
constexpr int SPOTS = 3;
constexpr float MAT_RADIUS = 0.55f;
// The bays end at z -2, half their depth. A mat of radius 0.55 round -2.9 reaches to -2.35, so the
// parking pads lie clear of the blocker over the bays.
constexpr float BAY_WIDTH = 2.6f, BAY_DEPTH = 4, PARKING_PAD_Z = -2.9f;

// Amenities have no upgrades, and wear the painted finish.
Style StyleOf(int stageId) { return {.stageId = stageId, .grade = 1}; }

// Spots 0, 1 and 2 come out at minus one spacing, 0 and plus one spacing: for the bays, x -2.6, 0
// and 2.6.
float SpotX(int spot, float spacing) { return static_cast<float>(spot - 1) * spacing; }

template <class T>
Ref<T> AddPart(const Ref<Transform>& parent, std::string name, Vec3 position = {}) {
    return AddAnchor(parent, std::move(name), position)->gameObject->AddComponent<T>();
}

// The index must be the spot's place in the owner's lists. The pad does not know its owner yet:
// the caller sets `selfDrink` or `parking` on it right after.
template <class Chore>
Ref<Chore> AddChorePad(const Ref<Transform>& parent, int index, Vec3 position) {
    const Ref<Chore> pad = AddPart<Chore>(parent, "Pad", position);
    pad->index = index;
    AddChoreMat(pad->transform, MAT_RADIUS);
    AddFloorTrigger(pad->gameObject, Vec2(MAT_RADIUS));
    return pad;
}

AnimatorGraph StallDoorGraph() {
    AnimatorGraph graph;
    graph.State("Shut").Fade(0.25f);
    // "Leaf" must match the name of the model that AddStall hangs under the door. That model has
    // its origin at the hinge, so the turn of -85 degrees about y swings it as a door.
    graph.State("Open", Clip().Hold("Leaf", {0, -85, 0})).While(AnimHash::Open).Fade(0.2f);
    return graph;
}

Model Puddle() {
    const Color murky = Mix(LIME, KRAFT, 0.5f);
    return {Ellipsoid({0.45f, 0.01f, 0.3f}, murky).At(-0.1f, 0.03f, 0.3f),
            Ellipsoid({0.2f, 0.01f, 0.16f}, murky).At(0.35f, 0.03f, 0.6f), Sphere(0.08f, WHITE).At(-0.45f, 0.09f, 0.1f),
            Sphere(0.07f, CREAM).At(0.25f, 0.09f, 0.35f)};
}

Model PaperHeap() { return Strewn(Sphere(0.09f, WHITE), 6, 0.12f, 0.12f, {WHITE, CREAM}).Up(0.36f); }

// Pushes one entry into each of the room's stall lists: seat, door, trash box, puddle and sign. An
// early return between them would shift the later stalls' indices apart.
void AddStall(RestRoom& room, Style style, float x) {
    constexpr float WALL = 0.08f;
    const Ref<Transform> stall = AddAnchor(room.transform, "Stall", {x, 0, 0});
    AddModel(stall, "Model", MeshOf(ToiletStallModel, style));
    // Walls stand at the two sides and, below, at the back. The front towards +z gets no blocker,
    // since that is the way in.
    for (const float side : {-1.f, 1.f}) AddBlocker(stall, {WALL, STALL_SIZE.z}, {side * STALL_SIZE.x / 2, 0, 0});
    AddBlocker(stall, {STALL_SIZE.x, WALL}, {0, 0, -STALL_SIZE.z / 2});
    room.toiletPoint.push_back(AddAnchor(stall, "Seat", STALL_SEAT));

    const auto door = AddPart<ToiletDoor>(stall, "Door");
    AddModel(door->transform, "Leaf", MeshOf(StallDoorModel, style), STALL_HINGE);
    door->doorAnimator = door->gameObject->AddComponent<Animator>();
    door->doorAnimator->SetGraph(AnimatorGraph::Shared(StallDoorGraph));
    // The door's anchor stays at the stall's origin and just its leaf is moved to the hinge, so
    // the trigger has to be carried forward to the doorway by itself.
    AddFloorTrigger(door->gameObject, {0.7f, 1.2f}, {0, 0, STALL_HINGE.z + 0.15f});
    room.toiletDoor.push_back(door);

    // Stepping into the doorway is enough to empty it.
    const auto box = AddPart<RestRoomTrashBox>(stall, "TrashBox", STALL_BIN);
    box->restRoom = room;
    AddModel(box->transform, "Basket", MeshOf(WasteBasketModel));
    box->garbageObjects = {AddModel(box->transform, "Paper", MeshOf(PaperHeap))->gameObject};
    box->SetGarbageCount(0);
    // The offset counts from the box, which stands at STALL_BIN. Taking that away again centres
    // the trigger at (0, 0, 0.2) of the stall, as deep as the stall, wherever the bin is put.
    AddFloorTrigger(box->gameObject, {0.8f, STALL_SIZE.z}, Vec3{0, 0, 0.2f} - STALL_BIN);
    room.restRoomTrashBox.push_back(box);

    room.dirtyToilet.push_back(AddModel(stall, "Puddle", MeshOf(Puddle))->gameObject);
    room.dirtyToilet.back()->SetActive(false);
    room.cleanSign.push_back(AddIconBubble(stall, "CleanSign", "Icon/Trash", {0, STALL_SIZE.y, 0.4f}));
}

void AddFillBar(SelfDrink& bar, Vec3 position) {
    constexpr Vec2 SIZE{88, 30};
    const Ref<Transform> root = AddPart<LookAtTheCamera>(bar.transform, "FillBar", position)->transform;
    root->gameObject->AddComponent<HiddenUnderTheHud>();
    const ui::Widget<Canvas> canvas = ui::WorldCanvas(root, "Canvas", SIZE);
    // The dark plate is 8 larger both ways, 96 x 38, which leaves a rim of 4 round the fill.
    ui::Plate(canvas, CHARCOAL, 12).Size(SIZE.x + 8, SIZE.y + 8);
    const Ref<RectTransform> fill = ui::Plate(canvas, GREEN, 9).Size(SIZE.x, SIZE.y)->transform.As<RectTransform>();
    // With the pivot on its left edge, the fill is set half its width to the left, at -44, to
    // cover the bar. Made shorter, it then draws in from the right while its left end stays.
    fill->SetPivot({0, 0.5f});
    fill->SetAnchoredPosition({-SIZE.x / 2, 0});
    bar.drinkSlide.push_back(fill);
    bar.drinkSlideText.push_back(ui::Label(canvas, "3 / 3", ui::CAPTION).Size(SIZE.x, SIZE.y + 8));
}

// Adds one place to the bar's parallel lists. The sign and the cups are made from `itemType` as it
// is at this call, so it has to be right before the bar is built.
void AddDrinkPoint(SelfDrink& bar, int index) {
    constexpr float CUP_SCALE = 0.5f;
    const float x = SpotX(index, DRINK_BAR_SPACING);
    bar.drinkPoint.push_back(AddAnchor(bar.transform, "DrinkPoint", {x, 0, 1.1f}));
    bar.refillSign.push_back(
        AddIconBubble(bar.transform, "RefillSign", "Item/" + EnumName(bar.itemType), {x, 2.7f, -0.1f}));
    AddFillBar(bar, {x, 2.35f, -0.1f});

    // The reference holds until `refillCups` grows again, so this place's cups are all added
    // before the next place is begun.
    std::vector<Ref<GameObject>>& cups = bar.refillCups.emplace_back();
    for (int i = 0; i < SelfDrink::MAX_USE_COUNT; ++i) {
        // The cups stand in a row from back to front on the bar's top, at z -0.22, 0.04 and 0.3. A
        // fourth would come to 0.56, past the bar's edge at 0.5.
        const Vec3 position{x + 0.5f, DRINK_BAR_SIZE.y, -0.22f + 0.26f * static_cast<float>(i)};
        cups.push_back(AddModel(bar.transform, "Cup", MeshOf(ItemModel, bar.itemType), position)->gameObject);
        cups.back()->transform->SetLocalScale(CUP_SCALE);
    }

    bar.selfDrinkRefill.push_back(AddChorePad<SelfDrinkRefill>(bar.transform, index, {x, 0, 2.1f}));
    bar.selfDrinkRefill.back()->selfDrink = bar;
}

Model ParkingMeter(Color paint) {
    return {Cylinder(0.05f, 0.85f, SLATE), RoundedBox({0.34f, 0.42f, 0.2f}, paint, 0.1f).Up(0.8f),
            Knob(0.11f, WHITE).At(0, 1.05f, 0.1f).MirroredZ()};
}

Model ParkingLotModel(Style style) {
    const Model bay{RoundedBox({1.3f, 0.14f, 0.2f}, YELLOW).At(0, 0.03f, -1.7f),
                    ParkingMeter(Finish(style).main).At(0.9f, 0, -BAY_DEPTH / 2 + 0.1f)};
    // Three bays need four lines, hence SPOTS + 1. The slab is 8.2 wide for bays that take up 7.8,
    // so it shows 0.2 beyond them at either side.
    return {Slab({SPOTS * BAY_WIDTH + 0.4f, 0.03f, BAY_DEPTH + 0.2f}, Darker(ASPHALT, 0.08f), 0.2f),
            Tile(0.12f, BAY_DEPTH - 0.2f, WHITE).Up(0.035f).Row(SPOTS + 1, {BAY_WIDTH, 0, 0}),
            bay.Row(SPOTS, {BAY_WIDTH, 0, 0})};
}

// The points are (x, z) pairs on the floor, local to the parent, and keep their order, which is
// the order of travel.
std::vector<Ref<Transform>> AddPath(const Ref<Transform>& parent, std::string name,
                                    std::initializer_list<Vec2> points) {
    const Ref<Transform> root = AddAnchor(parent, std::move(name));
    std::vector<Ref<Transform>> path;
    for (const Vec2& point : points) path.push_back(AddAnchor(root, "Point", {point.x, 0, point.y}));
    return path;
}

}  // namespace

Ref<RestRoom> BuildRestRoom(const Ref<Transform>& parent, int stageId) {
    constexpr float STALL_SPACING = 1.65f;
    const Vec3 basin{3.2f, 0, -0.5f};
    const auto room = AddPart<RestRoom>(parent, "RestRoom");
    for (int spot = 0; spot < SPOTS; ++spot) {
        AddStall(*room, StyleOf(stageId), SpotX(spot, STALL_SPACING));
        // The queue, not the stalls: it runs away from its head at x -1, through -2.1 to -3.2. It
        // has as many places as there are stalls because it shares their loop.
        room->customerWaitPoint.push_back(
            AddAnchor(room->transform, "WaitSpot", {-1 - 1.1f * static_cast<float>(spot), 0, 2.6f}));
    }
    AddModel(room->transform, "Washbasin", MeshOf(WashbasinModel, StyleOf(stageId)), basin);
    AddBlocker(room->transform, {1.1f, 0.85f}, basin);
    room->moneyArea = BuildMoneyPile(room->transform, {3.2f, 0, 2});
    return room;
}

Ref<SelfDrink> BuildDrinkBar(const Ref<Transform>& parent, int stageId) {
    const auto bar = AddPart<SelfDrink>(parent, "DrinkBar");
    AddModel(bar->transform, "Model", MeshOf(DrinkBarModel, StyleOf(stageId)));
    AddShadow(bar->transform, DRINK_BAR_SIZE);
    AddBlocker(bar->transform, {DRINK_BAR_SIZE.x, DRINK_BAR_SIZE.z});
    for (int spot = 0; spot < SPOTS; ++spot) AddDrinkPoint(*bar, spot);
    bar->customerWaitPoint = {AddAnchor(bar->transform, "WaitSpot", {0, 0, 2.1f})};
    bar->moneyArea = BuildMoneyPile(bar->transform, {2.9f, 0, 0.3f});
    return bar;
}

Ref<GoodsTable> BuildGoodsTable(const Ref<Transform>& parent, int stageId, StageGoods goods) {
    const auto stand = AddPart<GoodsTable>(parent, "GoodsTable");
    stand->goods = goods;
    AddModel(stand->transform, "Model", MeshOf(GoodsTableModel, StyleOf(stageId), ToInt(goods.goodsType)));
    AddShadow(stand->transform, GOODS_TABLE_SIZE);
    AddBlocker(stand->transform, {GOODS_TABLE_SIZE.x, GOODS_TABLE_SIZE.z});
    stand->customerTargtet = AddAnchor(stand->transform, "CustomerSpot", {0, 0, 1.2f});
    // At the height of the table's top, so that goods put under it at y 0 rest on the table.
    stand->itemParent = AddAnchor(stand->transform, "Goods", {0, GOODS_TABLE_SIZE.y, 0});
    stand->moneyArea = BuildMoneyPile(stand->transform, {1.8f, 0, 0});
    return stand;
}

// The approach has to be more than 6.5, or the drive-in path would run backwards to the queue's
// end, and the departure more than 3.9, where the last bay's cars rejoin the lane.
Ref<Parking> BuildParking(const Ref<Transform>& parent, const ParkingSpec& spec) {
    // The queue ends short of the first bay, and cars cut the corner between the lane and a bay.
    constexpr float QUEUE_END = -6.5f, CORNER = 1.3f;
    const float lane = spec.laneZ;
    const auto lot = AddPart<Parking>(parent, "Parking");
    const Ref<Transform> root = lot->transform;
    AddModel(root, "Model", MeshOf(ParkingLotModel, StyleOf(spec.stageId)));
    AddBlocker(root, {SPOTS * BAY_WIDTH, BAY_DEPTH});
    lot->driveInPath = AddPath(root, "DriveIn", {{-spec.approach, lane}, {QUEUE_END, lane}});

    for (int spot = 0; spot < SPOTS; ++spot) {
        const float x = SpotX(spot, BAY_WIDTH);
        lot->parkingPoint.push_back(AddAnchor(root, "Bay", {x, 0, 0.1f}));
        // It begins where the drive-in path ends, so a car goes on from there without a jump. For
        // the first bay and a lane at 4.2 it runs (-6.5, 4.2), (-3.9, 4.2), (-2.6, 2.9), (-2.6,
        // 0.9).
        lot->parkingPath.push_back(
            {AddPath(root, "Park", {{QUEUE_END, lane}, {x - CORNER, lane}, {x, lane - CORNER}, {x, 0.9f}})});
        // The corner is cut the other way, towards +x, so cars leave in the lane's direction: the
        // first bay's rejoin it at x -1.3.
        lot->driveOutPath.push_back(
            {AddPath(root, "DriveOut", {{x, 0}, {x, lane - CORNER}, {x + CORNER, lane}, {spec.departure, lane}})});
        lot->enforcementSign.push_back(AddIconBubble(root, "Sign", "Icon/Parking", {x, 1.3f, -1.6f}, 1.1f));
        lot->parkingEnforcement.push_back(AddChorePad<ParkingEnforcement>(root, spot, {x, 0, PARKING_PAD_Z}));
        lot->parkingEnforcement.back()->parking = lot;
    }
    lot->moneyArea = BuildMoneyPile(root, {4.8f, 0, PARKING_PAD_Z});
    return lot;
}
