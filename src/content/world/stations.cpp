#include "content/world/stations.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/kit/meshes.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/models/facilities/service.h"
#include "content/models/items/items.h"
#include "content/sound/sounds.h"
#include "content/world/player.h"
#include "content/world/pools.h"
#include "content/world/station_gallery.h"
#include "content/world/station_parts.h"
#include "content/world/tuning.h"
#include "content/world/zones/zone_kit.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/motion/anim_hash.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/camera/my_camera.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/drive_thru/drive_car_counter_storage.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/food_drop_zone.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/kitchen/package_table_pickup.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/kiosk_balloon.h"
#include "world/stations/service/show_case.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"
#include "world/zones/camera_side_reach.h"

namespace {

// The till, which is drawn within its counter's mesh, as a box that what the guide lays over the world keeps clear of.
void AddTillInSight(const Ref<Transform>& look, Vec3 till) {
    AddAnchor(look, "Till", till + Vec3(0, TILL_SIZE.y / 2, 0))->gameObject->AddComponent<KeptInSight>()->extent =
        TILL_SIZE / 2.f;
}

// Where the one who works a station stands, before it or behind it, and the way that they then face.
constexpr float FRONT_Z = 1.15f, FRONT_YAW = 180;
constexpr float BACK_Z = -1.05f, BACK_YAW = 0;
constexpr float LINE_START_Z = 10;
constexpr float TRASH_MARK_Z = 1;
// How far round the bin's sides a chef who stands against it with trash throws it in: his body's width and a hand.
constexpr float TRASH_RIM = 0.4f;
// How far past the middle of the bin's mark its rim reaches on the mark's side: most of the mark's own width.
constexpr float LEVEL_WITH_THE_BINS_MARK = 0.1f;
// How far past the counter's footprint the floor by its drop mark reaches for the body of a chef who has stopped there:
// the walk keeps the middle of his feet about as far from it as his body is wide, and this is a hand's breadth more.
constexpr float AGAINST_THE_COUNTER = 0.15f;
constexpr float KIOSK_SCREENS_TOP = 1.2f;
// Seen across a corner, its screens hide the edge of a mark laid out only past their height: the mark lies this much
// further out, and its spot reaches back in to where a chef stops against the worktop.
constexpr float KIOSK_MARK_OUT = 0.1f;
// The machine's parts over its worktop hide as much of the floor behind it as a box of this height and its footprint.
constexpr float MACHINE_REACH_TOP = 1;
constexpr float LANE_Z = 2.1f, LANE_REACH = 24;
// Workers walk to the nearest floor by a stack, which this puts on the staff's side.
constexpr Vec3 TOWARDS_STAFF{0, 0, -0.04f};
constexpr Vec3 SIGN_OFFSET{0, 0.75f, 0};
constexpr int MAX_ZONE_FOODS = 3;
constexpr float SIDE_TABLE_WIDTH = 0.65f;
constexpr float TRAY_SCALE = 1.25f, LID_OPEN_PITCH = -110;

bool IsEvent(const StationSpec& spec) { return spec.stageId >= EVENT_THEME_STAGE_ID; }

// How far the rims and trims of a station stand above the top of its footprint.
constexpr float TRIM_HEIGHT = 0.15f;
// How far beyond the strip of floor that a station hides from the camera the middle of a mark lies at the least.
constexpr float MARK_SHOWN = 0.25f;

// How far out along z the marks on one side of a station of `size` lie: at `usual`, or, where that side faces away from
// the camera, far enough that the camera sees them on the floor past the station's top rather than through it.
float MarkZ(const StationSpec& spec, float usual, Vec3 size) {
    const float side = usual < 0 ? -1 : 1;
    const float away = std::max(side * std::cos(glm::radians(spec.viewYaw)), 0.f);
    const float hidden = (size.y + TRIM_HEIGHT) / std::tan(glm::radians(MyCamera::PITCH)) * away;
    return side * std::max(std::abs(usual), size.z / 2 + hidden + MARK_SHOWN);
}

// Makes a node with its station, which is also the node's built object.
template <class NodeClass, class Station>
struct NodeParts {
    NodeParts(const Ref<Transform>& parent, const std::string& name, Vec3 size)
        : node(GameObject::Create(name + "Node", parent)->template AddComponent<NodeClass>()),
          body(node->transform, name, size),
          station(body.object->AddComponent<Station>()) {
        node->createObject = body.object;
        station->node = node;
        body.object->SetActive(false);
    }

