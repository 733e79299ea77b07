/*
 * Builds pooled special characters, the letterbox scenes with their answer card, and the camera
 * rig that swings round to a cafe's door. Many of the pieces meet by name or by index: clips look
 * for objects called Frame, TopBar, BottomBar and Arm, and looks, sweeps and timelines are picked
 * by position, so a rename or a new order has to be made on both sides. The manager holds the view
 * and the director that plays a timeline. The cafe's rig stands apart from them.
 */
#include "content/world/player/cut_scenes.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/kit/ui.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/world/player.h"
#include "content/world/pools.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/kept_scale.h"
#include "engine/render/mesh_renderer.h"
#include "world/player/cut_scenes/direction_character.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/cut_scenes/direction_view.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"

namespace {

// Over the HUD, and under every panel and popup.
constexpr int DIRECTION_ORDER = 15;
constexpr float BAR_HEIGHT = 170;

// The special characters

Model FloorPlan() {
    return {Slab({0.6f, 0.04f, 0.46f}, palette::BLUE, 0.04f),
            RoundedBox({0.24f, 0.16f, 0.2f}, palette::CREAM, 0.02f).Up(0.04f),
            Cone(0.22f, 0.01f, 0.14f, palette::RED, 4).Yaw(45).Up(0.2f)};
}

// The looks are indexed by the type's number, so their order has to follow the enum. A type added
// without a look makes at() throw instead of dressing the character wrongly.
Ref<GameObject> BuildCharacter(const Ref<Transform>& parent, DirectionCharacterType type) {
    const std::array looks{wardrobe::PlayerSkin(0), wardrobe::EstateAgent(), wardrobe::Courier(), wardrobe::Streamer()};
    const Ref<GameObject> object = GameObject::Create("SpecialCharacter", parent);
    const PersonParts person = AddPerson(object->transform, looks.at(ToInt(type)));
    if (type == DirectionCharacterType::EstateAgent) AddModel(person.carryAnchor, "FloorPlan", MeshOf(FloorPlan));

    const Ref<DirectionCharacter> character = object->AddComponent<DirectionCharacter>();
    character->thisAnimator = person.animator;
    character->agent = object->AddComponent<NavMeshAgent>();
    character->agent->speed = 5;
    character->agent->SetEnabled(false);
    return object;
}

// Their scenes

// The bars grow from the screen's edges, and touches stop for as long as they show.
Clip Bars(float seconds, float from, float to) {
    const Clip::Keys height{{0, Vec3(1, from, 1)}, {1, Vec3(1, to, 1), Ease::InOutCubic}};
    return Clip(seconds).Scale("TopBar", height).Scale("BottomBar", height);
}

// With 0.35 seconds the bars are open at 0.35, where the timeline pauses until it is resumed. They
// are closed again at 0.7, Frame is hidden from there, and the signal comes at 0.75. The extra
// 0.05 lets the hiding clip of 0.01 finish before the signal.
std::shared_ptr<const Timeline> Letterboxed(float seconds) {
    const float end = 2 * seconds + 0.05f;
    return std::make_shared<Timeline>(Timeline()
                                          .Add(0, Bars(seconds, 0, 1).Show("Frame"))
                                          .PauseAt(seconds)
                                          .Add(seconds, Bars(seconds, 1, 0))
                                          .Add(2 * seconds, Clip(0.01f).Hide("Frame"))
                                          .Signal(end, DirectionManager::END_SIGNAL));
}

// Frame takes the touches and the bars are its children, so hiding it removes both the bars and
// the block on touches. The card hangs on the canvas instead, and so can be shown while Frame is
// hidden.
Ref<DirectionView> AddDirectionView(const Ref<Transform>& parent) {
    using namespace ui;
    const auto canvas = ScreenCanvas(parent, "DirectionView", DIRECTION_ORDER);
    const auto frame = Make<TouchArea>(canvas, "Frame").Stretch().Hidden();
    for (const auto& [name, edge] : {std::pair{"TopBar", Align::Top}, {"BottomBar", Align::Bottom}})
        Picture(frame, "").Named(name).Tinted(palette::INK).Size(4000, BAR_HEIGHT).Pin(edge);

    const Ref<DirectionView> view = canvas.Add<DirectionView>();
    const auto card = Row(canvas, 18)
                          .Named("Answer")
                          .On("Panel")
                          .Pad({30, 24, 24, 30})
                          .Size(660, 190)
                          .At(Align::Bottom, 0, BAR_HEIGHT + 60);
    view->TMP_Talk = Paragraph(card, "", BODY.Sized(32).To(Align::Left)).Height(130);
    const auto next = ui::Box(card, "Next").Size(96, 96).On("Btn_Green");
    Icon(next, "Check", 56).At(0, 6);
    view->BTN_Play = Tappable(card);
    return view;
}

// The opening of a cafe

constexpr float SWEEP_SECONDS = 3, SWEEP_PITCH = -20, DOOR_VIEW_SIZE = 6.5f;
// By direction: how far the camera swings round to face the door from the street, where the player stands.
constexpr std::array<float, 5> SWEEP_YAWS{112, 32, -112, -112, -32};

// A state takes its name from SWEEPS and its yaw from SWEEP_YAWS at the same index, so both need
// the same order. Idle holds the arm at zero, the turn from which a sweep starts.
AnimatorGraph SweepGraph() {
    AnimatorGraph graph;
    graph.State("Idle", Clip().Hold("Arm", Vec::ZERO));
    for (size_t i = 0; i < SWEEP_YAWS.size(); ++i)
        graph.State(OnBoarding_CafeOpen::SWEEPS[i],
                    Clip(SWEEP_SECONDS).Turn("Arm", {{0, 0}, {1, Vec3(SWEEP_PITCH, SWEEP_YAWS[i], 0)}}));
    return graph;
}

}  // namespace

