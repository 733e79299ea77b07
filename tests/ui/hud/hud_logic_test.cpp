#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/engine/engine_test.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/timer_text.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/screen_lists.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "ui/hud/world/under_the_hud.h"

namespace {

// Without the texts, in the English marks.
class TimerTextTest : public EngineTest {};

TEST_F(TimerTextTest, WritesEachLayout) {
    const struct {
        TimerText (*write)(double);
        double time;
        std::string_view text;
    } cases[] = {
        {RefreshTimerSecondsUIText, 59.9, "00m 59s"},  {RefreshTimerSecondsUIText, 6000, "100m 00s"},
        {RefreshTimerSecondsUIText, -5, "00m 00s"},    {RefreshGaugeSecondsUIText, 303, "05:03"},
        {RefreshTimerMinutesUIText, 3599, "00h 59m"},  {RefreshGaugeMinutesUIText, 360000, "100:00"},
        {RefreshTimerDayUIText, 0, "0h 00m"},          {RefreshTimerDayUIText, 1439, "23h 59m"},
        {RefreshTimerDayUIText, 14400, "10d 00h 00m"}, {RefreshGaugeDayUIText, 320, "05:20"},
        {RefreshGaugeDayUIText, 4640, "3d 05:20"},     {RefreshGaugeDayUIText, 1439, " 23:59"},
        {RefreshGaugeDayUIText, 0, "00:00"},           {RefreshGaugeDayUIText, 14400, "10d 00:00"},
    };
    for (const auto& [write, time, text] : cases) EXPECT_EQ(std::string_view(write(time)), text);
}

using enum EContents;
using Entries = std::vector<EContents>;

// A full-screen content that pushes and pops as the real ones do.
struct Content : Object {
    explicit Content(EContents kind) : kind(kind) {
        const auto close = [this](EContents, Callback<> done) { return !declines && (Close(), done(), true); };
        const auto reopen = [this](EContents, Callback<> done) {
            if (!declines && !opensLate) Open(), done();
            return !declines;
        };
        ContentsStack::Register(kind, this, {close, reopen});
    }

    void Open() { ContentsStack::Push(kind), isOpen = true; }
    void Close() { isOpen = false, ContentsStack::Pop(kind); }

    EContents kind;
    bool isOpen = false, declines = false, opensLate = false;
};

class ContentsStackTest : public EngineTest {};

TEST_F(ContentsStackTest, AContentMakesRoomAndComesBackOnceEvenWhenItOpensLate) {
    Content map(WorldMap), store(Store);
    map.opensLate = true;
    map.Open();
    store.Open();
    EXPECT_FALSE(map.isOpen);
    EXPECT_EQ(ContentsStack::Entries(), (Entries{WorldMap, Store}));

    store.Close();
    map.Open();
    EXPECT_EQ(ContentsStack::Entries(), Entries{WorldMap});
    map.Close();
    EXPECT_EQ(ContentsStack::Entries(), Entries{});
}

TEST_F(ContentsStackTest, AContentThatDeclinesLosesItsEntryAndBlocksNothing) {
    Content skins(SkinShop), map(WorldMap), store(Store);
    skins.Open();
    map.Open();
    map.declines = true;
    store.Open();

    store.Close();
    EXPECT_TRUE(skins.isOpen);
    EXPECT_EQ(ContentsStack::Entries(), Entries{SkinShop});

    map.Open();
    map.Close();
    skins.Close();
    EXPECT_EQ(ContentsStack::Entries(), Entries{});
}

// A right-hand column of three rows, as the offers' buttons come at its top and go.
class SideColumnGridTest : public EngineTest {
protected:
    SideColumnGridTest() {
        Screen::SetSystemSize(720, 1280);
        const Ref<RectTransform> screen = RectOf(GameObject::Create<RectTransform>("Screen"));
        screen->gameObject->AddComponent<Canvas>();
        grid = GameObject::Create<RectTransform>("Column", screen)->AddComponent<SideColumnGrid>();
        grid->SetAlignment(Align::TopRight);
        grid->SetRows(3);
        const Ref<ContentSizeFitter> fitter = grid->gameObject->AddComponent<ContentSizeFitter>();
        fitter->fitWidth = fitter->fitHeight = true;
        RectOf(grid)->Pin(Align::TopRight);
        for (int button = 0; button < 4; ++button) {
            buttons.push_back(RectOf(GameObject::Create<RectTransform>("Button", grid->transform)));
            buttons.back()->SetSize(Vec2(100));
        }
    }

    // Where each button stands on the screen, or nothing for one that is hidden.
    std::vector<std::optional<Vec2>> Places() const {
        std::vector<std::optional<Vec2>> places;
        for (const Ref<RectTransform>& button : buttons)
            places.push_back(button->gameObject->ActiveSelf() ? std::optional(button->ScreenCenter()) : std::nullopt);
        return places;
    }