    Ref<NodeClass> node;
    StationBody body;
    Ref<Station> station;
};

// The grade that brings the station its worker shows the station with him beside it: a worker and a plus alone read as
// the staff office's pad, which often lies a few steps away.
void SetUpgradePictures(StaffedStationData& data, std::string_view gain, SpritePtr station) {
    data.employSprites = {std::move(station), NamedSprite("Icon/Manager")};
    data.upgradeSprites = {NamedSprite(gain), NamedSprite("Icon/Up")};
}

// Where a station's stack of food stands, which the balloons over the world keep off.
Ref<Transform> AddStack(const Ref<Transform>& parent, Vec3 at) {
    const Ref<Transform> stack = AddAnchor(parent, "Stack", at);
    stack->gameObject->AddComponent<StackInSight>();
    return stack;
}

// A zone of its own at one mark, or at two along x and the floor between them.
template <class Trigger>
Ref<Trigger> AddZone(const StationBody& body, const StationSpec& spec, std::string name, Vec2 at,
                     std::optional<Vec2> to = {}) {
    const Ref<GameObject> object = GameObject::Create(std::move(name), body.object->transform);
    to ? AddSpotsTrigger(object, at, *to, spec.stageId) : AddSpotTrigger(object, at, spec.stageId);
    return object->AddComponent<Trigger>();
}

Ref<Transform> AddOutPoint(const Ref<Transform>& parent, float x) {
    return AddAnchor(parent, "OutPoint", {x, 0, LINE_START_Z});
}

AnimatorGraph MachineGraph() {
    AnimatorGraph graph;
    graph.State("Off");
    graph.State("Running", Clip(0.55f).Looping().Pulse("Body", Vec3(1.005f, 1.022f, 1.005f))).While(AnimHash::On);
    return graph;
}

AnimatorGraph TrayGraph() {
    const Vec3 open(LID_OPEN_PITCH, 0, 0);
    AnimatorGraph graph;
    graph.State("Waiting", Clip().Hold("Lid", open));
    graph.State("Opening", Clip(0.2f).Turn("Lid", {{0, Vec::ZERO}, {1, open, Ease::OutBack}})).Fade(0);
    graph.State("Closing", Clip(0.2f).Turn("Lid", {{0, open}, {1, Vec::ZERO, Ease::InQuad}})).Fade(0);
    graph.FromAny("Opening").On(AnimHash::IsAppear).Fade(0);
    graph.FromAny("Closing").On(AnimHash::IsComplete).Fade(0);
    return graph;
}

void AddTray(PackageTable& table, const Ref<Transform>& look, int stageId) {
    table.coffeeTrayTransform = AddAnchor(look, "TrayAnchor", PACKAGING_TRAY);
    const Ref<Transform> tray = AddAnchor(table.coffeeTrayTransform, "Tray");
    const Ref<Transform> box = AddAnchor(tray, "Box");
    box->SetLocalScale(TRAY_SCALE);
    AddModel(box, "Base", MeshOf(+[](int id) { return PackageBase(ThemeOf(id)); }, stageId));
    AddModel(box, "Lid", MeshOf(+[](int id) { return PackageLid(ThemeOf(id)); }, stageId), PACKAGE_HINGE);

    const Ref<PackageItem> item = tray->gameObject->AddComponent<PackageItem>();
    item->boxObjects = {box->gameObject};
    item->animator = tray->gameObject->AddComponent<Animator>();
    item->animator->SetGraph(AnimatorGraph::Shared(TrayGraph));
    tray->gameObject->SetActive(false);
    table.coffeeTray = item;
    table.trayItemScale = PACKED_FOOD_SCALE * TRAY_SCALE;
    for (size_t i = 0; i < table.trayPosition.size(); ++i) table.trayPosition[i] = PACKAGE_PLACES[i] * TRAY_SCALE;
}

Model SideTableModel(int stageId) {
    const Finish finish({.stageId = stageId});
    return {Cabinet(finish, {SIDE_TABLE_WIDTH, WORKTOP_HEIGHT, PACKAGING_TABLE_SIZE.z - 0.2f}),
            StackMat(finish, {0, WORKTOP_HEIGHT, PACKAGING_INPUT.z}, 0.5f)};
}

// Each further food stands on a side table, which on event stages comes with that food's machine. All of them are
// brought to the table's own mark.
void AddIngredientPlaces(AppearanceChanger& places, const StationBody& body, const StationSpec& spec) {
    places.foodParents = {AddAnchor(body.look, "Ingredients", PACKAGING_INPUT)};
    places.GO_FoodParentsStep = {places.foodParents[0]->gameObject};
    places.storageColliderCenter = places.storageColliderSize = places.navCenter = places.navSize = {};
    const int foodCount = static_cast<int>(FoodsOf(spec).size());
    for (int extra = 0; extra < foodCount; ++extra) {
        const Vec3 growth(SIDE_TABLE_WIDTH * extra, 0, 0);
        places.navCenter.push_back(body.obstacle->Center() - growth / 2.f);
        places.navSize.push_back(body.obstacle->Size() + growth);
        if (extra == 0) continue;

        const float x = -PACKAGING_TABLE_SIZE.x / 2 - growth.x + SIDE_TABLE_WIDTH / 2;
        const Ref<Transform> side =
            AddModel(body.look, "SideTable", MeshOf(SideTableModel, spec.stageId), {x, 0, 0})->transform;
        side->gameObject->SetActive(!IsEvent(spec));
        places.GO_FoodParentsStep.push_back(side->gameObject);
        places.foodParents.push_back(AddAnchor(body.look, "Ingredients", {x, WORKTOP_HEIGHT, PACKAGING_INPUT.z}));
    }
    places.navMeshObstacle = body.obstacle;
    if (IsEvent(spec)) return;
    body.obstacle->SetCenter(places.navCenter.back());
    body.obstacle->SetSize(places.navSize.back());
}

// Where the chef works the counter from: its stacks in the order in which its foods take them, and the one whose mark
// he puts food down at.
struct CounterSides {
    std::array<Vec3, std::size(COUNTER_STACKS)> stacks = std::to_array(COUNTER_STACKS);
    int drop = 1;
};

// He puts food down from beside the middle stack. Where the view looks along the counter from its far end, the stack on
// the till's side of him stood right in line with his hands, and a player took what he had put down there for still
// carried: there he works from that stack's place, and the first food goes to the middle one, off to his side.
CounterSides CounterSidesOf(const StationSpec& spec) {
    CounterSides sides;
    if (std::sin(glm::radians(2 * spec.viewYaw)) >= 0) return sides;
    std::ranges::rotate(sides.stacks, sides.stacks.begin() + 1);
    sides.drop = 0;
    return sides;
}

// A picture of each food on offer, on the customers' side of the counter, at its stack.
Model MenuModel(StationSpec spec, int foodCount) {
    const std::vector<ItemType> foods = FoodsOf(spec);
    const CounterSides sides = CounterSidesOf(spec);
    return Each(std::min(foodCount, static_cast<int>(foods.size())), [&](int i) {
        const Model picture = ItemModel(foods[i]).Scaled(0.6f, 0.6f, 0.1f).At(0, -0.15f, 0.05f);
        return Model{Knob(0.23f, palette::WHITE), picture}.At(sides.stacks.at(i).x, 0.42f, COUNTER_SIZE.z / 2);
    });
}

void AddMenuSteps(AppearanceChanger& changer, const Counter& counter, const StationSpec& spec) {
    for (const Ref<GameObject>& grade : counter.gradeObjects) {
        std::vector<Ref<GameObject>>& steps = changer.gradeModelStep.emplace_back().GO_ModelStep;
        for (int foods = 1; foods <= MAX_ZONE_FOODS; ++foods) {
            steps.push_back(AddModel(grade->transform, "Menu", MeshOf(MenuModel, spec, foods))->gameObject);
            steps.back()->SetActive(foods == 1);
        }
    }
}

// The stock, the place to fill it from and the pile. Both layouts use the same places.
// The spot at the mark reaches `reachIn` further in towards the worktop, for a mark that lies further out than a chef
// who stops against the worktop touches with the ring at his feet.
void FurnishSelfService(SelfServiceStation& station, const StationBody& body, const StationSpec& spec,
                        const Vec3 (&stacks)[2], float backZ, float pileX, float reachIn = 0) {
    for (int count = 1; count <= std::ssize(station.foodParent); ++count) {
        FoodLayout& layout = station.foodParent[count - 1];
        const Ref<Transform> root = AddAnchor(body.look, "Layout");
        layout.foodParentObject = root->gameObject;
        for (int i = 0; i < count; ++i) {
            const ItemType food = FoodsOf({spec.stageId, static_cast<Zone>(i)}).front();
            layout.foodParents.push_back(AddStack(root, stacks[i]));
            layout.foodGuide.push_back(AddWantedSign(root, food, stacks[i] + SIGN_OFFSET));
            layout.maxItemObject.push_back(AddMaxSign(root, stacks[i] + SIGN_OFFSET * (i + 1.f)));
        }
        root->gameObject->SetActive(false);
    }
    const Ref<Transform> root = body.object->transform;
    for (const Vec3& stack : stacks)
        station.workerPoints.push_back(AddAnchor(root, "WorkerPoint", {stack.x, 0, backZ}));

    const Vec2 spot((stacks[0].x + stacks[1].x) / 2, backZ);
    const Ref<Transform> mark = AddFloorMark(body.look, FloorMark::PutDown, spot, BACK_YAW, spec.stageId);
    if (reachIn > 0) {
        AddSpotTriggerReachingIn(body.object, spot, reachIn * (backZ < 0 ? 1.f : -1.f), spec.stageId);
        mark->GetComponent<SeenPastThePlayer>()->touch += reachIn;
    } else {
        AddSpotTrigger(body.object, spot, spec.stageId);
    }
    body.object->AddComponent<FoodDropZone>()->store = &station;
    station.moneyArea = BuildMoneyPile(root, {pileX, 0, 0});
    station.customerOutPoint = AddOutPoint(root, pileX);
}

Ref<GameObject> BuildKioskBalloon(Ref<Transform> parent) {
    const Ref<GameObject> object = GameObject::Create("KioskBalloon", parent);
    object->AddComponent<LookAtTheCamera>();
    object->AddComponent<HiddenUnderTheHud>();
    object->AddComponent<ClearOfThePlayer>();
    const ui::Widget<Canvas> canvas = ui::WorldCanvas(object, "Canvas", {110, 70}, 200);
    canvas->drawOnTop = true;
    object->AddComponent<KioskBalloon>()->TMP_talk =
        ui::Label(ui::Balloon(canvas), "...", ui::HEADING.Sized(48)).Size(56, 40);
    return object;
}

void Reroute(QueuePath& path, size_t keptIndex, std::span<const Vec3> points) {
    const Ref<Transform> kept = path.at(keptIndex);
    for (const Ref<Transform>& point : path)
        if (point != kept) Destroy(point->gameObject);
    path.clear();
    for (const Vec3& point : points) {
        path.push_back(AddAnchor(kept->Parent(), "Point"));
        path.back()->SetPosition(point);
    }
    path.insert(keptIndex == 0 ? path.begin() : path.end(), kept);
}

}  // namespace

