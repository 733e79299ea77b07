// What a player stands on, or is pointed to, must be readable while it matters, clear of the HUD and over the walls in
// front of it: every pad of every stage, walked in turn as the bot buys its way through the stage, and the pad that the
// guide points at beside an open panel, in each upright shape and in a wide one.
#include <map>
#include <optional>
#include <set>

#include "app/user/user.h"
#include "content/views/hud/hud.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "game/flow/flow_progress.h"
#include "statics/tuning/station_tuning.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/room_above_panels.h"
#include "ui/hud/world/room_beside_the_columns.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/stations/node.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/pad_face.h"
#include "world/zones/pay_area.h"

namespace {

constexpr float PLENTY = 100'000'000, STAGE_LIMIT_SECONDS = 3600;

struct Case {
    int stageId;
    glm::ivec2 shape;
};

void PrintTo(const Case& what, std::ostream* out) {
    *out << "stage " << what.stageId << " at " << what.shape.x << "x" << what.shape.y;
}

std::vector<Case> Cases() {
    // 9:16, 3:4 and 9:21 upright, and a wide window.
    constexpr glm::ivec2 SHAPES[] = {{720, 1280}, {960, 1280}, {720, 1680}, {1280, 720}};
    constexpr int MAIN_STAGES = 10;
    std::vector<Case> cases;
    for (int stageId = 0; stageId < MAIN_STAGES; ++stageId)
        for (const glm::ivec2& shape : SHAPES) cases.push_back({stageId, shape});
    return cases;
}

Rect BoxOf(const Ref<RectTransform>& rect) {
    HudClearance::ScreenBox box;
    for (const Vec3& corner : rect->WorldCorners()) box.Add(corner);
    return Rect::FromMinMax(box.low, box.high);
}

// The part of the screen that a pad's face draws on: its pictures and its texts.
Rect Covered(const PadFace& face) {
    const Ref<Camera> camera = Camera::Main();
    HudClearance::ScreenBox box;
    const auto add = [&](const Vec3& corner) { box.Add(camera->WorldToScreenPoint(corner)); };
    for (const Ref<SpriteRenderer>& picture : face.GetComponentsInChildren<SpriteRenderer>()) {
        const Transform& place = *picture->transform;
        const Vec3 across = place.Right() * picture->size.x * place.LossyScale().x / 2.0f;
        const Vec3 up = place.Up() * picture->size.y * place.LossyScale().y / 2.0f;
        for (const Vec3& corner : {-across - up, -across + up, across - up, across + up})
            add(place.Position() + corner);
    }
    for (const Ref<Canvas>& canvas : face.GetComponentsInChildren<Canvas>())
        for (const Vec3& corner : RectOf(canvas)->WorldCorners()) add(corner);
    return Rect::FromMinMax(box.low, box.high);
}

// Walls have no colliders for a face's writing to keep clear of, so the writing is drawn over them.
bool HiddenByWalls(const PadFace& face) {
    return std::ranges::any_of(face.GetComponentsInChildren<Canvas>(),
                               [](const auto& text) { return !text->drawOnTop; });
}

// What of the screen the HUD draws over the world now: the top bar, the banner, each button that shows with its badges,
// and the sheets
// that lie over the foot of the screen.
std::vector<std::pair<std::string, Rect>> HudRects() {
    const Vec2 screen = Screen::Size();
    const float line = HudClearance::TopBarLine(screen);
    const float banner = HudLayers::BANNER_HEIGHT * HudClearance::Scale(screen);
    std::vector<std::pair<std::string, Rect>> rects{{"the top bar", Rect::FromMinMax({0, line}, screen)},
                                                    {"the banner", Rect::FromMinMax({0, 0}, {screen.x, banner})}};
    for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>()) {
        if (!button->gameObject->ActiveInHierarchy()) continue;
        Rect box = BoxOf(RectOf(button));
        // With the badges that stand out of it.
        for (const Ref<Image>& picture : button->GetComponentsInChildren<Image>()) {
            if (!picture->IsEnabled()) continue;
            const Rect badge = BoxOf(RectOf(*picture->gameObject));
            box = Rect::FromMinMax(glm::min(box.Min(), badge.Min()), glm::max(box.Max(), badge.Max()));
        }
        rects.emplace_back(button->Name(), box);
    }
    if (const float top = RoomAbovePanels::SheetsTop(); top > 0)
        rects.emplace_back("an open sheet", Rect::FromMinMax({0, 0}, {screen.x, top}));
    return rects;
}

