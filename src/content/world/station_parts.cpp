/*
 * Supplies the parts that stations are put together from: the body with its obstacle, triggers on
 * the floor, models for each grade, the cashier's post, floor marks, signs and steam. Positions on
 * the floor are given as Vec2, whose y becomes z in the world. A floor mark and its trigger are
 * made by separate calls, and agree because both build on MARK_RADIUS, SOFT_EDGE and the same
 * reach on the camera's side. Animations find their targets by the names of child objects, so the
 * names in the graphs and in the functions that add those children must match.
 */
#include "content/world/station_parts.h"

#include "content/kit/meshes.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/world/player.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/gameplay/stage_item_helper.h"
#include "framework/motion/anim_hash.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/stations/staffed_station.h"
#include "world/upgrades/grade_object_setting.h"
#include "world/zones/camera_side_reach.h"

namespace {

using namespace palette;

constexpr int SLOTS_PER_ZONE = 3;
// MARK_RADIUS sizes the drawn mark, the pictures over it, its trigger and the distance at which it
// counts as touched, so a change here moves them all together.
constexpr float MARK_HEIGHT = 0.012f, MARK_RADIUS = 0.46f, EDGE_LIFT = 0.01f;
// The edges of the ring and of a mark are soft over about a pixel each on the screen, a couple of centimetres at the
// camera's usual height: a ring that stops a pixel short of a mark looks as if it touched it.
constexpr float SOFT_EDGE = 0.025f;
constexpr int MARK_SIDES = 28;
constexpr float TRIGGER_HEIGHT = 2;
constexpr int SIGN_ORDER = 50;
constexpr int OWN_WORKER_LEVEL = 1;

Model Footprints(Color color) {
    // The stretched disc reaches from z = -0.075 to 0.215 (0.07 ± 0.145) and the heel from -0.24
    // to -0.10, which leaves a gap of 0.025 between them.
    const Model sole{Disc(0.1f, color, 14).Scaled(0.85f, 1, 1.45f).At(0, 0, 0.07f),
                     Disc(0.07f, color, 12).At(0, 0, -0.17f)};
    return sole.Yaw(8).At(0.13f, 0, 0).Mirrored();
}

// Lies flat and points to +z.
Model Arrow(Color color) {
    // Drawn upright with its tip at y = 0.28. The pitch lays the tip down towards -z, and the half
    // turn brings it round to +z.
    const std::vector<Vec2> outline{{0, 0.28f},     {-0.25f, 0}, {-0.1f, 0}, {-0.1f, -0.24f},
                                    {0.1f, -0.24f}, {0.1f, 0},   {0.25f, 0}};
    return Prism(outline, 0.002f, color).Pitch(-90).Yaw(180);
}

// Three layers, each 0.003 above the last so that they don't fight over one plane. The coloured
// disc is 0.05 smaller than the white one, which leaves the white edge.
Model Roundel(Color color, const Model& symbol) {
    return {Disc(MARK_RADIUS, WHITE, MARK_SIDES), Disc(MARK_RADIUS - 0.05f, color, MARK_SIDES).Up(0.003f),
            symbol.Up(0.006f)};
}

Color MarkColor(FloorMark mark) { return mark == FloorMark::Work ? SLATE : mark == FloorMark::PutDown ? ORANGE : SKY; }

// Both arrows are one shape: on a put-down mark it points to +z, and on a pick-up mark the half
// turn points it to -z.
Model MarkModel(FloorMark mark) {
    if (mark == FloorMark::Work) return Roundel(MarkColor(mark), Footprints(WHITE));
    return Roundel(MarkColor(mark), mark == FloorMark::PutDown ? Arrow(WHITE) : Arrow(WHITE).Yaw(180));
}

// The picture of the whole mark, its arrow pointing up the picture, as a pick-up mark's does with a half turn.
std::string WholeMarkSprite(FloorMark mark) {
    return mark == FloorMark::Work ? "Mark/Work" : mark == FloorMark::PutDown ? "Mark/PutDown" : "Mark/PickUp";
}

std::string RimSprite(FloorMark mark) { return WholeMarkSprite(mark) + "/Rim"; }

// Lifted by 0.009, over the symbol of the plain mark at 0.006, so that it covers the whole mark
// when both stand at MARK_HEIGHT.
Model LitMarkModel() { return Roundel(GREEN, Footprints(WHITE)).Up(0.009f); }

// Switches and pulses the child named "Lit", which AddPost adds under the board. The pulse leaves
// y at 1, so the mark swells along the floor and keeps its height.
AnimatorGraph BoardGraph() {
    AnimatorGraph graph;
    graph.State("Off", Clip().Looping().Hide("Lit"));
    graph.State("Lit", Clip(1.1f).Looping().Show("Lit").Pulse("Lit", Vec3(1.14f, 1, 1.14f))).While(AnimHash::On);
    return graph;
}

// Moves the child named "Face", which AddSign adds.
AnimatorGraph BobGraph() {
    AnimatorGraph graph;
    graph.State("Bob", Clip(1.2f).Looping().Bob("Face", {0, 0.1f, 0}));
    return graph;
}

// The object is what gets switched on and off and carries the behaviours; the canvas inside it
// takes the contents.
struct Sign {
    Ref<GameObject> object;
    ui::Widget<Canvas> canvas;
};

// Turning to the camera is the work of the outer object and bobbing that of the inner "Face", so
// that the two don't write to the same transform. The canvas hangs under the face and follows
// both.
Sign AddSign(const Ref<Transform>& parent, std::string name, Vec3 position, Vec2 size) {
    const Ref<GameObject> object = AddAnchor(parent, std::move(name), position)->gameObject;
    object->AddComponent<LookAtTheCamera>();
    object->AddComponent<Animator>()->SetGraph(AnimatorGraph::Shared(BobGraph));
    const ui::Widget<Canvas> canvas = ui::WorldCanvas(AddAnchor(object->transform, "Face"), "Canvas", size, SIGN_ORDER);
    canvas->drawOnTop = true;
    object->AddComponent<HiddenUnderTheHud>();
    object->AddComponent<ClearOfThePlayer>();
    return {object, canvas};
}

}  // namespace

