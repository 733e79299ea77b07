/*
 * Builds the bodies that work in a stage: hired workers, the staff room's members and the cleaning
 * robot with its charging pad. Workers and staff share `BuildCrewMember`, which wires the body,
 * props and balloons, and their own builders then add the skin; the robot shares just the legs
 * with them. `AddCrew` sets the people out in a grid and enters them in the stage's lists, whose
 * order the gallery scenes at work and asleep rely on when they pick workers by index. People are
 * returned switched off, and the robot lies under a corner that is switched off.
 */
#include "content/world/workers.h"

#include "statics/staff/staff_room_tables.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/gadgets.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/world/guest_kit.h"
#include "content/world/player.h"
#include "content/world/pools.h"
#include "devtools/prepared_save.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/staff.h"
#include "game/stage/stage.h"
#include "statics/staff/staff_room_tables.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/world/clear_of_the_marks.h"
#include "ui/hud/world/kept_in_sight.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/player.h"
#include "world/workers/cleaner.h"
#include "world/workers/cleaner_area.h"
#include "world/workers/worker.h"
#include "world/workers/worker_skin.h"

namespace {

using namespace palette;

// One for each step of the hiring price list.
constexpr int HIRED_WORKERS = 5;
// The first zone builds five hired workers and three extras, which uses up the eight numbers. A
// further extra there would share its `person` number with the next zone's first worker.
constexpr int PEOPLE_PER_ZONE = 8, PLACES_PER_ROW = 4;
constexpr float PLACE_SPACING = 0.8f;
constexpr float PAD_RADIUS = 0.7f;

Ref<GameObject> Hidden(const Ref<MeshRenderer>& model) {
    model->gameObject->SetActive(false);
    return model->gameObject;
}

// Gives a walker its agent, its body for triggers and its foot effects. The origin has to be at
// floor level, since the capsule and the feet are measured up from it.
template <class Walker>
void AddLegs(Walker& walker, float height) {
    walker.thisAgent = walker.gameObject->template AddComponent<NavMeshAgent>();
    // Off from the start, as the body is still to be placed through its transform, which `AddCrew`
    // does after building it.
    walker.thisAgent->SetEnabled(false);

    // Doors open for it.
    const Ref<CapsuleCollider> body = walker.gameObject->template AddComponent<CapsuleCollider>();
    body->radius = 0.35f;
    body->height = height;
    // Half the height up, so that the capsule stands on the floor: the robot's, of height 1,
    // reaches from 0 to 1.
    body->center = {0, height / 2, 0};
    body->isVisitor = true;
    body->catchesRays = false;

    const Ref<Transform> feet = AddAnchor(walker.transform, "Feet", {0, 0.18f, -0.2f});
    walker.footFx1 = AddParticleBalloon(feet, ParticleType::FootEffect1);
    walker.footFx2 = AddParticleBalloon(feet, ParticleType::FootEffect2);
}

Model ChargePad() {
    const Model bolt =
        Prism({{0.1f, 0.42f}, {-0.24f, -0.07f}, {-0.04f, -0.07f}, {-0.1f, -0.42f}, {0.24f, 0.07f}, {0.04f, 0.07f}},
              0.02f, YELLOW);
    // The discs lie 0.005 apart in height so that they do not flicker through each other. Their
    // radii of 0.7, 0.64 and 0.5 leave a white rim of 0.06 and a teal one of 0.14. The bolt is
    // modelled upright and has to be pitched to lie flat on top.
    return {Disc(PAD_RADIUS, WHITE).Up(0.03f), Disc(PAD_RADIUS - 0.06f, TEAL).Up(0.035f),
            Disc(PAD_RADIUS - 0.2f, NAVY).Up(0.04f), bolt.Pitch(-90).Up(0.045f)};
}

Model RubbishSack() {
    return {Ellipsoid({0.26f, 0.28f, 0.22f}, FOREST), Cone(0.04f, 0.12f, 0.14f, FOREST).Up(0.26f),
            Torus(0.055f, 0.025f, YELLOW).Up(0.28f)};
}

// An upright battery that floats over the pad, and steps aside off the marks beyond it, such as the bin's beside the
// robot's corner.
void AddBattery(CleanerArea& pad) {
    constexpr Vec2 BAR{0.3f, 0.56f};
    const Ref<Transform> root = AddAnchor(pad.transform, "Battery", {0, 1.75f, 0});
    root->gameObject->AddComponent<LookAtTheCamera>();
    // Two levels, since two components move them: the root turns to the camera, while the icon
    // inside it is what gets shifted off the marks.
    const Ref<Transform> battery = AddAnchor(root, "Icon");
    root->gameObject->AddComponent<ClearOfTheMarks>()->moved = battery;
    AddBubblePicture(battery, "Pad/Gauge", {0.2f, 0.14f}, BAR.y + 0.11f)->color = WHITE;
    // White shell, dark inside and bar share one middle and differ in size: 0.48 x 0.74, 0.38 x
    // 0.64 and 0.3 x 0.56, which leaves even borders. They are added from back to front.
    AddBubblePicture(battery, "Pad/Gauge", BAR + 0.18f, BAR.y / 2)->color = WHITE;
    AddBubblePicture(battery, "Pad/Gauge", BAR + 0.08f, BAR.y / 2)->color = INK;
    const Ref<SpriteRenderer> bar = AddBubblePicture(battery, "Pad/Gauge", BAR, BAR.y / 2);
    // This anchor sits at the foot of the bar, whose middle is 0.28 up and whose height is 0.56.
    // Scaling the anchor in y therefore lowers the bar's top and leaves its foot in place: at
    // half, it fills 0 to 0.28.
    pad.chargeBalloonGauge = AddAnchor(battery, "Charge");
    // Without keeping its world place, so the bar's offset from the battery becomes the same
    // offset from the anchor.
    bar->transform->SetParent(pad.chargeBalloonGauge, false);
    pad.chargeBalloonGaugeRenderer = bar;
    AddBubblePicture(battery, "Icon/Speed", Vec2(BAR.x + 0.1f), BAR.y / 2);
}

void ShowCrewAtWork(GalleryRun& run) {
    run.RunFor(25);
    CurPlayer().transform->SetPosition(Game().curStage->zoneWorkers[0].workers.at(0)->transform->Position() +
                                       Vec::RIGHT);
    run.RunFor(1);
}

// One in each uniform, two of them with a boost's prop.
void ShowCrewAsleep(GalleryRun& run) {
    // Needs at least as many workers in the first zone's list as there are levels, or `at` throws.
    for (int level = 0; level < wardrobe::WORKER_LEVELS; ++level) {
        Worker& worker = *Game().curStage->zoneWorkers[0].workers.at(level);
        // Counted from `level + 1` so that the first stands 1.3 beside the player and not inside
        // him; the next are at 2.6 and 3.9.
        worker.transform->SetPosition(CurPlayer().transform->Position() + Vec::RIGHT * (1.3f * (level + 1)));
        worker.ChangeSkin(level);
        worker.capacityBoostObject.boostObject[0]->SetActive(level == 1);
        worker.moveSpeedBoostObject.boostObject[0]->SetActive(level == 2);
    }
    run.RunFor(4);
}

// After the opening visits of the camera.
void ShowRobotParked(GalleryRun& run) {
    run.RunFor(10);
    Hud().Cleaning().OpenCleanerButton(false);
    Hud().Cleaning().CleanerChargeReward();
    CurPlayer().transform->SetPosition(Game().curStage->cleaner.at(0)->transform->Position() + Vec3(-1.5f, 0, -1));
    run.RunFor(1.5f);
}

// `body` is filled for the caller, who needs the outfit and the hat to set up the skin that fits
// its type.
template <class Body>
Ref<Body> BuildCrewMember(const Ref<Transform>& parent, std::string name, const PersonLook& look, PersonParts& body) {
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    // Switched off before any component is added, so that none of them runs while its fields are
    // still empty. The finished body is returned in this state.
    object->SetActive(false);
    const Ref<Body> worker = object->AddComponent<Body>();
    AddLegs(*worker, PERSON_HEIGHT);

    body = AddPerson(object->transform, look);
    worker->thisAnimator = body.animator;
    worker->modelTransform = body.root;
    worker->itemParent = body.carryAnchor;
    // The board hangs on the object itself and stays at floor level, while the backpack hangs on
    // the model's back and follows its animation. Both start hidden.
    worker->moveSpeedBoostObject.boostObject = {
        Hidden(AddModel(object->transform, "Skateboard", MeshOf(SkateboardModel)))};
    worker->capacityBoostObject.boostObject = {Hidden(AddModel(body.back, "Backpack", MeshOf(BackpackModel, ORANGE)))};

    worker->sleepBalloon = AddIconBubble(object->transform, "Sleep", "Icon/Sleep", {0, PERSON_HEIGHT + 0.4f, 0}, 0.7f);
    worker->sleepBalloon->template AddComponent<ParticleBalloon>()->type = ParticleType::SleepEffect;
    // The guide keeps off him as off a guest: its hint lay over the cashier at the till.
    object->AddComponent<KeptInSight>();
    return worker;
}

}  // namespace