Ref<CoffeeMachineNode> BuildMachine(const Ref<Transform>& parent, const StationSpec& spec, int number) {
    const auto [node, body, machine] = NodeParts<CoffeeMachineNode, CoffeeMachine>(parent, "Machine", MACHINE_SIZE);
    const std::vector<ItemType> foods = FoodsOf(spec);
    const int foodIndex = (number - 1) % static_cast<int>(foods.size());
    const ItemType food = machine->ingredientType = foods.at(foodIndex);
    node->coffeeMachine = machine;
    node->machineType = static_cast<EFoodType>(ToInt(spec.zone) * MAX_ZONE_FOODS + foodIndex);
    node->coffeeMachineData = Tuning(spec.stageId, spec.zone).Machine(number);
    node->coffeeMachineData->upgradeSprite = {{NamedSprite("Item/" + EnumName(food)), NamedSprite("Icon/Up")}};

    AddGradeModels(
        *machine, body.look, spec.stageId, [food](Style style) { return MeshOf(MachineModel, style, food); },
        [food](Style style) { return MachineModel(style, food); });
    for (const Ref<GameObject>& model : machine->gradeObjects)
        model->AddComponent<Animator>()->SetGraph(AnimatorGraph::Shared(MachineGraph));
    // Turned so that its two columns stand side by side and their food faces the front.
    machine->coffeeTransform = AddAnchor(body.look, "Output", MACHINE_OUTPUT, -90);
    machine->coffeeTransformPosition = MACHINE_OUTPUT;
    machine->maxObject = AddMaxSign(body.look, MACHINE_OUTPUT + Vec3(0, 1.75f, 0));
    machine->smoke = AddSteam(body.look, MACHINE_STEAM);
    machine->audioSource = AddMachineSound(body.object);

    const Vec2 pickup(MACHINE_OUTPUT.x, MarkZ(spec, FRONT_Z, WithY(MACHINE_SIZE, MACHINE_REACH_TOP)));
    const Ref<Transform> mark = AddFloorMark(body.look, FloorMark::PickUp, pickup, FRONT_YAW, spec.stageId);
    const Ref<SpotTrigger> spot = AddSpotTrigger(body.object, pickup, spec.stageId);
    ReachOnForOneWhoHeadsOnto(*spot, *mark, spec.stageId);
    // A chef who stands against the half of it where its food stands, at its front, at that end, or behind it where its
    // back is open floor, stands at the machine as a player sees it: stopped beside the food, the ring at his feet
    // clear of the mark, he picked up nothing and needed a second step; come up from behind, he slid along its back to
    // its middle. The line runs through the food from the middle to that end, and reaches out no further in front than
    // the mark's middle.
    spot->besideFrom = {0, 0, MACHINE_OUTPUT.z};
    spot->besideTo = {MACHINE_SIZE.x / 2, 0, MACHINE_OUTPUT.z};
    mark->GetComponent<SeenPastThePlayer>()->spot = spot;
    machine->machineBoxCollider = spot;
    machine->boxColliderPosition = machine->machineBoxCollider->center;
    machine->ShowGrade(0);
    return node;
}