// The look and the obstacle are made from the object, so the class must declare it before them:
// members are initialised in the order of declaration, whatever the order here.
StationBody::StationBody(const Ref<Transform>& parent, std::string name, Vec3 size)
    : object(GameObject::Create(std::move(name), parent)),
      look(AddAnchor(object->transform, std::string(STATION_LOOK))),
      obstacle(object->AddComponent<NavMeshObstacle>()) {
    // Half the height up, so that the box stands on the floor: a size of 1 in y is centred at 0.5
    // and reaches from 0 to 1.
    obstacle->SetCenter({0, size.y / 2, 0});
    obstacle->SetSize(size);
    AddShadow(look, size);
    // The view keeps the models of the stations near the chef clear of the HUD.
    MakeAheadBelow(object);
}

// The foods that a station handles, never an empty list. Slots set to None are skipped, so there
// may be fewer than SLOTS_PER_ZONE. If the stage has no data or its zone names no food, the theme
// gives a single one, so a caller can rely on the first entry.
std::vector<ItemType> FoodsOf(const StationSpec& spec) {
    std::vector<ItemType> foods;
    if (const Statics::StageData* stage = Statics::StageData::OfStage(spec.stageId)) {
        for (int i = 0; i < SLOTS_PER_ZONE; ++i) {
            // The slots lie zone after zone in one list: a zone with the value 1 reads slots 3, 4
            // and 5.
            const Statics::EFoodType food = stage->FoodType().at(ToInt(spec.zone) * SLOTS_PER_ZONE + i);
            if (food != Statics::EFoodType::None) foods.push_back(Common::Helper::GetStageItemType(spec.stageId, food));
        }
    }
    if (foods.empty()) {
        const Theme& theme = ThemeOf(spec.stageId);
        foods.push_back(spec.zone == Zone::Zone_1 ? theme.signature : theme.secondFood);
    }
    return foods;
}

// The box stands on the floor and reaches up to TRIGGER_HEIGHT, with center and size given on the
// floor as x and z.
Ref<BoxCollider> AddFloorTrigger(const Ref<GameObject>& object, Vec2 center, Vec2 size) {
    const Ref<BoxCollider> trigger = object->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->catchesRays = false;
    trigger->center = {center.x, TRIGGER_HEIGHT / 2, center.y};
    trigger->size = {size.x, TRIGGER_HEIGHT, size.y};
    return trigger;
}