Ref<Worker> BuildWorker(const Ref<Transform>& parent, int stageId, int person) {
    PersonParts body;
    const Ref<Worker> worker =
        BuildCrewMember<Worker>(parent, "Worker", wardrobe::Worker(ThemeOf(stageId), 0, person), body);
    const Ref<GameObject> object = worker->gameObject;
    const Ref<WorkerSkin> skin = object->AddComponent<WorkerSkin>();
    skin->meshRenderer = body.outfit;
    skin->hatMeshRenderer = body.hat;
    // The head is found as the hat's direct parent, so a transform put between the two would leave
    // this without its renderer.
    skin->head = body.hat->transform->Parent()->GetComponent<MeshRenderer>();
    return worker;
}

// Call it once for each zone, as every call appends to the stage's lists. `placed` runs on through
// all the groups, so no two bodies of one call share a place.
void AddCrew(Stage& stage, const Ref<Transform>& place, int stageId, Zone zone) {
    int placed = 0;
    const auto addTo = [&](std::vector<Ref<Worker>>& list) {
        const Ref<Worker> worker =
            list.emplace_back(BuildWorker(place, stageId, ToInt(zone) * PEOPLE_PER_ZONE + placed));
        // Rows of four, centred on x, with whole-number division picking the row. The sixth body
        // has `placed` 5, so its cell is (-0.5, 0, 1) and its place (-0.4, 0, 0.8).
        const Vec3 cell(placed % PLACES_PER_ROW - (PLACES_PER_ROW - 1) / 2.f, 0, placed / PLACES_PER_ROW);
        worker->transform->SetLocalPosition(cell * PLACE_SPACING);
        stage.workerSkins.push_back(worker->GetComponent<WorkerSkin>());
        ++placed;
    };
    for (int i = 0; i < HIRED_WORKERS; ++i) addTo(stage.zoneWorkers[ToInt(zone)].workers);
    // The lists below belong to the stage as a whole, so they are filled along with the first zone
    // and not a second time.
    if (zone != Zone::Zone_1) return;
    for (auto* extra : {&stage.decorationWorkers, &stage.skinWorkers, &stage.productWorkers}) addTo(*extra);
    // The staff room's members wait here, one body for each, until they are hired.
    for (int position = 0; position < Statics::StaffRoomData::GetStageStaffCount(stageId); ++position) {
        // The grid goes on behind the eight workers: the first member has `placed` 8 and stands at
        // (-1.2, 0, 1.6). Members take no `person` number and add nothing to `workerSkins`.
        const Ref<Staff> body = stage.staffs.emplace_back(BuildStaff(place));
        const Vec3 cell(placed % PLACES_PER_ROW - (PLACES_PER_ROW - 1) / 2.f, 0, placed / PLACES_PER_ROW);
        body->transform->SetLocalPosition(cell * PLACE_SPACING);
        body->gameObject->SetActive(false);
        ++placed;
    }
}

