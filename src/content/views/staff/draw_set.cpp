// The stage of the draw's cinematic: a file of résumés on a lectern, a door in a lit wall, a carpet and a mirror ball
// for the higher grades, confetti, the five staff who walk in, and the card of the last of them.
#include "content/views/staff/draw_set.h"
#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/facilities/rooms.h"
#include "content/models/gadgets.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/views/hud/hud_parts.h"
#include "content/views/staff/staff_clips.h"
#include "content/world/balloon_painter.h"
#include "content/world/player/effects.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "features/staff/cinematic/draw_direction.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/cinematic/draw_direction_object_controller.h"
#include "features/staff/cinematic/draw_objects.h"
#include "features/staff/cinematic/resume.h"
#include "features/staff/cinematic/staff_for_draw_direction.h"
#include "features/staff/collection/staff_skin.h"
#include "ui/kit/views/visibility.h"

using namespace ui;

namespace {

// RegisterDrawSet registers badges for grades 1 to 4, so the grade must lie in that range.
SpritePtr GradeBadge(int grade) { return NamedSprite("StaffGrade" + std::to_string(grade)); }

// Far from every stage.
constexpr Vec3 SET_PLACE{0, -2400, 0};
// These are local to the set, and z falls towards the camera. A staff starts backstage at 5.4,
// passes the door at 4.2, reaches the turn at 3.1 and ends at the centre at 0.3.
constexpr Vec3 DOOR_PLACE{0, 0, 4.2f}, TURN_PLACE{0, 0, 3.1f}, CENTRE{0, 0, 0.3f}, BACKSTAGE{0, 0, 5.4f};
constexpr Vec3 LECTERN{0, 0, -2.6f};
// Places for the staff beside the main one, who takes CENTRE: two for a line-up of three, and four
// below for a line-up of five. The places mirror each other about x = 0.
constexpr Vec3 THREE_SUBS[] = {{-1.25f, 0, 0.9f}, {1.25f, 0, 0.9f}};
constexpr Vec3 FIVE_SUBS[] = {{-1.75f, 0, 1.3f}, {-0.9f, 0, 0.8f}, {0.9f, 0, 0.8f}, {1.75f, 0, 1.3f}};
// One main staff and four others, as many as FIVE_SUBS has places for.
constexpr int ACTORS = 5, SHEETS = 5;
// The dark band under the touch prompt, and how much of the desk it hides at the prompt's brightest.
constexpr Vec2 PROMPT_BAND{460, 84};
constexpr float PROMPT_BAND_ALPHA = 0.75f;
constexpr float OPEN_DEGREES = 105;
// The buttons under the drawn card, and how far above the banner's room they stand: at its edge they nearly touched it.
constexpr float RESUME_BUTTONS_HEIGHT = 110, RESUME_BUTTONS_GAP = 24, BANNER_GAP = 10;

constexpr Color WALL = Color::Hex(0x5B3E8C), WALL_TRIM = Color::Hex(0x7D5AB8), BOARDS = Color::Hex(0xC98B55);
constexpr Color CARPET_RED = Color::Hex(0xE0424A), CARPET_EPIC = Color::Hex(0xB45CE8),
                CARPET_LEGEND = Color::Hex(0xFFC23A);

// The position is local to the parent. The name matters as much: the clips below find the parts
// that they move by name, so renaming a place means renaming it in its clips too.
Ref<Transform> Place(const Ref<Transform>& parent, std::string name, Vec3 at) {
    const Ref<Transform> place = GameObject::Create(std::move(name), parent)->transform;
    place->SetLocalPosition(at);
    return place;
}

// The animator goes on the piece's top object, and the clips name parts below it.
Ref<Animator> Animate(const Ref<Transform>& object, AnimatorGraph graph) {
    const Ref<Animator> animator = object->gameObject->AddComponent<Animator>();
    animator->SetGraph(std::move(graph));
    return animator;
}

// The floor, the wall with its opening, and what stands about.
void AddStage(const Ref<Transform>& set) {
    // The unary plus turns the lambda into a plain function pointer. That works for a lambda
    // without captures, so the shapes are built from constants or from arguments passed along, as
    // the carpet's colour is.
    AddModel(set, "Floor", MeshOf(+[] { return Slab({14, 0.2f, 11}, BOARDS, 0.2f); }), {0, -0.1f, 0.6f});
    // A wall 6.4 wide centred at 4.3 ends 1.1 from the middle, so the two leave an opening 2.2
    // wide for the door.
    for (const float x : {-4.3f, 4.3f})
        AddModel(set, "Wall", MeshOf(+[] { return RoundedBox({6.4f, 8, 0.4f}, WALL); }), {x, 0, DOOR_PLACE.z + 0.2f});
    // At 2.4 wide the lintel overlaps each wall by 0.1 and leaves no slit. It starts at 2.2 and is
    // 5.8 high, which ends it level with the walls at 8.
    AddModel(set, "Lintel", MeshOf(+[] { return RoundedBox({2.4f, 5.8f, 0.4f}, WALL); }),
             {0, 2.2f, DOOR_PLACE.z + 0.2f});
    AddModel(set, "Trim", MeshOf(+[] { return RoundedBox({14.6f, 0.3f, 0.5f}, WALL_TRIM); }), {0, 6.4f, DOOR_PLACE.z});
    AddModel(set, "Backstage", MeshOf(+[] { return Slab({3, 0.1f, 2.4f}, palette::CHARCOAL, 0.1f); }), BACKSTAGE);
}

Ref<CamObject> AddCamera(const Ref<Transform>& set) {
    // The animator sits on the rig and moves the Eye below it. The card also hangs from the Eye,
    // which is looked up by that name in BuildDrawSet.
    const Ref<Transform> rig = Place(set, "CamRig", {0, 0, 0});
    const Ref<CamObject> cam = rig->gameObject->AddComponent<CamObject>();
    const Ref<Transform> eye = Place(rig, "Eye", {0, 4.6f, -8.8f});
    eye->SetLocalEulerAngles({16, 0, 0});
    const Ref<Camera> camera = eye->gameObject->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 46;
    camera->backgroundColor = Color::Hex(0x2A1B45);
    camera->depth = 5;

    // Down to the file, back to the door, in closer for a legend, and out over the line-up.
    AnimatorGraph graph;
    // Offsets from the Eye's own pose, not places in the set. With the Eye at (0, 4.6, -8.8), the
    // file shot stands at (0, 2.9, -5.4), and 9 degrees on top of 16 tilt it down by 25. An empty
    // value in a key means the wide shot.
    const Vec3 file{0, -1.7f, 3.4f}, fileTurn{9, 0, 0}, door{0, -1.8f, 3.6f}, legend{0, -2.1f, 5.0f};
    graph.State("Wide");
    graph.State("ToFile", Clip(0.9f).Move("Eye", {{0, {}}, {1, file}}).Turn("Eye", {{0, {}}, {1, fileTurn}}))
        .Then("AtFile");
    // A single key in a looping clip holds the offset on which the move before it ended. The other
    // "At" states work the same way, so a changed end point must change in the holding state too;
    // here both read the same constants.
    graph.State("AtFile", Clip(2).Looping().Move("Eye", {{0, file}}).Turn("Eye", {{0, fileTurn}}));
    const Vec3 doorTurn{-6, 0, 0};
    graph.State("ToDoor", Clip(0.7f).Move("Eye", {{0, file}, {1, door}}).Turn("Eye", {{0, fileTurn}, {1, doorTurn}}))
        .Then("AtDoor");
    graph.State("AtDoor", Clip(1).Looping().Move("Eye", {{0, door}}).Turn("Eye", {{0, doorTurn}}));
    graph.State("ToLegend", Clip(0.6f).Move("Eye", {{0, door}, {1, legend}}).Turn("Eye", {{0, doorTurn}}))
        .Then("AtLegend");
    graph.State("AtLegend", Clip(1).Looping().Move("Eye", {{0, legend}}).Turn("Eye", {{0, doorTurn}}));
    // A further draw starts from the legend's close shot and pulls back to the door.
    graph.State("Again", Clip(0.5f).Move("Eye", {{0, legend}, {1, door}}).Turn("Eye", {{0, doorTurn}})).Then("AtDoor");
    graph.State("Lineup", Clip(0.8f).Move("Eye", {{0, door}, {1, {}}}).Turn("Eye", {{0, doorTurn}, {1, {}}}));
    graph.FromAny("Wide").On("Init").Fade(0);
    // A skip settles the rig; a late step of the file cannot take it back there.
    graph.Go("Wide", "ToFile").On("First");
    graph.Go("ToFile", "AtFile").On("Second");
    // Three rules answer to the third step, from the narrowest to the widest: a legend goes in
    // close, a second draw pulls back, and the rest go to the door. The one without a condition
    // fits every case, so it has to stay last.
    graph.FromAny("ToLegend").On("Third").If("Grade", 1);
    graph.FromAny("Again").On("Third").If("IsSecondDraw");
    graph.FromAny("ToDoor").On("Third");
    graph.FromAny("Lineup").On("Fourth");
    graph.FromAny("Wide").On("Skip").Fade(0.3f);
    cam->animator = Animate(rig, std::move(graph));
    return cam;
}

// The component and the animator sit on the lectern. The stand and the folder hang from Body, so
// sinking Body takes both down, while the folder can still rise on its own.
Ref<FileObject> AddFile(const Ref<Transform>& set) {
    const Ref<Transform> lectern = Place(set, "Lectern", LECTERN);
    const Ref<Transform> body = Place(lectern, "Body", {});
    AddModel(body, "Stand", MeshOf(+[] { return RoundedBox({1.4f, 1.1f, 0.8f}, palette::WINE, 0.08f); }));
    const Ref<Transform> folder = Place(body, "Folder", {0, 1.15f, 0});
    const Ref<FileObject> file = lectern->gameObject->AddComponent<FileObject>();
    AddModel(folder, "Cover", MeshOf(+[] { return Slab({1.3f, 0.06f, 0.95f}, palette::ORANGE, 0.05f); }));
    const Ref<Transform> sheets = Place(folder, "Sheets", {0, 0.05f, 0});
    for (int i = 0; i < SHEETS; ++i) {
        // The sheets lie 0.01 apart in height, so that stacked faces do not share one plane. The
        // quarter turn lays them flat, and the model is moved by half a unit to bring its middle
        // to the pivot.
        const Ref<Transform> sheet = Place(sheets, "Sheet" + std::to_string(i + 1), {0, 0.01f * i, 0});
        sheet->SetLocalEulerAngles({90, 0, 0});
        sheet->SetLocalScale(0.8f);
        const Ref<ResumeInFile> resume = sheet->gameObject->AddComponent<ResumeInFile>();
        resume->renderer = AddModel(sheet, "Sheet", MeshOf(ResumeModel, GradeColor(1)), {0, -0.5f, 0});
        // Each sheet has two materials of its own, so changing the look of one does not touch the
        // others.
        resume->basicMaterial = Material::Create(Color::WHITE);
        resume->rainbowMaterial = Material::Create(Color::Hex(0xFFE9A8));
        BalloonPainter painter(BalloonPainter::GAINS);
        resume->grades = painter.Picture(sheet, "", {0.3f, 0.3f}, {0.28f, 0.32f});
        // Filled from grade 1 upwards, so a grade's badge is at index grade - 1: grade 4 is at 3.
        // The card's list below is filled in the same order.
        for (int grade = 1; grade <= 4; ++grade) resume->gradeSprites.push_back(GradeBadge(grade));
        file->resumes.push_back(resume);
    }

    // The folder rises to the camera and waits for a touch; the sheets fan out, then the folder drops away.
    AnimatorGraph graph;
    Clip fan(0.5f);
    for (int i = 0; i < SHEETS; ++i) {
        const std::string part = "Sheet" + std::to_string(i + 1);
        // Spreads the sheets evenly about the middle. With five sheets, i = 0 gives -1.1, i = 2
        // gives 0 and i = 4 gives 1.1. The tilt below follows from x, so the outer sheets lean by
        // 8.8 degrees in opposite directions and the middle one stays straight.
        const float x = (i - (SHEETS - 1) / 2.f) * 0.55f;
        fan.Move(part, {{0, {}}, {1, Vec3{x, 0.9f + 0.04f * i, -0.2f}}})
            .Turn(part, {{0, {}}, {1, Vec3{-70, 0, x * -8}}});
    }
    // Once open, the lectern sinks out of the way of the door.
    const Vec3 raised{0, 0.4f, 0}, sunk{0, -2.6f, 0};
    graph.State("Lying");
    // Key and signal times are fractions of the clip, so 1 is the end of the 0.8 seconds.
    // "OnReady" goes out when the folder has reached its height, and Waiting then holds it there
    // with a slight sway.
    graph.State("Rise", Clip(0.8f).Move("Folder", {{0, {}}, {1, raised}}).Signal(1, "OnReady")).Then("Waiting");
    graph.State("Waiting", Clip(1.2f).Looping().Move("Folder", {{0, raised}}).Swing("Folder", {0, 0, 3}));
    // The sheets fan out while the folder is held up. Body stays where it is for the first 0.55 of
    // the clip, about 0.77 seconds, and sinks after that, so that the sheets are seen before they
    // go down.
    graph
        .State(
            "Open",
            Clip(1.4f).Move("Folder", {{0, raised}}).With(Clip(1.4f).With(fan)).Move("Body", {{0.55f, {}}, {1, sunk}}))
        .Then("Gone");
    // Body has to be held down here, since a state that did not name its offset would not keep the
    // lectern out of the door's way.
    graph.State("Gone", Clip(1).Looping().Move("Body", {{0, sunk}}).Hide("Folder"));
    graph.State("Away", Clip(1).Looping().Move("Body", {{0, sunk}}).Hide("Folder"));
    graph.FromAny("Lying").On("Init").Fade(0);
    graph.Go("Lying", "Rise").On("First");
    graph.Go("Rise", "Waiting").On("Second");
    // The third step opens the file from whatever state it is in, so it does not depend on the
    // folder having come to rest. A skip goes to Gone without a fade, and the lectern is out of
    // sight at once.
    graph.FromAny("Open").On("Third");
    graph.FromAny("Away").On("Fourth");
    graph.FromAny("Gone").On("Skip").Fade(0);
    file->animator = Animate(lectern, std::move(graph));
    return file;
}

Ref<DoorObject> AddDoor(const Ref<Transform>& set) {
    const Style style{.stageId = 3, .grade = 3};
    const Ref<Transform> door = Place(set, "Door", DOOR_PLACE);
    const Ref<DoorObject> object = door->gameObject->AddComponent<DoorObject>();
    AddModel(door, "Frame", MeshOf(DoorFrameModel, style));
    // A leaf's object stands at the outer edge of the doorway, so turning it swings the leaf about
    // that edge. The right leaf is the same model turned half round, which puts its edge on the
    // other side.
    const Ref<Transform> left = Place(door, "LeafL", {-DOOR_WIDTH / 2, 0, 0});
    AddModel(left, "Leaf", MeshOf(DoorLeafModel, style));
    const Ref<Transform> right = Place(door, "LeafR", {DOOR_WIDTH / 2, 0, 0});
    right->SetLocalEulerAngles({0, 180, 0});
    AddModel(right, "Leaf", MeshOf(DoorLeafModel, style));
    const Ref<Transform> glow = Place(door, "Glow", {0, 1.1f, 0.3f});
    AddModel(glow, "Light", MeshOf(+[] { return Plate(2.1f, 2.2f, Color::Hex(0xFFF2C4), 0.1f, 0.01f); }));
    // The glow is off until an opening state shows it.
    glow->gameObject->SetActive(false);

    // The leaves swing outwards, and stay so while "Open" holds; a legend's door glows and throws confetti as it opens.
    const auto swing = [](float from, float to) {
        // One helper serves both ways: swing(0, OPEN_DEGREES) opens and swing(OPEN_DEGREES, 0)
        // closes. The leaves get opposite signs because they mirror each other, and the angles add
        // to their own rest turns, so the right leaf's half turn stays. OutBack carries them a
        // little past the end before they settle.
        return Clip(0.45f)
            .Turn("LeafL", {{0, Vec3{0, -from, 0}}, {1, Vec3{0, -to, 0}, Ease::OutBack}})
            .Turn("LeafR", {{0, Vec3{0, from, 0}}, {1, Vec3{0, to, 0}, Ease::OutBack}});
    };
    AnimatorGraph graph;
    // No rule names Closing: the door comes back to it when "Open" no longer holds. It reports
    // "OnCloseTheDoor" at its end.
    graph.State("Closing", swing(OPEN_DEGREES, 0).Signal(1, "OnCloseTheDoor"));
    graph.State("Shut");
    graph.State("Open", swing(0, OPEN_DEGREES).Show("Glow").Signal(1, "OnOpenTheDoor")).While("Open");
    // Needs both conditions: the door is open and the grade is a legend's. The confetti signal
    // goes out at 0.6 of 0.45 seconds, about 0.27 seconds in, ahead of the signal that the door is
    // open.
    graph
        .State("OpenLegend",
               swing(0, OPEN_DEGREES).Show("Glow").Signal(0.6f, "OnPlayConfetti").Signal(1, "OnOpenTheDoor"))
        .While("Open")
        .While("Grade", 1);
    // Init puts the door straight into Shut, without playing the closing swing or its signal.
    graph.FromAny("Shut").On("Init").Fade(0);
    object->animator = Animate(door, std::move(graph));
    return object;
}

// The states of a piece that comes out for a high grade only: the entrance calls for it on the third step alone.
struct Outing {
    // The steps below enter all four, but not the links between them: the graph itself must run on
    // from out to shown and from back to rest, as the carpet and the mirror ball do with Then.
    AnimId rest, out, back, shown;
};

// It rests from the start, comes out on the third step and goes back on the fourth. A skip leaves it out for a grade
// that it dresses (its "Grade" is above 0), at rest for any other.
void AddOutingSteps(AnimatorGraph& graph, const Outing& states) {
    graph.FromAny(states.rest).On("Init").Fade(0);
    graph.FromAny(states.out).On("Third");
    graph.FromAny(states.back).On("Fourth");
    // The narrower skip rule stands before the plain one, so that the plain one takes what is
    // left: a "Grade" of 0.25 or less.
    graph.FromAny(states.shown).On("Skip").Above("Grade", 0.25f);
    graph.FromAny(states.rest).On("Skip");
}

Ref<CarpetObject> AddCarpet(const Ref<Transform>& set) {
    const Ref<Transform> carpet = Place(set, "Carpet", {0, 0.02f, TURN_PLACE.z + 0.4f});
    const Ref<CarpetObject> object = carpet->gameObject->AddComponent<CarpetObject>();
    const auto roll = [](Color color) {
        // The slab is moved along by half of its 3.6 length, which puts one end at the runner's
        // origin. Scaling z then unrolls it from that end; about its middle it would grow both
        // ways.
        return MeshOf(+[](Color c) { return Slab({1.7f, 0.04f, 3.6f}, c, 0.05f).At(0, 0, 1.8f); }, color);
    };
    // The renderer starts with the red runner. The two other meshes are made ahead and kept on the
    // component, ready to take its place for an epic or a legend.
    object->meshRenderer = AddModel(carpet, "Runner", roll(CARPET_RED));
    object->epicMesh = roll(CARPET_EPIC);
    object->legendMesh = roll(CARPET_LEGEND);

    AnimatorGraph graph;
    // The rolled carpet is scaled to a hundredth of its length and hidden as well, since a strip
    // of 0.036 would still show on the floor.
    graph.State("Rolled", Clip(1).Looping().Scale("Runner", {{0, Vec3{1, 1, 0.01f}}}).Hide("Runner"));
    graph.State("Unroll", Clip(0.5f).Scale("Runner", {{0, Vec3{1, 1, 0.01f}}, {1, Vec3(1)}}).Signal(1, "OnOpen"))
        .Then("Laid");
    // Without a clip the runner lies at its own scale, which is full length and the size at which
    // Unroll ends.
    graph.State("Laid");
    graph.State("RollUp", Clip(0.35f).Scale("Runner", {{0, Vec3(1)}, {1, Vec3{1, 1, 0.01f}}}).Signal(1, "OnClose"))
        .Then("Rolled");
    AddOutingSteps(graph, {.rest = "Rolled", .out = "Unroll", .back = "RollUp", .shown = "Laid"});
    object->animator = Animate(carpet, std::move(graph));
    return object;
}

Ref<MirrorBallObject> AddMirrorBall(const Ref<Transform>& set) {
    const Ref<Transform> hanger = Place(set, "MirrorBall", {0, 4.2f, 1.4f});
    const Ref<MirrorBallObject> object = hanger->gameObject->AddComponent<MirrorBallObject>();
    // The hanger is at 4.2 and the ball 3 above it, so it rests at a height of 7.2. Down lowers it
    // by the same 3, to the hanger's own height. The rod is a child of the ball and travels with
    // it.
    const Ref<Transform> ball = Place(hanger, "Ball", {0, 3, 0});
    AddModel(ball, "Rod", MeshOf(+[] { return Rod({0, 0, 0}, {0, 2, 0}, 0.03f, palette::STEEL); }));
    AddModel(ball, "Sphere", MeshOf(+[] { return Sphere(0.45f, palette::STEEL, 12); }));

    // A full turn in each loop ends where it began, so the repeat shows no jump.
    const Clip spin = Clip(2).Looping().Spin("Ball", {0, 360, 0});
    AnimatorGraph graph;
    graph.State("Up");
    graph.State("Down", Clip(0.8f).Move("Ball", {{0, {}}, {1, Vec3{0, -3, 0}, Ease::OutBack}})).Then("Spinning");
    // The lowered height is held by a key beside the spin; the spin alone would leave the ball at
    // its place up above.
    graph.State("Spinning", Clip(2).Looping().Move("Ball", {{0, Vec3{0, -3, 0}}}).With(spin));
    graph.State("Rise", Clip(0.5f).Move("Ball", {{0, Vec3{0, -3, 0}}, {1, {}}})).Then("Up");
    AddOutingSteps(graph, {.rest = "Up", .out = "Down", .back = "Rise", .shown = "Spinning"});
    object->animator = Animate(hanger, std::move(graph));
    return object;
}

Ref<LightObject> AddLights(const Ref<Transform>& set) {
    const Ref<Transform> rig = Place(set, "Lights", {0, 0, 0});
    const Ref<LightObject> lights = rig->gameObject->AddComponent<LightObject>();
    // The one real light of the rig. The beams and the spot are flat discs that look like pools of
    // light on the floor.
    const Ref<Light> sun = Place(rig, "Key", {0, 6, -4})->gameObject->AddComponent<Light>();
    sun->transform->SetLocalEulerAngles({48, 200, 0});
    for (const float x : {-3.2f, 3.2f}) {
        const Ref<Transform> beam = Place(rig, "Beam", {x, 0.01f, 1.2f});
        AddModel(beam, "Pool", MeshOf(+[] { return Disc(1.5f, Color::Hex(0xFFF4C9).WithAlpha(0.5f), 24); }));
    }
    // Slightly higher than the beams' pools, because the discs overlap: their radii add up to 3.4,
    // while their centres are about 3.3 apart. At one height the overlap would flicker.
    const Ref<Transform> spot = Place(rig, "Spot", {0, 0.015f, CENTRE.z});
    AddModel(spot, "Pool", MeshOf(+[] { return Disc(1.9f, Color::Hex(0xFFF7DA), 28); }));

    AnimatorGraph graph;
    graph.State("Dim", Clip(1).Looping().Hide("Beam").Hide("Spot"));
    // The spot springs up from a tenth of its size. A skip enters the same state as the third
    // step, so the light is on either way.
    graph.State("On", Clip(0.4f).Scale("Spot", {{0, 0.1f}, {1, 1, Ease::OutBack}}));
    graph.FromAny("Dim").On("Init").Fade(0);
    graph.FromAny("On").On("Third");
    graph.FromAny("On").On("Skip");
    lights->animator = Animate(rig, std::move(graph));
    return lights;
}

// The road is a set of empty objects that mark where the staff go. Both sizes of line-up share the
// turn and the main place and differ in the side places.
Ref<DrawRoad> AddRoad(const Ref<Transform>& set) {
    const Ref<DrawRoad> road = Place(set, "Road", {})->gameObject->AddComponent<DrawRoad>();
    road->turn = Place(road->transform, "Turn", TURN_PLACE);
    road->main = Place(road->transform, "Main", CENTRE);
    for (const Vec3& spot : THREE_SUBS) road->threeSubs.push_back(Place(road->transform, "Three", spot));
    for (const Vec3& spot : FIVE_SUBS) road->fiveSubs.push_back(Place(road->transform, "Five", spot));
    return road;
}

Ref<StaffForDrawDirection> AddActor(const Ref<Transform>& set, int index) {
    // The actors wait 0.3 apart behind the door, so that they do not stand inside one another. The
    // fifth is at x = 1.2, still on the backstage floor, which reaches to 1.5.
    const Ref<Transform> holder = Place(set, "Staff" + std::to_string(index + 1), BACKSTAGE + Vec3(0.3f * index, 0, 0));
    // The clothes given here are a starting look. The skin component gets the outfit's and the
    // hat's renderers, through which the actor can be dressed as the staff who was drawn.
    const PersonParts person = AddPerson(holder, wardrobe::Staff(1, index), "Model");
    const Ref<StaffForDrawDirection> actor = holder->gameObject->AddComponent<StaffForDrawDirection>();
    actor->staff = holder->gameObject->AddComponent<StaffSkin>();
    actor->staff->meshRenderer = person.outfit;
    actor->staff->hatMeshRenderer = person.hat;
    person.animator->SetGraph(AnimatorGraph::Shared(DrawActorGraph));
    actor->animator = person.animator;
    // The signal component goes on the model's root and not on the holder, and shares the animator
    // with the actor.
    actor->signal = person.root->gameObject->AddComponent<StaffForDrawDirectionSignal>();
    actor->signal->animator = person.animator;
    actor->legendFx = AddEffect(holder, ParticleType::ShineEffect);
    actor->legendFx->transform->SetLocalPosition({0, 1, 0});

    BalloonPainter painter(BalloonPainter::NOTICES);
    const Ref<Transform> balloon = BalloonPainter::Anchor(holder, "Balloon", {0, 2.4f});
    // A holder that turns half round to face the camera cancels this half turn, so the bubble is
    // then seen the right way round.
    balloon->SetLocalEulerAngles({0, 180, 0});
    painter.Bubble(balloon, {0.9f, 0.7f});
    painter.Picture(balloon, "Icon/Smile", {0.5f, 0.5f});
    actor->balloon = balloon->gameObject;
    balloon->gameObject->SetActive(false);
    return actor;
}

// The card floats before the camera: picture, grade, name, the three stats, the level and its gauge.
Ref<ResumeInGameView> AddCard(const Ref<Transform>& eye) {
    // As a child of the Eye the card keeps its place on the screen while the camera moves. It
    // hangs 6 ahead at half scale, so the sizes below count half: the panel's 3.3 comes to 1.65.
    const Ref<Transform> card = Place(eye, "Resume", {0, 1.05f, 6});
    card->SetLocalScale(0.5f);
    const Ref<ResumeInGameView> view = card->gameObject->AddComponent<ResumeInGameView>();
    BalloonPainter painter(BalloonPainter::GAINS);
    painter.Picture(card, "Panel", {3.3f, 2.3f});
    view->titleRenderer = painter.Picture(card, "Pill", {3.1f, 0.42f}, {0, 0.86f});
    view->TMP_Name = painter.Text(card, "", TITLE.Sized(40), {2.4f, 0.4f}, {0.25f, 0.86f});
    view->gradeRenderer = painter.Picture(card, "", {0.5f, 0.5f}, {-1.3f, 0.86f});
    // The background, the portrait and the badge overlap on one plane, so they are painted from
    // back to front.
    view->thumbBGRenderer = painter.Picture(card, "", {1.2f, 1.2f}, {-0.95f, 0.05f});
    view->thumbRenderer = painter.Picture(card, "", {1.05f, 1.05f}, {-0.95f, 0.05f});
    view->thumbGradeRenderer = painter.Picture(card, "", {0.4f, 0.4f}, {-0.5f, 0.5f});
    view->TMP_Speed = painter.Text(card, "", HEADING.Sized(30).To(Align::Left), {1.7f, 0.3f}, {0.65f, 0.42f});
    view->TMP_Capacity = painter.Text(card, "", HEADING.Sized(30).To(Align::Left), {1.7f, 0.3f}, {0.65f, 0.1f});
    view->TMP_Income = painter.Text(card, "", HEADING.Sized(30).To(Align::Left), {1.7f, 0.3f}, {0.65f, -0.22f});
    // The fill grows from the trough's left end.
    const Vec2 trough{0.32f, -0.72f};
    // The constant must be negative, since its size becomes the fill's length. The trough is 0.08
    // longer and 0.06 higher than the fill, which leaves a rim of 0.04 at the ends and 0.03 above
    // and below.
    const float length = -ResumeInGameView::GAUGE_MIN_X;
    painter.Picture(card, "Well", {length + 0.08f, 0.3f}, trough);
    const Ref<Transform> gauge = BalloonPainter::Anchor(card, "Gauge", trough);
    const Ref<Transform> slider = BalloonPainter::Anchor(gauge, "Slider");
    view->gaugeRenderer = painter.Picture(slider, "Pill", {length, 0.24f});
    view->TR_ExpSlider = slider;
    view->TMP_Level = painter.Text(card, "", NUMBER.Sized(34).To(Align::Left), {0.8f, 0.34f}, {-1.1f, -0.72f});
    // The figure has its own anchor beside the gauge, not inside the slider, so it stays put
    // whatever the slider does.
    view->TR_Exp = BalloonPainter::Anchor(card, "Exp", trough);
    view->TMP_Exp = painter.Text(view->TR_Exp, "", CAPTION.Sized(26), {1.6f, 0.3f});
    view->arrowRenderer = painter.Picture(card, "", {0.36f, 0.36f}, {1.35f, -0.72f});
    // The full gauge's arrow is the one that the staff screen shows beside a staff who can be raised, and the other is
    // quiet: a new hire's card, one point short, showed that arrow, and a repeat's full one a blue arrow.
    view->arrowSprite = {NamedSprite("Icon/UpNotYet"), NamedSprite("Icon/Up")};
    for (int grade = 1; grade <= 4; ++grade) view->gradeSprites.push_back(GradeBadge(grade));
    card->gameObject->SetActive(false);
    return view;
}

// The touch, the skip, and the card's buttons, over the whole screen.
void AddOverlay(const Ref<Transform>& set, DrawDirection& direction, Resume& resume) {
    // Besides building the overlay, this hands the touch view to the direction and the buttons to
    // the resume, so both components must exist before the call.
    const Widget<Canvas> canvas = ScreenCanvas(set, "Overlay", HudOrder::SCREENS);
    const auto safe = SafePanel(canvas);
    const Ref<DrawDirectionView> view = safe.rect->gameObject->AddComponent<DrawDirectionView>();
    // The touch area covers the whole safe panel, so a tap anywhere in it counts. The skip button
    // is added later and lies over it, and so gets its own taps.
    const auto touch = Box(safe, "Touch").Stretch().Solid();
    view->BTN_Confirm = Tappable(touch);
    // The prompt blinks over the desk's dark red, where its white half faded read as pale pink: a dark band under it,
    // which blinks with it, keeps it readable all the while that it shows.
    const auto band = Plate(touch, DUSK, PROMPT_BAND.y / 2).Named("PromptBand").Size(PROMPT_BAND.x, PROMPT_BAND.y);
    // The band is there for the eye and must not take taps meant for the touch area.
    band->raycastTarget = false;
    view->TMP_Touch = Label(touch, Key("DRAW_TOUCH"), TITLE).Named("Prompt").Size(600, 70).At(Align::Bottom, 0, 260);
    // The band is 84 high and the prompt 70, so the band is set 7 lower, at 253, and sticks out
    // evenly below and above.
    band.At(Align::Bottom, 0, 260 - (PROMPT_BAND.y - 70) / 2);
    const Ref<FadesWith> blink = band.Add<FadesWith>();
    blink->leader = view->TMP_Touch;
    blink->alpha = PROMPT_BAND_ALPHA;
    view->BTN_Skip = TextButton(safe, Key("DRAW_SKIP"), "Btn_Cream")
                         .Named("Skip")
                         .Size(200, 90)
                         .At(Align::TopRight, -120, -80)
                         .Hidden();
    // Taps do nothing until the view's button is switched on, so a tap during the opening does not
    // count as the touch.
    view->BTN_Confirm->SetInteractable(false);
    direction.view = view;

    // Its buttons stand clear above the room that the banner takes at the foot of the screen. "Got it" keeps one place,
    // the same whether the card offers to draw again or not, so that the tap that confirmed the last card never lands
    // on a paid choice: those stand in a row above it.
    const auto panel = Box(safe, "ResumeButtons").Stretch();
    const Ref<ResumeButtonView> buttons = panel.rect->gameObject->AddComponent<ResumeButtonView>();
    buttons->canvasGroup = panel.Group();
    // Both rows are placed from this one value. The paid row stands one button and one gap higher,
    // 110 + 24 = 134, so 24 stays free between the two. Changing the button's height moves both
    // rows together.
    constexpr float CONFIRM_Y = HudLayers::BANNER_HEIGHT + RESUME_BUTTONS_HEIGHT / 2 + BANNER_GAP;
    const auto choices =
        Row(panel, 20).Named("DrawAgain").At(Align::Bottom, 0, CONFIRM_Y + RESUME_BUTTONS_HEIGHT + RESUME_BUTTONS_GAP);
    // Builds one paid choice and returns its caption and price labels through the references, so
    // that the two calls below can fill the view's fields directly. The "0" stands until a cost is
    // written.
    const auto again = [&](std::string name, Ref<TextLabel>& text, Ref<TextLabel>& cost) {
        const auto button = PushButton(choices, "Btn_Yellow").Named(std::move(name)).Size(300, RESUME_BUTTONS_HEIGHT);
        const auto words = Column(button, 0);
        text = Label(words, "", CAPTION.Sized(30)).Size(260, 44);
        const auto price = Row(words, 6);
        Icon(price, "JewelUI", 40);
        cost = Label(price, "0", NUMBER.Sized(30));
        return button;
    };
    buttons->BTN_OneDraw = again("OneDraw", buttons->TMP_Employment, buttons->TMP_OneDrawCost);
    buttons->BTN_MultiDraw = again("MultiDraw", buttons->TMP_MultiEmployment, buttons->TMP_MultiDrawCost);
    buttons->BTN_Confirm = TextButton(panel, Key("CURRENCY_REFORM_BTN"))
                               .Named("Confirm")
                               .Size(260, RESUME_BUTTONS_HEIGHT)
                               .At(Align::Bottom, 0, CONFIRM_Y);
    // The buttons start switched off as one panel, the free one together with the paid ones.
    panel.rect->gameObject->SetActive(false);
    resume.buttonView = buttons;
}

Ref<GameObject> BuildDrawSet(const Ref<Transform>& parent) {
    const Ref<Transform> set = Place(parent, "DrawDirection", SET_PLACE);
    // Switched off before the parts go in, so that a half-built stage is not drawn or animated. It
    // is returned switched off, and whoever starts the cinematic has to switch it on.
    set->gameObject->SetActive(false);
    const Ref<DrawDirection> direction = set->gameObject->AddComponent<DrawDirection>();
    AddStage(set);

    const Ref<DrawDirectionObjectController> objects = set->gameObject->AddComponent<DrawDirectionObjectController>();
    // The camera has to be built before the card, which is placed under its Eye further down.
    objects->camObject = AddCamera(set);
    objects->fileObject = AddFile(set);
    objects->doorObject = AddDoor(set);
    objects->carpet = AddCarpet(set);
    objects->mirrorBall = AddMirrorBall(set);
    objects->light = AddLights(set);
    objects->road = AddRoad(set);
    for (int i = 0; i < ACTORS; ++i) {
        const Ref<StaffForDrawDirection> actor = AddActor(set, i);
        // The first actor is the main staff and the other four join the list, in the order of
        // their places backstage. The comma at the end only gives both branches the same type.
        i == 0 ? objects->mainStaff = actor : (objects->subStaffs.push_back(actor), actor);
    }
    const Ref<Transform> confetti = Place(set, "Confetti", {0, 4.6f, 1});
    objects->confetti = AddEffect(confetti, ParticleType::ConfettiRain);
    // The burst stands 0.3 in front of the door, at z = 3.9, while the rain falls from above the
    // stage.
    objects->confettiExplosion =
        AddEffect(Place(set, "Burst", {0, 1.4f, DOOR_PLACE.z - 0.3f}), ParticleType::BuildEffect);
    direction->objects = objects;

    const Ref<Resume> resume = set->gameObject->AddComponent<Resume>();
    resume->view = AddCard(objects->camObject->transform->Find("Eye"));
    direction->resume = resume;
    // Comes last because it writes into both the direction and the resume.
    AddOverlay(set, *direction, *resume);
    return set->gameObject;
}

}  // namespace

void RegisterDrawSet() {
    // The names must match what GradeBadge puts together. The grade is copied into the lambda, so
    // the drawing does not depend on the loop's variable.
    for (int grade = 1; grade <= 4; ++grade)
        AddSprite("StaffGrade" + std::to_string(grade), [grade] { return Icon("medal", GradeColor(grade)); });
    AddSprite("Icon/UpNotYet", [] { return Icon("arrow_up", palette::SLATE); });
}

void AddDrawDirection(const Ref<Transform>& root) {
    // The manager sits on a holder of its own above the stage, so it stays active while the stage
    // below is switched off.
    const Ref<GameObject> holder = GameObject::Create("DrawDirectionManager", root);
    // The right side of the assignment is evaluated first, so the stage is complete before the
    // manager is added and given its direction.
    holder->AddComponent<DrawDirectionManager>()->direction =
        BuildDrawSet(holder->transform)->GetComponent<DrawDirection>();
}