// An upright trigger round one mark. The two functions below start from it too, then lay it down
// and stretch it, so a change to the radius here carries over to them.
Ref<SpotTrigger> AddSpotTrigger(const Ref<GameObject>& object, Vec2 at, int stageId) {
    const Ref<SpotTrigger> trigger = object->AddComponent<SpotTrigger>();
    trigger->isTrigger = true;
    trigger->catchesRays = false;
    // Wider than the mark itself by the reach of the ring and by the soft edges, so that it
    // already answers when the ring comes up to the mark's edge.
    trigger->radius = MARK_RADIUS + RING_REACH + SOFT_EDGE;
    trigger->height = TRIGGER_HEIGHT;
    trigger->center = {at.x, TRIGGER_HEIGHT / 2, at.y};
    trigger->cameraSide = CameraSideReachOn(stageId, CameraSideReach::DRAWN_BEHIND_UP_TO);
    return trigger;
}

// Stretches the spot from the mark along z by reach, which may be negative to go the other way.
// The trigger gets a child of its own because it has to be turned, and turning the object would
// turn everything else on it.
Ref<SpotTrigger> AddSpotTriggerReachingIn(const Ref<GameObject>& object, Vec2 at, float reach, int stageId) {
    const Ref<GameObject> spot = GameObject::Create("Spot", object->transform);
    spot->transform->SetLocalPosition({at.x, TRIGGER_HEIGHT / 2, at.y + reach / 2});
    // Lying along z, at the height of the body's middle.
    spot->transform->SetLocalEulerAngles({90, 0, 0});
    const Ref<SpotTrigger> trigger = AddSpotTrigger(spot, {0, 0}, stageId);
    // AddSpotTrigger raised the centre for an upright trigger. Here the position holds that height
    // already, and in the turned frame the offset would run along the floor.
    trigger->center = Vec::ZERO;
    // The rounded ends add a radius each. With at.y = 0 and a reach of 1 the middle lies at 0.5
    // and the ends are centred on 0 and 1, so the mark keeps its full round. A reach of 0 leaves a
    // ball.
    trigger->height = std::abs(reach) + 2 * trigger->radius;
    return trigger;
}

// One trigger over a row of marks. It moves and turns the object itself, so that should be one
// kept for this trigger, with nothing else on it that must stay upright.
Ref<SpotTrigger> AddSpotsTrigger(const Ref<GameObject>& object, Vec2 from, Vec2 to, int stageId) {
    const Vec2 middle = (from + to) / 2.f;
    object->transform->SetLocalPosition({middle.x, TRIGGER_HEIGHT / 2, middle.y});
    // Lying along x, at the height of the body's middle.
    object->transform->SetLocalEulerAngles({0, 0, 90});
    const Ref<SpotTrigger> trigger = AddSpotTrigger(object, {0, 0}, stageId);
    trigger->center = Vec::ZERO;
    // Only the distance in x counts, so both spots must have the same y. From x = -1 to 1 the
    // length is 2 and a radius at either end.
    trigger->height = std::abs(to.x - from.x) + 2 * trigger->radius;
    return trigger;
}

// The points keep the order in which they are given, which is the order of the path.
QueuePath AddPath(const Ref<Transform>& parent, std::string name, std::initializer_list<Vec2> points) {
    const Ref<Transform> group = AddAnchor(parent, std::move(name));
    QueuePath path;
    for (const Vec2& point : points) path.push_back(AddAnchor(group, "Point", {point.x, 0, point.y}));
    return path;
}

// Makes a root with its body for every grade and shows grade 0 alone. The roots and thumbnails are
// appended in step, so the station's two lists must be empty beforehand for their index to be the
// grade. Within a grade, the meshes and the sprites are both indexed by type.
void AddGradeModels(GradedStation& station, const Ref<Transform>& look, int stageId,
                    const std::function<MeshPtr(Style)>& mesh, const std::function<Model(Style)>& model) {
    for (int grade = 0; grade < FACILITY_GRADES; ++grade) {
        const Ref<Transform> root = AddAnchor(look, Format("Grade{0}", grade));
        // The body starts with the mesh of type 0; the loop below collects the meshes of all
        // types, that one included, for GradeObjectSetting to choose from.
        GradeObjectMesh types{.renderer = AddModel(root, "Body", mesh({stageId, grade, 0})), .typeObjectMesh = {}};
        StageTypeThumbnails thumbnails;
        for (int type = 0; type < FACILITY_TYPES; ++type) {
            const Style style{stageId, grade, type};
            types.typeObjectMesh.push_back(mesh(style));
            thumbnails.typeSprites.push_back(ModelIcon([model, style] { return model(style); }));
        }
        root->gameObject->AddComponent<GradeObjectSetting>()->typeObjectMesh = {std::move(types)};
        root->gameObject->SetActive(grade == 0);
        station.gradeObjects.push_back(root->gameObject);
        station.gradeObjectThumbnails.push_back(std::move(thumbnails));
    }
}