Ref<PackageTableNode> BuildPackageTable(const Ref<Transform>& parent, const StationSpec& spec) {
    const auto [node, body, table] =
        NodeParts<PackageTableNode, PackageTable>(parent, "PackageTable", PACKAGING_TABLE_SIZE);
    node->packageTable = table;
    node->packageTableData = Tuning(spec.stageId, spec.zone).PackageTable();
    SetUpgradePictures(*node->packageTableData, "Icon/Speed",
                       FacilityIcon("PackageTable", spec.stageId, PackagingTableModel));

    const float front = MarkZ(spec, FRONT_Z, PACKAGING_TABLE_SIZE);
    AddGradeModels(*table, body.look, spec.stageId, PackagingTableModel);
    AddPost(*table, body.look, spec, {PACKAGING_TRAY.x, front}, FRONT_YAW, 4);
    AddTray(*table, body.look, spec.stageId);
    table->itemsTransform = AddAnchor(body.look, "Packages", PACKAGING_OUTPUT);
    table->maxItemObject = AddMaxSign(body.look, PACKAGING_OUTPUT + Vec3(0, 2.3f, 0));
    const Ref<Transform> putDown =
        AddFloorMark(body.look, FloorMark::PutDown, {PACKAGING_INPUT.x, front}, FRONT_YAW, spec.stageId);
    AddFloorMark(body.look, FloorMark::PickUp, {PACKAGING_OUTPUT.x, front}, FRONT_YAW, spec.stageId);

    // The drop zone takes in the packing spot, since nobody packs with full hands. It takes a chef who walks up to its
    // mark and stops with it behind his body, as the counter's does; the pick-up's longer reach would meet the packing
    // spot beside it, and take the packages of one who packs there.
    const Vec2 packing(PACKAGING_TRAY.x, front);
    AddSpotTrigger(body.object, packing, spec.stageId);
    const Ref<PackageTableStorage> storage =
        AddZone<PackageTableStorage>(body, spec, "Storage", {PACKAGING_INPUT.x, front}, packing);
    storage->store = table;
    ReachOnForOneWhoHeadsOnto(*storage->GetComponent<SpotTrigger>(), *putDown, spec.stageId);
    AddZone<PackageTablePickup>(body, spec, "Pickup", {PACKAGING_OUTPUT.x, front})->packageTable = table;

    table->appearanceChanger = body.object->AddComponent<AppearanceChanger>();
    AddIngredientPlaces(*table->appearanceChanger, body, spec);
    return node;
}