    Ref<SideColumnGrid> grid;
    std::vector<Ref<RectTransform>> buttons;
};

// What is left over is the first, which comes and goes: the last stays at the foot of the outer column, and the others
// keep their cells, whether the first is shown or not.
TEST_F(SideColumnGridTest, TheFirstButtonsWrapSoThatTheOthersKeepTheirCells) {
    Step();
    const std::vector<std::optional<Vec2>> wrapped = Places();
    EXPECT_EQ(grid->Columns(), 2);
    EXPECT_LT(wrapped[0]->x, wrapped[1]->x) << "the first button is not in the inner column";
    EXPECT_EQ(wrapped[0]->y, wrapped[1]->y);
    for (int button = 1; button < 3; ++button) EXPECT_GT(wrapped[button]->y, wrapped[button + 1]->y);

    buttons[0]->gameObject->SetActive(false);
    Step(2);
    const std::vector<std::optional<Vec2>> closed = Places();
    EXPECT_EQ(grid->Columns(), 1);
    for (int button = 1; button < 4; ++button) EXPECT_EQ(closed[button], wrapped[button]);
}

// Let go, a button that takes another cell glides there rather than jump in a frame, so that the player sees where it
// went: here the first, as it moves from the inner column to the top of the outer one when another goes.
TEST_F(SideColumnGridTest, AButtonThatTakesAnotherCellGlidesThere) {
    Step();
    const std::vector<std::optional<Vec2>> before = Places();
    buttons[1]->gameObject->SetActive(false);
    Step(2);
    const float cell = glm::distance(*before[0], *before[1]);
    ASSERT_GT(cell, 50);
    EXPECT_LT(glm::distance(*Places()[0], *before[0]), cell / 4) << "it jumps";
    RunFor(SideColumnGrid::GLIDE_SECONDS);
    EXPECT_EQ(Places()[0], before[1]);
    EXPECT_EQ(Places()[2], before[2]);
}

// While held, one that comes takes a cell that none holds and one that goes leaves its own empty: nothing moves.
TEST_F(SideColumnGridTest, WhileHeldNothingMovesAsButtonsComeAndGo) {
    buttons[0]->gameObject->SetActive(false);
    Step();
    const std::vector<std::optional<Vec2>> before = Places();
    grid->SetHeld(true);
    buttons[0]->gameObject->SetActive(true);
    buttons[2]->gameObject->SetActive(false);
    Step(2);
    const std::vector<std::optional<Vec2>> held = Places();
    EXPECT_EQ(held[1], before[1]);
    EXPECT_EQ(held[3], before[3]);
    for (const std::optional<Vec2>& other : {before[1], before[2], before[3]}) EXPECT_NE(held[0], other);
}

// A lead lifts a button out over its dim, leaving a stand-in in its place, and puts it back while the popup that its
// tap opened holds the column: it takes its own cell again, not one past the last, beside the column over the floor.
TEST_F(SideColumnGridTest, AButtonLiftedOutAndPutBackWhileHeldTakesItsOwnCell) {
    buttons[0]->gameObject->SetActive(false);
    Step();
    const std::vector<std::optional<Vec2>> before = Places();
    const Ref<RectTransform> lifted = buttons[2];
    const int index = lifted->SiblingIndex();
    const Ref<Transform> overlay = grid->transform->Parent();
    const Ref<GameObject> standIn = GameObject::Create<RectTransform>("StandIn", grid->transform);
    RectOf(standIn)->SetSize(Vec2(100));
    lifted->SetParent(overlay);
    standIn->transform->SetSiblingIndex(index);
    Step(2);
    grid->SetHeld(true);
    Step();
    standIn->transform->SetParent({});
    Destroy(standIn);
    lifted->SetParent(grid->transform);
    lifted->SetSiblingIndex(index);
    Step(2);
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(grid->Columns(), 1);
}

// Where no chef stands, as on a picture of a station alone, a station's mark shows nothing over him, and fails on
// nothing while the camera sees it.
using MarkWithoutAChef = EngineTest;

TEST_F(MarkWithoutAChef, ShowsNothingOverHim) {
    Spawn<Camera>("Camera")->isMain = true;
    const Ref<MarkOnTheFloor> mark = Spawn<MarkOnTheFloor>("Mark");
    mark->extent = {0.5f, 0, 0.5f};
    mark->isStationSpot = true;
    mark->gameObject->AddComponent<SeenPastThePlayer>();
    Step(2);
    EXPECT_FALSE(log.HasErrors());
}

// Something to look for under an object.
struct Sought : Component {};

class FoundBelowTest : public EngineTest {};

// The kept list visits what the walk of the tree visits, in its order, after each kind of change.
TEST_F(FoundBelowTest, VisitsWhatTheWalkFindsInItsOrderAfterEveryChange) {
    const Ref<Transform> root = Spawn<Sought>("root")->transform;
    const Ref<Transform> left = Spawn<Sought>("left", root)->transform, right = Spawn<Sought>("right", root)->transform;
    const Ref<Transform> deep = Spawn<Sought>("deep", left)->transform, aside = Spawn("aside")->transform;
    FoundBelow<Sought> found;
    const auto names = [&](bool kept) {
        std::vector<std::string> seen;
        const auto note = [&](Sought& sought) { seen.push_back(sought.Name()); };
        if (kept)
            found.ForEach(*root->gameObject, note);
        else
            ForEachInChildren<Sought>(*root->gameObject, false, note);
        return seen;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"the children put in another order", [&] { right->SetAsFirstSibling(); }},
        {"a branch hidden", [&] { left->gameObject->SetActive(false); }},
        {"a branch shown", [&] { left->gameObject->SetActive(true); }},
        {"one taken in", [&] { aside->gameObject->AddComponent<Sought>(), aside->SetParent(deep); }},
        {"a second on an object", [&] { right->gameObject->AddComponent<Sought>(); }},
        {"one gone",
         [&] {
             Destroy(deep->GetComponent<Sought>());
             Step();
         }},
        {"one let go", [&] { aside->SetParent({}); }},
        {"the root hidden", [&] { root->gameObject->SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(names(true), names(false)) << change;
    }
}

// A station's spot names the body that its station has a few levels up, as a search up from it finds it, after each
// change on the way up.
using StationOfASpot = EngineTest;

TEST_F(StationOfASpot, IsTheBodyThatTheSearchUpFindsAfterEveryChange) {
    const Ref<Transform> station = Spawn<NavMeshObstacle>("station")->transform;
    const Ref<Transform> other = Spawn<NavMeshObstacle>("other")->transform;
    const Ref<Transform> part = Spawn("part", station)->transform, holder = Spawn("holder", part)->transform;
    const Ref<MarkOnTheFloor> mark = Spawn<MarkOnTheFloor>("spot", holder);
    mark->isStationSpot = true;
    const auto searched = [&] {
        Ref<Transform> above = mark->transform->Parent();
        for (int level = 0; above && level < 3; ++level, above = above->Parent())
            if (const Ref<NavMeshObstacle> body = above->GetComponent<NavMeshObstacle>()) return body;
        return Ref<NavMeshObstacle>();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"a body nearer", [&] { part->gameObject->AddComponent<NavMeshObstacle>(); }},
        {"the nearer body gone",
         [&] {
             Destroy(part->GetComponent<NavMeshObstacle>());
             Step();
         }},
        {"its part moved to another station", [&] { part->SetParent(other); }},
        {"the spot moved up beside its part", [&] { mark->transform->SetParent(part); }},
        {"that station's body gone",
         [&] {
             Destroy(other->GetComponent<NavMeshObstacle>());
             Step();
         }},
        {"the spot let go", [&] { mark->transform->SetParent({}); }},
        {"the spot put back", [&] { mark->transform->SetParent(holder); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(mark->Station(), searched()) << change;
        EXPECT_EQ(static_cast<bool>(mark->Station()), static_cast<bool>(searched())) << change;
    }
}

// A label that lies far off the screen is hidden there, and shows in the very frame that brings it onto the screen:
// moved there, with the camera moved to it, or with the window widened over it.
class LabelFarOffTheScreen : public EngineTest {};

TEST_F(LabelFarOffTheScreen, ShowsInTheFrameThatBringsItOn) {
    constexpr float DEPTH = 10;
    const Ref<Camera> camera = Spawn<Camera>("Camera");
    camera->isMain = true;
    const Ref<HiddenUnderTheHud> label = Spawn<HiddenUnderTheHud>("Label");
    label->gameObject->AddComponent<SpriteRenderer>();
    const glm::ivec2 window(Screen::Size());
    const Vec3 eye = camera->transform->Position();
    // Half a screen's width past its right edge.
    const auto farOff = [&] { return camera->ScreenPointToRay({window.x * 1.5f, window.y / 2.0f}).At(DEPTH); };
    const auto middle = [&] { return camera->ScreenPointToRay(Vec2(window) / 2.0f).At(DEPTH); };
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"moved onto it", [&] { label->transform->SetPosition(middle()); }},
        {"the camera moved to it", [&] { camera->transform->SetPosition(eye + farOff() - middle()); }},
        {"the window widened", [&] { Screen::SetSystemSize(window.x * 3, window.y); }},
    };
    for (const auto& [way, bring] : ways) {
        SCOPED_TRACE(way);
        Screen::SetSystemSize(window.x, window.y);
        camera->transform->SetPosition(eye);
        label->transform->SetPosition(farOff());
        Step(3);
        ASSERT_TRUE(label->IsHidden());
        bring();
        Step();
        const Vec2 on = camera->WorldToScreenPoint(label->transform->Position());
        ASSERT_TRUE(Rect::FromMinMax({0, 0}, camera->PixelSize()).Contains(on)) << "it was not brought on";
        EXPECT_FALSE(label->IsHidden());
    }
    Screen::SetSystemSize(window.x, window.y);
}

}  // namespace