class PadLabels : public Play, public testing::WithParamInterface<Case> {};

TEST_P(PadLabels, ShowWholeAndClearOfTheHudWhileThePlayerStandsOnThem) {
    const Case& what = GetParam();
    game.screenSize = what.shape;
    game.frameSeconds = 1 / 30.f;
    game.Launch(saves::StepsDone(0).OnStage(what.stageId).WithMoney(PLENTY));
    // A later stage's columns as a player sees them once its events are on.
    if (what.stageId > 0) ShowTheFullColumns();
    Bot bot(game);

    std::set<const PayArea*> judged;
    std::vector<std::string> faults;
    game.afterFrame = [&] {
        if (!Singletons::followCamera() || GameCamera().IsFocusing() || GameCamera().IsLerp()) return;
        // A pad is read as the chef comes to rest on it: one that he steers onto from an office's mat still has that
        // office's sheet over it for the frame in which the sheet shuts.
        if (Stick().IsHeld()) return;
        for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>()) {
            if (!pad->enterPlayer || judged.contains(pad.Get())) continue;
            const Ref<PadFace> face = pad->GetComponentInChildren<PadFace>();
            if (!face || !face->gameObject->ActiveInHierarchy()) continue;
            judged.insert(pad.Get());
            const Rect covered = Covered(*face);
            const auto hidden = face->GetComponent<HiddenUnderTheHud>();
            const std::string where =
                Format(" ({0:.0f},{1:.0f} to {2:.0f},{3:.0f})", covered.x, covered.y, covered.Max().x, covered.Max().y);
            if (hidden && hidden->IsHidden()) faults.push_back(pad->Name() + " hides its face" + where);
            if (HiddenByWalls(*face))
                faults.push_back(pad->Name() + "'s writing is hidden by the walls in front of it");
            for (const auto& [name, rect] : HudRects())
                if (rect.Overlaps(covered)) faults.push_back(pad->Name() + " lies under " + name + where);
        }
    };
    bot.PlayUntil([] { return Game().Flow().stageProgress >= 100; }, STAGE_LIMIT_SECONDS);
    game.afterFrame = {};

    EXPECT_GT(judged.size(), 3u);
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Once the first stage's staff office is built, the guide points at the next office beside it. Standing on the staff
// office's spot opens its panel over the foot of the screen, and the pad that the arrow points at stays in sight above
// it, with the player below the top bar: where the pad lies beyond the office, as it does, and where it lies nearer the
// camera, lower on the screen than the office, as the offices lay before they changed places.
class PadsBesideAPanel : public Play, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(PadsBesideAPanel, ThePadThatTheArrowPointsAtShowsAboveThePanel) {
    constexpr int STAFF_OFFICE_BUILT = 8;
    // Metres towards the camera from the staff office's spot.
    constexpr float NEARER = 4.5f;
    game.screenSize = GetParam();
    for (const bool nearer : {false, true}) {
        SCOPED_TRACE(nearer ? "nearer the camera" : "beyond the office");
        game.Launch(saves::StepsDone(STAFF_OFFICE_BUILT).WithMoney(1000));
        ASSERT_TRUE(Guides().IsAt(GuideStep::Open_UpgradeOffice));
        game.RunUntil([] { return Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 10);
        const Ref<Transform> arrow = Guides().Arrow()->transform;
        Ref<PayArea> pad;
        for (const Ref<PayArea>& area : game.FindAll<PayArea>()) {
            if (!area->GetComponentInChildren<PadFace>()) continue;
            if (!pad || Distance(area->transform->Position(), arrow->Position()) <
                            Distance(pad->transform->Position(), arrow->Position()))
                pad = area;
        }
        ASSERT_TRUE(pad);
        const Ref<HRUpgradeArea> office = game.Find<HRUpgradeArea>();
        if (nearer) {
            const Vec3 towardTheCamera = -Normalized(WithY(Camera::Main()->transform->Forward(), 0));
            const Vec3 place =
                WithY(office->transform->Position() + towardTheCamera * NEARER, pad->transform->Position().y);
            arrow->SetPosition(arrow->Position() + (place - pad->transform->Position()));
            pad->transform->SetPosition(place);
        }

        game.StandOn(office);
        game.RunUntil([] { return RoomAbovePanels::SheetsTop() > 0; }, 5);
        game.RunFor(1);
        const Ref<PadFace> face = pad->GetComponentInChildren<PadFace>();
        ASSERT_TRUE(face);
        EXPECT_FALSE(face->GetComponent<HiddenUnderTheHud>()->IsHidden());
        EXPECT_GT(Covered(*face).y, RoomAbovePanels::SheetsTop()) << pad->Name() << " lies under the panel";
        EXPECT_LT(Camera::Main()->WorldToScreenPoint(CurPlayer().transform->Position()).y,
                  HudClearance::TopBarLine(Screen::Size()));

        // Once the panel is gone, the world goes back to where it was, as the camera is back on the player from the
        // visit that walking off it may bring, which frames its target with an offset of its own.
        game.WalkTo(CurPlayer().transform->Position() + Vec3(4, 0, -4));
        game.RunUntil([] { return RoomAbovePanels::SheetsTop() == 0; }, 5);
        game.RunFor(1);
        game.RunUntil([] { return !GameCamera().IsFocusing(); }, 10);
        game.RunFor(0.5f);
        EXPECT_EQ(Hud().Area<RoomAbovePanels>().Lift(), 0);
        EXPECT_LT(Distance(GameCamera().GetOffsetPosition(), FollowCamera::GetOriginOffsetPosition()), 0.001f);
        game.Quit();
    }
}

// Where the camera shows that point of the screen on the floor at that height.
Vec3 FloorUnder(Vec2 point, float height) {
    const Ray ray = Camera::Main()->ScreenPointToRay(point);
    return ray.At((height - ray.origin.y) / ray.direction.y);
}

bool Inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Max().x <= outer.Max().x + 0.5f &&
           inner.Max().y <= outer.Max().y + 0.5f;
}