Ref<TrashBox> BuildTrashBox(const Ref<Transform>& parent, const StationSpec& spec) {
    const StationBody body(parent, "TrashBox", TRASH_BOX_SIZE);
    AddModel(body.look, "Body", MeshOf(TrashBoxModel, {.stageId = spec.stageId, .grade = 1}));
    const Vec2 mouth(0, MarkZ(spec, TRASH_MARK_Z, TRASH_BOX_SIZE));
    const Ref<Transform> mark = AddFloorMark(body.look, FloorMark::PutDown, mouth, FRONT_YAW, spec.stageId);
    // One who comes up to its mark throws away as soon as the ring at their feet touches the mark, as at any other
    // station; trash goes in from any side as well, where its rim takes it, and food only at the mark.
    ReachOnForOneWhoHeadsOnto(*AddSpotTrigger(body.object, mouth, spec.stageId), *mark, spec.stageId);
    const Ref<TrashBox> box = body.object->AddComponent<TrashBox>();
    box->itemParent = AddAnchor(body.object->transform, "Mouth", TRASH_BOX_MOUTH);
    // On the mark's side it reaches out level with the mark, so that a chef who stops beside the mark, the ring at his
    // feet just clear of it with the trash in his hands drawn over it, throws it in as at the mark: one who came along
    // the bin's side stood so for seconds and needed a second step.
    const Ref<GameObject> rim = AddAnchor(body.object->transform, "Rim")->gameObject;
    const float back = -TRASH_BOX_SIZE.z / 2 - TRASH_RIM, front = mouth.y + LEVEL_WITH_THE_BINS_MARK;
    AddFloorTrigger(rim, {0, (back + front) / 2}, {TRASH_BOX_SIZE.x + 2 * TRASH_RIM, front - back});
    rim->AddComponent<TrashBoxRim>()->box = box;
    return box;
}