// Returns the robot, but it is the robot's parent, the corner, that is switched off: activating
// the robot alone does not show it. Pad and robot are siblings there, so the pad stays put when
// the robot drives off.
Ref<Cleaner> BuildCleaner(const Ref<Transform>& parent) {
    const Ref<Transform> corner = AddAnchor(parent, "Cleaning");
    corner->gameObject->SetActive(false);

    const Ref<CleanerArea> pad =
        AddModel(corner, "ChargePad", MeshOf(ChargePad))->gameObject->AddComponent<CleanerArea>();
    AddFloorTrigger(pad->gameObject, Vec2(PAD_RADIUS));
    AddBattery(*pad);

    const Ref<Cleaner> robot = GameObject::Create("Robot", corner)->AddComponent<Cleaner>();
    AddLegs(*robot, 1);
    AddShadow(robot->transform, {0.9f, 0, 0.9f}, 1);
    robot->cleanerArea = pad;
    robot->cleanerMeshes = {MeshOf(CleanerRobotModel, true), MeshOf(CleanerRobotModel, false)};
    // Starts with the first of the two meshes, so the order of `cleanerMeshes` matters.
    robot->thisMeshFilter = AddModel(robot->transform, "Body", robot->cleanerMeshes[0], Vec::UP * 0.05f);
    robot->itemParent = AddAnchor(robot->transform, "Intake", {0, -0.3f, -0.3f});
    robot->garbage = Hidden(AddModel(robot->transform, "Sack", MeshOf(RubbishSack), {0, 0.52f, -0.44f}));
    return robot;
}

Ref<Staff> BuildStaff(const Ref<Transform>& parent) {
    PersonParts body;
    const Ref<Staff> staff = BuildCrewMember<Staff>(parent, "Staff", wardrobe::Staff(1, 0), body);
    const Ref<StaffSkin> skin = staff->gameObject->AddComponent<StaffSkin>();
    skin->meshRenderer = body.outfit;
    skin->hatMeshRenderer = body.hat;
    staff->staffSkin = skin;
    staff->helloBalloon = AddIconBubble(staff->transform, "Hello", "Icon/Smile", {0, PERSON_HEIGHT + 0.4f, 0}, 0.7f);
    // It hangs at the same point as the sleep balloon, so the two would cover each other if both
    // were shown.
    staff->helloBalloon->SetActive(false);
    return staff;
}

// Lets the pool make further staff by path, with the same builder as the stage's own; they too
// come switched off.
void RegisterStaffBodies() {
    Resources::AddTemplate(PoolPath(PoolFamily::Staff),
                           [](Ref<Transform> parent) { return BuildStaff(parent)->gameObject; });
}

void RegisterWorkerGallery() {
    // The hired workers in the save matter here: the scene goes to the first one of the first
    // zone's list.
    Gallery::AddScene("workers/at_work", ShowCrewAtWork).InGame(saves::AllBuilt().WithWorkers(HIRED_WORKERS));
    Gallery::AddScene("workers/asleep", ShowCrewAsleep)
        .InGame(saves::FirstTableOnOffer().WithoutGuide().WithWorkers(3));
    Gallery::AddScene("workers/robot", ShowRobotParked).InGame(saves::AllBuilt());
}