// A pad with a face and a tile on the floor, and its parts that a test moves and reads.
struct PadWithAFace {
    Ref<PayArea> pad;
    Ref<PadFace> face;
    Ref<HiddenUnderTheHud> hidden;
    Ref<MarkOnTheFloor> tile;
    Ref<Transform> body;
};

// The first such pad, or the first that shows.
std::optional<PadWithAFace> FirstPadWithAFace(GameDriver& game, bool shown) {
    for (const Ref<PayArea>& area : game.FindAll<PayArea>())
        if ((!shown || area->gameObject->ActiveInHierarchy()) && area->GetComponentInChildren<PadFace>() &&
            area->GetComponentInChildren<MarkOnTheFloor>()) {
            const Ref<PadFace> face = area->GetComponentInChildren<PadFace>();
            return PadWithAFace{area, face, face->GetComponent<HiddenUnderTheHud>(),
                                area->GetComponentInChildren<MarkOnTheFloor>(), face->transform->Parent()};
        }
    return std::nullopt;
}

// On a late stage the right side holds more buttons than one column does, and wraps into a second column that holds
// what the first cannot; the wheel's button wears its "x2" badge. A pad is carried over the screen along the
// side buttons, row by row, and wherever it goes its face either shows on its own tile, clear of every button by the
// HUD's margin, or hides because its tile is under them: it never hides on open floor, nor slides off its tile.
class PadsBesideTheSideButtons : public Play, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(PadsBesideTheSideButtons, ShowOnTheirTilesWhereverTheFloorIsOpen) {
    constexpr int LATE_STAGE = 6, STEPS = 8;
    game.screenSize = GetParam();
    game.Launch(saves::StepsDone(STEPS).OnStage(LATE_STAGE).WithMoney(PLENTY).WithoutGuide());
    AwaitCalm();

    SideColumnGrid& grid = *Hud().Icons().rightGrid;
    for (const Ref<HudButton>& button : grid.GetComponentsInChildren<HudButton>(true)) {
        if (grid.Columns() >= 2) break;
        if (button->transform->Parent() == grid.transform && !button->IsShown()) button->Show(false);
        game.Step(2);
    }
    ASSERT_GE(grid.Columns(), 2);
    Hud().Events().rouletteButton->Show(false);
    Hud().Events().rouletteX2->SetActive(true);
    Hud().Events().salesChallengeButton->Show(false);
    Hud().Events().ShowSalesChallengeRank(true);
    // Until the columns have glided to their size and cells.
    game.RunFor(SideColumnGrid::GLIDE_SECONDS + 0.1f);