Ref<CounterNode> BuildCounter(const Ref<Transform>& parent, const StationSpec& spec) {
    const auto [node, body, counter] = NodeParts<CounterNode, Counter>(parent, "Counter", COUNTER_SIZE);
    node->counter = counter;
    node->counterData = Tuning(spec.stageId, spec.zone).Counter();
    SetUpgradePictures(*node->counterData, "Icon/Speed", FacilityIcon("Counter", spec.stageId, CounterModel));

    const float back = MarkZ(spec, BACK_Z, COUNTER_SIZE);
    const Vec2 till(COUNTER_TILL.x, back);
    // Worked from behind, with the guests' line in front: a key held into its corner keeps the chef on his side, and
    // one held into the till's end keeps him behind it.
    body.obstacle->hasSides = true;
    body.obstacle->workedFrom = Vec3(till.x, 0, till.y);
    AddGradeModels(*counter, body.look, spec.stageId, CounterModel);
    AddPost(*counter, body.look, spec, till, BACK_YAW, 0);
    AddTillInSight(body.look, COUNTER_TILL);
    const Vec2 stack(CounterDropX(spec), back);
    const Ref<Transform> mark = AddFloorMark(body.look, FloorMark::PutDown, stack, BACK_YAW, spec.stageId);
    AddSpotTrigger(body.object, till, spec.stageId);
    // It takes in the till, so that a player who walks straight there stores and then sells.
    counter->counterStorage = AddZone<CounterStorage>(body, spec, "Storage", till, stack);
    const Ref<SpotTrigger> storing = counter->counterStorage->GetComponent<SpotTrigger>();
    ReachOnForOneWhoHeadsOnto(*storing, *mark, spec.stageId);
    // A chef who stops against the counter between the drop mark and the end beyond it, against that end, or level with
    // the mark on his way there, stands at the counter as a player sees it: come from the machine with his hands full,
    // he stopped against the end or beside the mark with the ring at his feet clear of it, and nothing went onto the
    // counter until a second step. It takes in the floor from the guests' side of the counter out to the mark's middle
    // there, and a stride's rim round it, no more, so that a chef who stops by the bin beyond that end keeps his food.
    const Transform& storage = *storing->transform;
    const Transform& station = *body.object->transform;
    const float end = COUNTER_SIZE.x / 2 * (stack.x > till.x ? 1.f : -1.f);
    const float guests = COUNTER_SIZE.z / 2 * (stack.y < 0 ? 1.f : -1.f), middle = (guests + stack.y) / 2;
    storing->besideFrom = storage.InverseTransformPoint(station.TransformPoint({stack.x, 0, middle}));
    storing->besideTo = storage.InverseTransformPoint(station.TransformPoint({end, 0, middle}));
    storing->besideAcross = std::abs(guests - stack.y) / 2;
    storing->besideRadius = AGAINST_THE_COUNTER;
    mark->GetComponent<SeenPastThePlayer>()->spot = storing;
    counter->counterStorage->store = counter;
    counter->counterStorage->till = counter;

    counter->appearanceChanger = body.object->AddComponent<AppearanceChanger>();
    for (const Vec3& stack : CounterSidesOf(spec).stacks)
        counter->appearanceChanger->foodParents.push_back(AddStack(body.look, stack + TOWARDS_STAFF));
    if (IsEvent(spec)) AddMenuSteps(*counter->appearanceChanger, *counter, spec);

    counter->customerPath = AddPath(node->transform, "Line", {{till.x, LINE_START_Z}, {till.x, FRONT_Z}});
    counter->customerOutPoint = AddOutPoint(node->transform, 0.5f);
    counter->moneyArea = BuildMoneyPile(node->transform, {-2.8f, 0, 0});
    return node;
}