// For a recipe that is a plain function: the same one gives both the mesh on the floor and the
// model for the icon, so they can't drift apart.
void AddGradeModels(GradedStation& station, const Ref<Transform>& look, int stageId, Model (*recipe)(Style)) {
    AddGradeModels(station, look, stageId, [recipe](Style style) { return MeshOf(recipe, style); }, recipe);
}

// Puts the board and the station's own worker on the same spot with the same yaw, so that he
// stands on the mark. Both the lit mark and the worker start hidden: the board's animator shows
// the one, and the station has to switch on the other.
void AddPost(StaffedStation& station, const Ref<Transform>& look, const StationSpec& spec, Vec2 at, float yaw,
             int person) {
    const Ref<Transform> board = AddAnchor(look, "SellBoard", {at.x, 0, at.y}, yaw);
    AddFloorMark(board, FloorMark::Work, {0, 0}, 0, spec.stageId);
    AddModel(board, "Lit", MeshOf(LitMarkModel), {0, MARK_HEIGHT, 0})->gameObject->SetActive(false);
    station.sellBoard = board->gameObject;
    station.sellBoardAnimator = board->gameObject->AddComponent<Animator>();
    station.sellBoardAnimator->SetGraph(AnimatorGraph::Shared(BoardGraph));

    const Ref<Transform> post = AddAnchor(look, "OwnWorker", {at.x, 0, at.y}, yaw);
    // Adding the zone gives the same person another number in each zone: person 0 gets 0 in the
    // zone with the value 0, and 1 in the next.
    const PersonLook uniform = wardrobe::Worker(ThemeOf(spec.stageId), OWN_WORKER_LEVEL, person + ToInt(spec.zone));
    station.workerAnimator = AddPerson(post, uniform).animator;
    // Watched as a guest is: the guide keeps off the cashier, and the view brings him out with his till.
    post->gameObject->AddComponent<KeptInSight>();
    station.workerObject = post->gameObject;
    station.workerObject->SetActive(false);
}

// Adds the mark and four pictures of it that can be drawn over the player. Returns the transform
// of the model, which carries SeenPastThePlayer and is what ReachOnForOneWhoHeadsOnto expects.
Ref<Transform> AddFloorMark(const Ref<Transform>& parent, FloorMark mark, Vec2 at, float yaw, int stageId) {
    const Ref<MeshRenderer> model = AddModel(parent, "Mark", MeshOf(MarkModel, mark), {at.x, MARK_HEIGHT, at.y}, yaw);
    const Ref<MarkOnTheFloor> spot = model->gameObject->AddComponent<MarkOnTheFloor>();
    spot->extent = {MARK_RADIUS, 0, MARK_RADIUS};
    spot->isStationSpot = true;

    // The mark again, drawn over the player who stands near, so that it shows past him when he stops just short: all of
    // it where his body would hide it, see-through under its rim in a dark shade of its colour over his head, its white
    // edge where he stands on it. Over his figure, under the ring at his feet.
    const auto addOver = [&](std::string name, std::string sprite, float turn) {
        // The turn goes on an outer anchor and the tilt on an inner one, so that the turn stays a
        // plain yaw on the floor and the flat picture simply follows it.
        const Ref<Transform> flat =
            AddAnchor(AddAnchor(model->transform, std::move(name), {0, EDGE_LIFT, 0}, turn), "Flat");
        flat->SetLocalEulerAngles({90, 0, 0});
        const Ref<SpriteRenderer> picture = flat->gameObject->AddComponent<SpriteRenderer>();
        picture->sprite = NamedSprite(sprite);
        picture->drawMode = SpriteDrawMode::Sliced;
        picture->size = Vec2(2 * MARK_RADIUS);
        picture->drawOnTop = true;
        picture->sortingOrder = Drawable::UNDER_FIGURES + 1;
        // Off at first; SeenPastThePlayer gets hold of all four below.
        picture->SetEnabled(false);
        return picture;
    };
    const Ref<SeenPastThePlayer> seen = model->gameObject->AddComponent<SeenPastThePlayer>();
    seen->edge = addOver("Edge", "Mark/Edge", 0);
    // The pictures have their arrow pointing up, so that of a pick-up mark needs the half turn
    // that MarkModel gives the model. The edge and the rim are added without a turn.
    seen->whole = addOver("Whole", WholeMarkSprite(mark), mark == FloorMark::PickUp ? 180 : 0);
    seen->rim = addOver("Rim", RimSprite(mark), 0);
    seen->overTheHead = addOver("OverTheHead", WholeMarkSprite(mark), mark == FloorMark::PickUp ? 180 : 0);
    seen->overTheHead->color.a = SeenPastThePlayer::OVER_THE_HEAD_ALPHA;
    // Under the rim.
    --seen->overTheHead->sortingOrder;
    // The ring's edge meets the mark's when their centres are the two radii apart; the soft edge
    // adds 0.025 to that, so it counts as touching slightly sooner.
    seen->touch = MARK_RADIUS + FEET_RING_RADIUS + SOFT_EDGE;
    // The same reach as AddSpotTrigger sets, so that what is drawn matches what the trigger
    // answers to.
    seen->cameraSide = CameraSideReachOn(stageId, CameraSideReach::DRAWN_BEHIND_UP_TO);
    return model->transform;
}