    // The badge stands out of its button, and counts as the HUD's as much as the button does; it lies over no other
    // button's words, as the wheel's x2 lay over the sales challenge's rank.
    const std::vector<Rect> columns = HudClearance::SideColumns();
    const std::vector<Ref<HudButton>> shown = grid.GetComponentsInChildren<HudButton>();
    for (const Ref<HudButton>& button : shown) {
        for (const Ref<Image>& picture : button->GetComponentsInChildren<Image>()) {
            if (!picture->IsEnabled()) continue;
            const Rect box = BoxOf(RectOf(*picture->gameObject));
            EXPECT_TRUE(std::ranges::any_of(columns, [&](const Rect& column) { return Inside(column, box); }))
                << picture->Name() << " stands out of the side columns";
            for (const Ref<HudButton>& other : shown)
                for (const Ref<TextLabel>& words : other->GetComponentsInChildren<TextLabel>())
                    if (other != button && !words->Text().empty() && box.Overlaps(BoxOf(RectOf(words))))
                        ADD_FAILURE() << button->Name() << "'s " << picture->Name() << " lies over " << other->Name()
                                      << "'s \"" << words->Text() << "\"";
        }
    }

    const std::optional<PadWithAFace> found = FirstPadWithAFace(game, false);
    ASSERT_TRUE(found);
    const auto& [pad, face, hidden, tile, body] = *found;
    const float height = body->Position().y;