float CounterDropX(const StationSpec& spec) { return COUNTER_STACKS[CounterSidesOf(spec).drop].x; }

Ref<DriveCarCounterNode> BuildDriveThru(const Ref<Transform>& parent, const StationSpec& spec) {
    const auto [node, body, counter] =
        NodeParts<DriveCarCounterNode, DriveCarCounter>(parent, "DriveThru", DRIVE_THRU_SIZE);
    node->driveCarCounter = counter;
    node->driveCarCounterData = Tuning(spec.stageId, spec.zone).DriveThru();
    SetUpgradePictures(*node->driveCarCounterData, "Icon/Car", FacilityIcon("DriveThru", spec.stageId, DriveThruModel));

    const float back = MarkZ(spec, BACK_Z, DRIVE_THRU_SIZE);
    const Vec2 till(DRIVE_THRU_TILL.x, back), stack(DRIVE_THRU_STACK.x, back);
    AddGradeModels(*counter, body.look, spec.stageId, DriveThruModel);
    AddPost(*counter, body.look, spec, till, BACK_YAW, 2);
    AddTillInSight(body.look, DRIVE_THRU_TILL);
    AddFloorMark(body.look, FloorMark::PutDown, stack, BACK_YAW, spec.stageId);
    AddSpotTrigger(body.object, till, spec.stageId);
    counter->storage = AddZone<DriveCarCounterStorage>(body, spec, "Storage", stack);
    counter->storage->driveCarCounter = counter;
    counter->itemParent = AddStack(body.look, DRIVE_THRU_STACK);

    counter->driveInPath = AddPath(node->transform, "DriveIn", {{-LANE_REACH, LANE_Z}, {0, LANE_Z}});
    counter->driveOutPath = AddPath(node->transform, "DriveOut", {{0, LANE_Z}, {LANE_REACH, LANE_Z}});
    counter->moneyArea = BuildMoneyPile(node->transform, {-2.2f, 0, -0.7f});
    return node;
}