// Gives the trigger and the drawn mark the same longer reach for a player who is heading there.
// Setting just one of them would make the picture and the trigger disagree. The mark must be a
// transform returned by AddFloorMark, since its SeenPastThePlayer is used without a check.
void ReachOnForOneWhoHeadsOnto(SpotTrigger& spot, const Transform& mark, int stageId) {
    const CameraSideReach reach = CameraSideReachOn(stageId, CameraSideReach::DRAWN_BEHIND_WHEN_HEADING_ONTO);
    spot.headedFor = reach;
    mark.GetComponent<SeenPastThePlayer>()->headedFor = reach;
}

// Registers the pictures under the names that AddFloorMark asks for, built by the same two
// functions. Put-down and pick-up marks share one arrow drawing and differ in colour alone.
void RegisterMarkPictures() {
    AddSprite("Mark/Edge", [] { return Drawing("mark_edge", WHITE); });
    for (const FloorMark mark : {FloorMark::Work, FloorMark::PutDown, FloorMark::PickUp}) {
        const char* drawing = mark == FloorMark::Work ? "mark_feet" : "mark_arrow";
        AddSprite(WholeMarkSprite(mark), [=] { return Drawing(drawing, MarkColor(mark)); });
        AddSprite(RimSprite(mark), [=] { return Drawing("mark_rim", MarkColor(mark)); });
    }
}

// Starts hidden, so whoever keeps the returned object has to switch it on.
Ref<GameObject> AddMaxSign(const Ref<Transform>& parent, Vec3 position) {
    const Sign sign = AddSign(parent, std::string(MAX_SIGN), position, {120, 50});
    ui::Tag(sign.canvas, ui::Key("MAX_TAG")).Scaled(1.15f);
    sign.object->SetActive(false);
    return sign.object;
}

// Visible from the start, unlike the "MAX" sign. The icon is found by the name of the food's enum
// value, as in "Item/" and that name.
Ref<GameObject> AddWantedSign(const Ref<Transform>& parent, ItemType food, Vec3 position) {
    const Sign sign = AddSign(parent, "WantedSign", position, {64, 64});
    ui::Icon(ui::Plate(sign.canvas, WHITE, 28).Size(60, 60), "Item/" + EnumName(food), 50);
    return sign.object;
}

// Returned without playing, so the station must start it.
Ref<ParticleSystem> AddSteam(const Ref<Transform>& parent, Vec3 position) {
    const Ref<ParticleSystem> steam = AddAnchor(parent, "Steam", position)->gameObject->AddComponent<ParticleSystem>();
    ParticleSettings& puffs = steam->settings;
    puffs.loop = true;
    puffs.playOnAwake = false;
    // Room enough never to hold back a puff: 6 a second, living at most 1.6 seconds, makes about
    // 10 at a time.
    puffs.maxParticles = 12;
    puffs.rate = 6;
    puffs.coneAngle = 12;
    puffs.box = {0.6f, 0, 0.3f};
    puffs.lifetime = {1.1f, 1.6f};
    puffs.speed = {0.6f, 0.9f};
    puffs.size = {0.35f, 0.5f};
    puffs.colors = {WHITE};
    puffs.sizeOverLife = {0.5f, 1, 1.4f};
    // Starts and ends at 0, so that the puffs fade in and out as they grow and don't pop.
    puffs.alphaOverLife = {0, 0.8f, 0.5f, 0};
    return steam;
}