    const Vec2 screen = Screen::Size();
    // What a face that shows keeps across from a button beside it, as it does from the screen's sides: slid out from
    // under a column, it stood flush against it, its price read as the button's. One that lies further off is on open
    // floor.
    const float margin = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen) - 2, gap = margin + 4;
    std::vector<std::string> faults;
    int seen = 0, hid = 0;
    for (const Ref<HudButton>& button : grid.GetComponentsInChildren<HudButton>()) {
        const Rect row = BoxOf(RectOf(button));
        for (const float y : {row.Center().y, row.y}) {
            for (float x = screen.x * 0.6f; x < screen.x; x += 8 * HudClearance::Scale(screen)) {
                body->SetPosition(FloorUnder({x, y}, height));
                game.Step(2);
                const Rect on = tile->OnScreen(*Camera::Main());
                const Rect covered = Covered(*face);
                const std::string where = Format(" with its tile at {0:.0f},{1:.0f}", on.Center().x, on.Center().y);
                // Where it would lie without sliding, grown by the gap kept round the buttons.
                const Rect home =
                    Rect::FromMinMax(covered.Min() - hidden->Slide() - gap, covered.Max() - hidden->Slide() + gap);
                const auto hud = HudRects();
                const bool open =
                    std::ranges::none_of(hud, [&](const auto& rect) { return rect.second.Overlaps(home); });
                if (hidden->IsHidden()) {
                    ++hid;
                    if (open) faults.push_back("hides on open floor" + where);
                    continue;
                }
                ++seen;
                if (!on.Contains(covered.Center())) faults.push_back("slides off its tile" + where);
                for (const auto& [name, rect] : hud) {
                    const bool aButton = name != "the top bar" && name != "the banner" && name != "an open sheet";
                    if (rect.Overlaps(covered))
                        faults.push_back("lies under " + name + where);
                    else if (aButton && Rect::FromMinMax(rect.Min() - Vec2(margin, 0), rect.Max() + Vec2(margin, 0))
                                            .Overlaps(covered))
                        faults.push_back("lies flush against " + name + where);
                }
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_GT(hid, 0);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, PadsBesideTheSideButtons,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1280, 720}), [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// A side with more buttons than one column holds at their full size makes them smaller, down to the least touch
// target, before it wraps into a second column: on Foggy Corner at 540x960 the right side's seven buttons stood in two
// columns by hand, the inner one over the oven and the hire pad beside the kitchen. With eight, the one left over
// stands alone at the top.
class SideColumnsPlay : public LaterStagePlay {};

TEST_F(SideColumnsPlay, ASideMakesItsButtonsSmallerBeforeItWrapsIntoASecondColumn) {
    constexpr int FOGGY_CORNER = 7;
    constexpr float LEAST_TOUCH_TARGET = 80;
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(FOGGY_CORNER);
    AwaitCalm();
    SideColumnGrid& grid = *Hud().Icons().rightGrid;
    for (const size_t shown : {7u, 8u}) {
        SCOPED_TRACE(Format("{0} buttons", shown));
        // The offers, which stand apart in a column of their own, aside.
        for (const Ref<HudButton>& button : grid.GetComponentsInChildren<HudButton>(true)) {
            if (static_cast<size_t>(grid.Staying()) >= shown) break;
            if (button->transform->Parent() == grid.transform && !button->IsShown() &&
                !grid.IsApart(*RectOf(*button->gameObject)))
                button->Show(false);
            game.Step(2);
        }
        ASSERT_EQ(static_cast<size_t>(grid.Staying()), shown);
        game.Step(2);

        const int inner = grid.Rows() > 0 ? std::max(0, static_cast<int>(shown) - grid.Rows()) : 0;
        EXPECT_EQ(inner, shown == 7 ? 0 : 1) << "buttons in the inner column";
        for (const Ref<HudButton>& button : grid.GetComponentsInChildren<HudButton>())
            if (button->transform->Parent() == grid.transform)
                EXPECT_GE(BoxOf(RectOf(button)).width, LEAST_TOUCH_TARGET * HudClearance::Scale(Screen::Size()))
                    << button->Name() << " is too small to tap";
    }
}

// A pad's face slides along its tile out from under the banner and in from the screen's sides, as it does out from
// under the top bar and the buttons, rather than show its price and picture cut by the screen's edge or lie under the
// banner while the pad's tile shows above it. The view stands still here, so that the pad stays where it is put.
TEST_F(Play, APadsFaceSlidesOutFromUnderTheBannerAndInFromTheScreensSides) {
    constexpr int STAFF_OFFICE_BUILT = 8;
    game.Launch(saves::StepsDone(STAFF_OFFICE_BUILT).WithMoney(1).WithoutGuide());
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    Hud().Popups().AllClose();
    AwaitCalm();
    Hud().Area<RoomBesideTheColumns>().SetEnabled(false);
    // With the gap that the HUD keeps above it.
    const float banner = HudClearance::BannerLine(Screen::Size());

    const std::optional<PadWithAFace> found = FirstPadWithAFace(game, true);
    ASSERT_TRUE(found);
    const auto& [pad, face, hidden, tile, body] = *found;
    const Vec2 screen = Screen::Size();
    const Vec2 chef = Camera::Main()->WorldToScreenPoint(CurPlayer().transform->Position());
    const Vec2 size = tile->OnScreen(*Camera::Main()).Size();

    // Where the tile's middle is put: a third of the face's width or height past the rim, well inside the tile.
    const struct {
        const char* name;
        Vec2 middle;
    } rims[] = {{"over the banner's top", {chef.x, banner + size.y * 0.1f}},
                {"at the left edge", {size.x * 0.15f, chef.y - size.y}},
                {"at the right edge", {screen.x - size.x * 0.15f, chef.y - size.y}}};
    for (const auto& rim : rims) {
        SCOPED_TRACE(rim.name);
        for (int pass = 0; pass < 2; ++pass) {
            const Vec2 at = tile->OnScreen(*Camera::Main()).Center();
            body->SetPosition(FloorUnder(Vec2(Camera::Main()->WorldToScreenPoint(body->Position())) + rim.middle - at,
                                         body->Position().y));
            game.Step(2);
        }
        const Rect on = tile->OnScreen(*Camera::Main());
        ASSERT_LT(glm::distance(on.Center(), rim.middle), 2.0f);
        const Rect covered = Covered(*face);
        const std::string where =
            Format(" its face at {0},{1} to {2},{3}", covered.x, covered.y, covered.Max().x, covered.Max().y);
        ASSERT_FALSE(hidden->IsHidden()) << "it hides its face," << where;
        EXPECT_GE(covered.x, 0) << where;
        EXPECT_LE(covered.Max().x, screen.x) << where;
        EXPECT_GE(covered.y, banner) << where;
        EXPECT_TRUE(on.Contains(covered.Center())) << "it slides off its tile," << where;
    }
}

// Where no banner shows, the goal button still stands at the foot of the right side, just above the banner's place: a
// column of buttons that runs down to the foot stops above it rather than hide it.
TEST_F(Play, TheRightColumnStopsAboveTheGoalButtonWhereNoBannerShows) {
    game.Launch(saves::StepsDone(8).OnStage(6).WithMoney(PLENTY).WithoutGuide());
    AwaitCalm();
    User::SetNoAds(true);
    Hud().OpenFocusGoalButton();
    SideColumnGrid& grid = *Hud().Icons().rightGrid;
    for (const Ref<HudButton>& button : grid.GetComponentsInChildren<HudButton>(true)) {
        if (grid.Columns() >= 2) break;
        if (button->transform->Parent() == grid.transform && !button->IsShown()) button->Show(false);
        game.Step(2);
    }
    ASSERT_GE(grid.Columns(), 2) << "the first column is not full";
    const Rect goal = BoxOf(RectOf(Hud().focusGoalButton));
    for (const Ref<HudButton>& button : grid.GetComponentsInChildren<HudButton>())
        EXPECT_FALSE(BoxOf(RectOf(button)).Overlaps(goal)) << button->Name() << " lies over the goal button";
}

// How unlike two pictures look, from 0 for the same to 1, painted at about the size of a pad's picture on a phone.
float Unlike(const SpritePtr& one, const SpritePtr& other) {
    if (!one || !other) return one == other ? 0 : 1;
    constexpr int SIDE = 32;
    const Bitmap a = one->Paint(SIDE, SIDE), b = other->Paint(SIDE, SIDE);
    // Over what either draws, for the clear round a picture says nothing.
    float sum = 0, drawn = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        if (p.a == 0 && q.a == 0) continue;
        ++drawn;
        sum +=
            static_cast<float>(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a));
    }
    return drawn > 0 ? sum / (drawn * 4 * 255) : 0;
}