Ref<Kiosk> BuildKiosk(const Ref<Transform>& parent, const StationSpec& spec) {
    const StationBody body(parent, "Kiosk", KIOSK_SIZE);
    AddModel(body.look, "Body", MeshOf(KioskModel, {.stageId = spec.stageId, .grade = 1}));
    const Ref<Kiosk> kiosk = body.object->AddComponent<Kiosk>();
    // Its screens stand over the worktop beside the mark.
    const Vec3 reach(KIOSK_SIZE.x, KIOSK_SCREENS_TOP, KIOSK_SIZE.z);
    const float markZ = MarkZ(spec, BACK_Z, reach);
    const float out = markZ < BACK_Z ? KIOSK_MARK_OUT : 0;
    FurnishSelfService(*kiosk, body, spec, KIOSK_STACKS, markZ - out, 2.5f, out);
    for (int line = 0; line < Kiosk::LINE_COUNT; ++line) {
        const float x = line == 0 ? -KIOSK_SCREEN_X : KIOSK_SCREEN_X;
        kiosk->customerPath[line].path = AddPath(kiosk->transform, "Line", {{x, LINE_START_Z}, {x, 1.1f}});
    }
    return kiosk;
}

Ref<TakeOutTable> BuildTakeOutTable(const Ref<Transform>& parent, const StationSpec& spec) {
    const StationBody body(parent, "TakeOutTable", TAKE_OUT_TABLE_SIZE);
    AddModel(body.look, "Body", MeshOf(TakeOutTableModel, {.stageId = spec.stageId, .grade = 1}));
    const Ref<TakeOutTable> table = body.object->AddComponent<TakeOutTable>();
    FurnishSelfService(*table, body, spec, TAKE_OUT_STACKS, MarkZ(spec, BACK_Z - 0.15f, TAKE_OUT_TABLE_SIZE), 2.7f);
    for (int i = 0; i < TakeOutTable::MAX_PACKAGES; ++i)
        table->itemParents.push_back(AddAnchor(body.look, "Slot", TakeOutSlot(i)));
    table->maxItemObject = AddMaxSign(body.look, TakeOutSlot(1) + SIGN_OFFSET * 1.5f);
    table->customerPath = AddPath(table->transform, "Line", {{0.7f, LINE_START_Z}, {0.7f, 1.3f}});
    return table;
}

Ref<ShowCase> BuildShowCase(const Ref<Transform>& parent, const StationSpec& spec) {
    const StationBody body(parent, "ShowCase", SHOW_CASE_SIZE);
    AddModel(body.look, "Body", MeshOf(ShowCaseModel, {.stageId = spec.stageId, .grade = 1}));
    const Vec2 spot(SHOW_CASE_STACK.x, MarkZ(spec, BACK_Z, SHOW_CASE_SIZE));
    AddFloorMark(body.look, FloorMark::Work, spot, BACK_YAW, spec.stageId);
    AddSpotTrigger(body.object, spot, spec.stageId);
    const Ref<ShowCase> showCase = body.object->AddComponent<ShowCase>();
    showCase->itemType = FoodsOf(spec).front();
    showCase->itemParent = AddStack(body.look, SHOW_CASE_STACK);
    showCase->moneyArea = BuildMoneyPile(showCase->transform, {2, 0, 0});
    return showCase;
}

void RouteIn(QueuePath& path, std::span<const Vec3> points) { Reroute(path, path.size() - 1, points); }

void RouteOut(QueuePath& path, std::span<const Vec3> points) { Reroute(path, 0, points); }

void AddStationManagers(const Ref<Transform>& root) {
    GameObject::Create("DriveCarSpawner", root)->AddComponent<DriveCarSpawner>();
}

void RegisterStationContent() {
    RegisterMarkPictures();
    Resources::AddTemplate(PoolPath(PoolFamily::KioskBalloon), BuildKioskBalloon);
    RegisterStationGallery();
}
