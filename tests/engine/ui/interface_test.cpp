/*
 * Builds a small interface on a screen of 720 by 1280 for each test and checks where rectangles
 * land, what is painted and who gets the touches. Fingers go in through InputFeed and reach the
 * handlers when a Step runs the frame, so a test feeds, steps and then reads. Recorder components
 * write the events down as words, which lets one string comparison cover both what came and its
 * order. Painting is checked as an area summed from the triangles in a draw list.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/safe_area.h"
#include "support/engine/engine_test.h"

namespace {

const Vec2 CENTER{360, 640};

// Writes down the pointer events that it gets.
class Recorder : public Component, public PressHandler {
public:
    std::string heard;

    void OnPointerDown(PointerEvent&) override { heard += "down "; }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnPointerExit(PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(PointerEvent&) override { heard += "click "; }
};

// Writes down the drag that it gets, and where the finger landed on it.
class DragRecorder : public Component, public PressHandler, public DragHandler {
public:
    std::string heard;
    Vec2 landedAt{0};

    void OnPointerDown(PointerEvent& event) override {
        heard += "down ";
        landedAt = event.position;
    }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnBeginDrag(PointerEvent&) override { heard += "begin "; }
    void OnDrag(PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(PointerEvent&) override { heard += "end "; }
};

// Has a fixed area, as wrapped text roughly does.
class Prose : public Graphic {
public:
    // How often a layout asked for the width, which tells whether it was worked out anew.
    int measured = 0;

    void Paint(DrawList&, const Rect&, Color) override {}
    float PreferredWidth() override { return ++measured, 600; }
    // At 300 wide it is 20 high. It needs the width first, so a layout must settle widths before
    // heights.
    float PreferredHeight() override { return 6000 / GetRect()->Size().x; }
};

class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Screen::SetSystemSize(720, 1280);
        canvas = Add<Canvas>({});
        screen = RectOf(canvas);
    }

    static Ref<RectTransform> AddRect(const Ref<Transform>& parent, Vec2 size = Vec2(100)) {
        const Ref<RectTransform> rect = RectOf(GameObject::Create<RectTransform>("Rect", parent));
        rect->SetSize(size);
        return rect;
    }
    template <class T>
    static Ref<T> Add(const Ref<Transform>& parent, Vec2 size = Vec2(100)) {
        return AddRect(parent, size)->gameObject->AddComponent<T>();
    }
    static Ref<Recorder> AddTarget(const Ref<Transform>& parent, Vec2 size = Vec2(100)) {
        return Add<TouchArea>(parent, size)->gameObject->AddComponent<Recorder>();
    }
    static void FitBothWays(const Ref<Component>& part) {
        const Ref<ContentSizeFitter> fitter = part->gameObject->AddComponent<ContentSizeFitter>();
        fitter->fitWidth = fitter->fitHeight = true;
    }

    // Presses at the first point, passes through the others and lifts at the last.
    void Stroke(const std::vector<Vec2>& points) {
        InputFeed::FingerDown(0, points.front());
        // Each point is moved to after a step, so the step that follows sees it. The last move and
        // the lift share one step: for three points A, B and C, the steps see the press at A, A
        // again, B, and then C with the lift. There must be at least one point.
        for (const Vec2& point : points) {
            Step();
            InputFeed::FingerMove(0, point);
        }
        InputFeed::FingerUp(0, points.back());
        Step();
    }

    // A list of 200 x 200 in the screen's centre, whose content is 1000 high.
    Ref<ScrollRect> AddList() {
        const Ref<ScrollRect> list = Add<ScrollRect>(screen, Vec2(200));
        list->viewport = RectOf(Add<RectMask>(list->transform, Vec2(200)));
        list->content = RectOf(Add<TouchArea>(list->viewport, {200, 1000}));
        // Pinned to the top, the content starts at the top of its travel, which is 1000 - 200 =
        // 800.
        list->content->Pin(Align::Top);
        return list;
    }

    // In square pixels.
    float PaintedArea() {
        list.BeginScreen(Screen::Size());
        canvas->Draw(list, nullptr);
        float area = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (size_t i = 0; i < batch.indices.size(); i += 3) {
                const auto corner = [&](size_t k) { return Vec3(list.Vertices()[batch.indices[i + k]].position); };
                area += std::abs(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z) / 2;
            }
        }
        // Positions run from -1 to 1 on both axes, so the whole screen has an area of 4. A square
        // of 100 x 100 measures 0.2778 x 0.15625 there, and 0.0434 * 720 * 1280 / 4 is 10000
        // again.
        return area * Screen::Width() * Screen::Height() / 4;
    }

    Ref<Canvas> canvas;
    Ref<RectTransform> screen;
    // Must stand before the list, which is built from it: members are built in the order of their
    // declaration.
    SpriteAtlas atlas;
    DrawList list{atlas};
};

TEST_F(InterfaceTest, RectanglesFollowTheScreenThroughTheirAnchors) {
    canvas->gameObject->AddComponent<CanvasScaler>();
    const Ref<RectTransform> panel = AddRect(screen);
    panel->Stretch({10, 20});
    const Ref<RectTransform> corner = AddRect(panel);
    corner->Pin(Align::TopRight, {-10, -35.3f});

    Screen::SetSystemSize(360, 840);
    Step();

    // The scaler keeps the canvas 720 wide on a screen of 360, at a scale of 0.5, so its height is
    // 840 * 2 = 1680; the margins take 20 and 40 off. The corner's outer edge is at 710 - 10 by
    // 1660 - 35.3, halved on screen: 350 by 812.35.
    EXPECT_EQ(panel->Size(), Vec2(700, 1640));
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-10, -35.3f));
    EXPECT_NEAR(Distance(Vec2(corner->WorldCorners()[2]), Vec2(350, 812.35f)), 0, 0.01f);
}

TEST_F(InterfaceTest, APositionSetInWorldSpaceSurvivesResizingAndReparenting) {
    const Ref<RectTransform> home = AddRect(screen), away = AddRect(screen, Vec2(400)), rect = AddRect(home);
    rect->Pin(Align::TopLeft);
    rect->SetPosition({300, 700, 0});
    rect->SetSize({20, 20});
    // The parent's top left corner is at 360 - 50 by 640 + 50, that is 310 by 690, and 300 by 700
    // lies -10 and 10 from it.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-10, 10));

    rect->SetParent(away, true);
    EXPECT_EQ(rect->Position(), Vec3(300, 700, 0));
    const Vec2 anchored = rect->AnchoredPosition();
    rect->SetParent(home, false);
    EXPECT_EQ(rect->AnchoredPosition(), anchored);
}

TEST_F(InterfaceTest, ARowSharesItsWidthAndWrappedTextSetsItsHeight) {
    const Ref<RowLayout> row = Add<RowLayout>(screen, {400, 0});
    row->gameObject->AddComponent<ContentSizeFitter>()->fitHeight = true;
    row->SetPadding(10);
    row->SetSpacing(20);
    const Ref<RectTransform> icon = AddRect(row->transform, {60, 10});
    const Ref<Prose> prose = Add<Prose>(row->transform);
    FitBothWays(prose);
    Step();
    // Padding takes 20, the gap 20 and the icon 60 of the 400, which leaves 300 for the text,
    // though it would like 600. At 300 wide it is 20 high, and padding makes the row 40.
    EXPECT_EQ(prose->GetRect()->Size(), Vec2(300, 20));
    EXPECT_EQ(RectOf(row)->Size(), Vec2(400, 40));
    EXPECT_EQ(icon->ScreenCenter(), CENTER - Vec2(160, 0));

    const int measured = prose->measured;
    row->transform->SetLocalScale(2);
    Step(5);
    EXPECT_EQ(prose->measured, measured);

    prose->gameObject->SetActive(false);
    const Ref<LayoutItem> narrow = Add<LayoutItem>(row->transform), wide = Add<LayoutItem>(row->transform);
    narrow->grow = 1;
    wide->grow = 3;
    Step();
    // The hidden text takes no room and no gap: 400 - 20 - 60 - 2 * 20 = 280, shared 1 to 3.
    EXPECT_EQ(RectOf(narrow)->Size().x, 70);
    EXPECT_EQ(RectOf(wide)->Size().x, 210);
}

TEST_F(InterfaceTest, AGridCentresItsLastRowAndShrinksWhenACellGoes) {
    const Ref<GridLayout> grid = Add<GridLayout>(screen);
    FitBothWays(grid);
    grid->SetColumns(2);
    grid->SetSpacing(10);
    const std::array cells{AddRect(grid->transform), AddRect(grid->transform), AddRect(grid->transform)};
    Step();
    // Two cells of 100 and a gap of 10 make 210 a row, so centres lie 55 from the middle. The
    // third cell is alone in its row and sits at 0.
    EXPECT_EQ(cells[1]->ScreenCenter(), CENTER + Vec2(55, 55));
    EXPECT_EQ(cells[2]->ScreenCenter(), CENTER + Vec2(0, -55));

    Destroy(cells[0]->gameObject);
    Step(2);
    EXPECT_EQ(RectOf(grid)->Size(), Vec2(210, 100));
}

// The top hit is the first of them, whichever canvas holds it: a canvas whose group lets taps through gives way to the
// one below.
TEST_F(InterfaceTest, HitsComeInTheOrderOfPainting) {
    const auto under = AddTarget(screen), child = AddTarget(under->transform), over = AddTarget(screen);
    const auto order = [] {
        std::vector<PointerHit> hits;
        EventSystem::RaycastAll(CENTER, hits);
        std::vector<Ref<Recorder>> targets;
        for (const PointerHit& hit : hits) targets.push_back(hit.gameObject->GetComponent<Recorder>());
        const Ref<GameObject> top = EventSystem::TopHit(CENTER).gameObject;
        EXPECT_EQ(top ? top->GetComponent<Recorder>() : Ref<Recorder>(),
                  targets.empty() ? Ref<Recorder>() : targets[0]);
        return targets;
    };
    // Only the depth is flattened, which must not stop hits; the scale of 0 on all axes further
    // down must.
    over->transform->SetLocalScale({1, 1, 0});
    EXPECT_EQ(order(), (std::vector{over, child, under}));

    const Ref<Canvas> raised = child->gameObject->AddComponent<Canvas>();
    raised->overrideSorting = true;
    raised->sortingOrder = 1;
    EXPECT_EQ(order(), (std::vector{child, over, under}));
    // The group covers the child as well, though the child has a canvas of its own that sorts
    // above.
    under->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(order(), std::vector{over});
    over->transform->SetLocalScale(0);
    EXPECT_TRUE(order().empty());
}

// A branch that hides is neither painted nor hit, and shown again it is both, each time.
TEST_F(InterfaceTest, AHiddenBranchIsNeitherPaintedNorHitUntilItShowsAgain) {
    const Ref<RectTransform> branch = AddRect(screen);
    const Ref<Image> image = Add<Image>(branch);
    image->raycastTarget = true;
    for (const bool shown : {false, true, false, true}) {
        branch->gameObject->SetActive(shown);
        EXPECT_NEAR(PaintedArea(), shown ? 10000 : 0, 1) << shown;
        EXPECT_EQ(EventSystem::TopHit(CENTER).gameObject, shown ? image->gameObject : Ref<GameObject>()) << shown;
    }
}

// A finger that moves on past a tap's slop is a drag, which clicks nothing, even where it comes back to lift on the
// target.
TEST_F(InterfaceTest, AClickNeedsThePressAndTheReleaseOnTheSameTargetWithNoDragBetween) {
    const Ref<Recorder> target = AddTarget(screen);
    // Around a target of 100, wobble stays within the slop, along goes past it yet stays on the
    // target, and outside leaves the target.
    const Vec2 outside = CENTER + Vec2(200, 0), wobble = CENTER + Vec2(6, 0), along = CENTER + Vec2(30, 0);
    const std::pair<std::vector<Vec2>, std::string> cases[] = {
        {{CENTER}, "down up click "}, {{CENTER, wobble}, "down up click "},    {{CENTER, outside}, "down up "},
        {{outside, CENTER}, ""},      {{CENTER, outside, CENTER}, "down up "}, {{CENTER, along, CENTER}, "down up "}};
    for (const auto& [stroke, heard] : cases) {
        Stroke(stroke);
        EXPECT_EQ(std::exchange(target->heard, ""), heard);
    }

    InputFeed::FingerDown(0, CENTER);
    Step();
    InputFeed::CancelAll();
    Step();
    EXPECT_EQ(target->heard, "down up ");
}

// What takes a drag below a target, as a stick under the interface, gets the drag that begins on the target, from where
// the finger landed; what takes no drag below keeps the finger from it.
TEST_F(InterfaceTest, ADragThatBeginsOnATargetGoesToWhatTakesADragBelowIt) {
    const Ref<DragRecorder> below = Add<TouchArea>(screen, {720, 1280})->gameObject->AddComponent<DragRecorder>();
    const Ref<Recorder> target = AddTarget(screen);
    Stroke({CENTER, CENTER + Vec2(0, 20), CENTER + Vec2(0, 40)});
    EXPECT_EQ(target->heard, "down up ");
    EXPECT_EQ(below->heard, "down begin drag drag up end ");
    EXPECT_EQ(below->landedAt, CENTER);

    below->heard = target->heard = "";
    // Puts a second target between the two. It is a Recorder, which handles no drags, so it ends
    // the search before the drag reaches what lies below.
    AddTarget(screen, {720, 1280})->transform->SetSiblingIndex(1);
    Stroke({CENTER, CENTER + Vec2(0, 20), CENTER + Vec2(0, 40)});
    EXPECT_EQ(target->heard, "down up ");
    EXPECT_EQ(below->heard, "");
}

TEST_F(InterfaceTest, AButtonObeysItsGroupAndRisesAgainWhenItsClickHidesIt) {
    const Ref<CanvasGroup> group = Add<CanvasGroup>(screen);
    const Ref<Button> button = Add<Button>(group->transform);
    button->sinkingPart = RectOf(Add<TouchArea>(button->transform));
    button->sinkDepth = 8;
    int clicks = 0;
    button->onClick.Add(button, [&] {
        ++clicks;
        // Hides the button while its own release is being handled; the sinking part must still
        // come back from 92 to 100.
        group->gameObject->SetActive(false);
    });

    group->interactable = false;
    Stroke({CENTER});
    group->interactable = true;
    InputFeed::FingerDown(0, CENTER);
    Step();
    EXPECT_EQ(button->sinkingPart->Size().y, 92);
    InputFeed::FingerUp(0, CENTER);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->sinkingPart->Size().y, 100);
}

TEST_F(InterfaceTest, AListTakesTheFingerFromItsRowsAndClipsThem) {
    const Ref<ScrollRect> area = AddList();
    const Ref<Recorder> row = AddTarget(area->content, {200, 1000});
    // 150 below the centre is outside the list, whose lower edge is at 100, but still on the row,
    // which reaches down to 900. The mask must keep the press from it, so what is heard comes from
    // the second stroke alone.
    Stroke({CENTER - Vec2(0, 150)});
    Stroke({CENTER, CENTER + Vec2(0, 20), CENTER + Vec2(0, 40), CENTER + Vec2(0, 60)});
    EXPECT_EQ(row->heard, "down up ");

    const float released = area->content->AnchoredPosition().y;
    RunFor(0.3f);
    EXPECT_GT(area->content->AnchoredPosition().y, released + 50);
}

TEST_F(InterfaceTest, AListSpringsBackOrStopsAtItsEnds) {
    const Ref<ScrollRect> area = AddList();
    const std::vector pullDown{CENTER, CENTER - Vec2(0, 20), CENTER - Vec2(0, 300)};
    Stroke(pullDown);
    // 1 is the top of the list, so more than 1 means that the content is pulled past its end: 0.05
    // of the travel of 800 is 40.
    EXPECT_GT(area->VerticalNormalizedPosition(), 1.05f);
    RunFor(2);
    EXPECT_NEAR(area->VerticalNormalizedPosition(), 1, 0.001f);

    area->movementType = ScrollMovement::Clamped;
    Stroke(pullDown);
    EXPECT_NEAR(area->VerticalNormalizedPosition(), 1, 0.001f);

    std::vector<float> reported;
    area->onValueChanged.Add(area, [&](Vec2 position) { reported.push_back(position.y); });
    area->SetVerticalNormalizedPosition(0.25f);
    Step(5);
    // (1 - 0.25) * 800 = 600. The five steps must bring one report and no more.
    EXPECT_NEAR(area->content->AnchoredPosition().y, 600, 0.01f);
    EXPECT_THAT(reported, testing::ElementsAre(testing::FloatNear(0.25f, 0.001f)));
}

TEST_F(InterfaceTest, CameraCanvasesWorldCanvasesAndCollidersAreHitThroughTheCamera) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->isMain = true;
    camera->transform->SetEulerAngles({50, 45, 0});
    // The rotation has to be set first, as Forward follows from it. The camera then stands 20
    // units back from the origin and looks at it, which puts the box in the middle of the screen.
    camera->transform->SetPosition(camera->transform->Forward() * -20.f);
    camera->gameObject->AddComponent<ColliderRaycaster>();

    const Ref<Recorder> box = Spawn<BoxCollider>()->gameObject->AddComponent<Recorder>();
    Stroke({CENTER});
    EXPECT_EQ(box->heard, "down up click ");

    canvas->renderMode = RenderMode::Camera;
    canvas->worldCamera = camera;
    const Ref<Image> image = Add<Image>(screen);
    image->raycastTarget = true;
    image->GetRect()->Pin(Align::BottomLeft);
    Step();
    EXPECT_NEAR(Distance(image->GetRect()->ScreenCenter(), Vec2(50)), 0, 0.1f);
    EXPECT_TRUE(EventSystem::TopHit({95, 95}).graphic == image);
    EXPECT_NEAR(PaintedArea(), 100 * 100, 5);

    canvas->renderMode = RenderMode::World;
    // Lays the canvas flat on the ground at 0.01 units a pixel: the image of 100 reaches 0.5 each
    // way from the origin, so 0.45 is on it and 0.55 is not.
    screen->SetLocalPose(Vec::ZERO, Euler(90, 0, 0), Vec3(0.01f));
    image->GetRect()->Pin(Align::Center);
    EXPECT_TRUE(EventSystem::TopHit(Vec2(camera->WorldToScreenPoint({0.45f, 0, 0.45f}))).graphic == image);
    EXPECT_FALSE(EventSystem::IsOverInterface(Vec2(camera->WorldToScreenPoint({0.55f, 0, 0}))));

    // Within a mask, which is seen through the same camera: it takes touches only where the mask lets it show.
    const Ref<RectMask> mask = Add<RectMask>(screen, {50, 100});
    image->transform->SetParent(mask->transform, false);
    Step();
    // The mask is 50 wide, which is 0.25 each way: 0.45 is cut off, 0.2 still shows.
    EXPECT_FALSE(EventSystem::IsOverInterface(Vec2(camera->WorldToScreenPoint({0.45f, 0, 0.45f}))));
    EXPECT_TRUE(EventSystem::TopHit(Vec2(camera->WorldToScreenPoint({0.2f, 0, 0.45f}))).graphic == image);
}

TEST_F(InterfaceTest, FillsMasksAndGroupsDecideWhatIsPainted) {
    const Ref<RectMask> mask = Add<RectMask>(screen, Vec2(200));
    const Ref<Image> image = Add<Image>(mask->transform);
    image->type = ImageType::Filled;
    image->fillStartAngle = 45;
    for (const FillMethod method : {FillMethod::RightToLeft, FillMethod::Clockwise, FillMethod::CounterClockwise}) {
        for (const float amount : {0.f, 0.25f, 0.75f, 1.f}) {
            image->fillMethod = method;
            image->fillAmount = amount;
            // The painted share must equal the amount for a straight fill and for the fills that
            // turn, whose start at 45 degrees runs through a corner.
            EXPECT_NEAR(PaintedArea(), 10000 * amount, 1);
        }
    }
    // The image is full after the loop. It now spans 50 to 150 and the mask ends at 100, so half
    // is left.
    image->GetRect()->SetAnchoredPosition({100, 0});
    EXPECT_NEAR(PaintedArea(), 5000, 1);
    mask->gameObject->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(InterfaceTest, ASafeAreaGivesWayToANotchButItsExcludedTargetsDoNot) {
    const Ref<SafeArea> area = Add<SafeArea>(screen);
    const Ref<RectTransform> backdrop = AddRect(area->transform);
    backdrop->Stretch();
    area->upperRatio = 0.5f;
    area->excludedTargets.emplace_back(backdrop, ExcludedTargetMode::VerticalStretch);

    for (const float inset : {100.f, 40.f, 0.f}) {
        Screen::SetSafeInsets(0, inset, 0, inset);
        Step();
        // The upper ratio applies half of the top inset: for 100 the area ends at 1280 - 50 = 1230
        // and begins at 100.
        EXPECT_NEAR(RectOf(area)->WorldCorners()[1].y, 1280 - inset / 2, 0.01f);
        EXPECT_NEAR(RectOf(area)->WorldCorners()[0].y, inset, 0.01f);
        EXPECT_NEAR(backdrop->Size().y, 1280, 0.01f);
    }
}

}  // namespace