// Pads that buy different things never look alike, for they often lie a few steps apart: the staff office's pad and
// the grades that bring the counter, the drive-through and the packing table their workers all showed a worker and a
// plus, so that a player could not tell the cashier's 240 from the office's 65 beside it.
TEST_F(Play, PadsThatBuyDifferentThingsNeverLookAlike) {
    // Below this, two pictures read as one at a glance: the office's worker and the cashier were this unlike.
    constexpr float ALIKE = 0.3f;
    // Two stations' pictures, both long and low, are at least this unlike.
    constexpr float ANOTHER_STATION = 0.05f;
    for (int stageId = 0; stageId < 10; ++stageId) {
        SCOPED_TRACE(stageId);
        LaunchNewOn(stageId);
        std::vector<SpritePtr> offices;
        for (const Ref<HRUpgradeAreaOpenArea>& office : FindObjectsOfType<HRUpgradeAreaOpenArea>(true))
            offices.push_back(office->thisTransform->Find("Face/Icon")->GetComponent<SpriteRenderer>()->sprite);
        std::map<std::string, SpritePtr> workers;
        for (const Ref<StaffedNode>& node : FindObjectsOfType<StaffedNode>(true))
            workers[node->Name()] = node->GetUpgradableObject()->employSprites.upgrade0;
        ASSERT_FALSE(offices.empty());
        for (const auto& [station, worker] : workers) {
            for (const SpritePtr& office : offices)
                EXPECT_GE(Unlike(office, worker), ALIKE) << "the staff office and " << station << "'s worker";
            for (const auto& [other, itsWorker] : workers)
                if (other != station)
                    EXPECT_GE(Unlike(worker, itsWorker), ANOTHER_STATION) << station << "'s and " << other << "'s";
        }
        game.Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PadsBesideAPanel,
                         testing::Values(glm::ivec2{720, 1280}, glm::ivec2{960, 1280}, glm::ivec2{720, 1680},
                                         glm::ivec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

INSTANTIATE_TEST_SUITE_P(EveryStage, PadLabels, testing::ValuesIn(Cases()), [](const auto& info) {
    return "Stage" + std::to_string(info.param.stageId) + "_" + std::to_string(info.param.shape.x) + "x" +
           std::to_string(info.param.shape.y);
});

}  // namespace