// The rig is nested as Pivot, Arm, Camera. The animator sits on the pivot but turns the arm, so
// the pivot can be placed and turned for a door without the sweep overwriting it. Camera and
// animator are left off, so that building the rig neither changes the view nor starts a sweep.
Ref<OnBoarding_CafeOpen> BuildCafeOpening(Ref<Transform> parent) {
    constexpr float FACING_THE_CAMERA = 225;
    const Ref<GameObject> object = GameObject::Create("CafeOpening", parent);
    object->AddComponent<OnBoarding_CafeOpen_NewCam>();
    const Ref<OnBoarding_CafeOpen> opening = object->AddComponent<OnBoarding_CafeOpen>();
    opening->camPivot = AddAnchor(object->transform, "Pivot");
    opening->onBoardingCam =
        AddAnchor(AddAnchor(opening->camPivot, "Arm"), "Camera")->gameObject->AddComponent<Camera>();
    opening->onBoardingCam->gameObject->AddComponent<KeepsScaleWhenWide>();
    opening->onBoardingCam->SetEnabled(false);
    opening->camAnim = opening->camPivot->gameObject->AddComponent<Animator>();
    opening->camAnim->SetGraph(AnimatorGraph::Shared(SweepGraph));
    opening->camAnim->SetEnabled(false);
    // The list starts at direction 1, hence i + 1. The first entry gets a yaw of 225 + 112 = 337,
    // the third 225 - 112 = 113.
    for (int i = 0; i < std::ssize(SWEEP_YAWS); ++i)
        opening->stageOnBoardingDataList.push_back(
            {static_cast<DoorDirection>(i + 1), {0, 1, 0}, {0, FACING_THE_CAMERA + SWEEP_YAWS[i], 0}, DOOR_VIEW_SIZE});
    return opening;
}

void AddDirectionManager(const Ref<Transform>& root) {
    const Ref<GameObject> object = GameObject::Create("DirectionManager", root);
    const Ref<DirectionManager> manager = object->AddComponent<DirectionManager>();
    manager->view = AddDirectionView(object->transform);
    manager->director = object->AddComponent<TimelinePlayer>();
    manager->timelines = {Letterboxed(0.35f), Letterboxed(0.6f)};
}

void RegisterDirectionCharacters() {
    for (const DirectionCharacterType type : EnumValues<DirectionCharacterType>())
        if (type != DirectionCharacterType::Total)
            Resources::AddTemplate(PoolPath(type),
                                   [type](Ref<Transform> parent) { return BuildCharacter(parent, type); });

    Gallery::AddView("guidance/direction", [](GalleryRun&) {
        const Ref<GameObject> root = GameObject::Create("Scene");
        // Inactive while the manager is put together, so that its components wake with their links
        // set. The singleton is asked for after that.
        root->SetActive(false);
        AddDirectionManager(root->transform);
        root->SetActive(true);
        const Ref<DirectionManager> manager = Singletons::directionManager();
        manager->director->SetTimeline(manager->timelines[1]);
        manager->director->Play();
        manager->view->ActiveButton(DirectionCharacterType::EstateAgent, {});
    });
}
