// The camera's visits to what the game shows by itself leave the player in charge of a chef whom he can see.
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "game/stage/structure.h"
#include "save/instance_save_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/zones/table_area.h"

namespace {

bool IsOnTheScreen(Vec3 place) {
    const Vec2 at = Vec2(GameCamera().camera->WorldToScreenPoint(place)), screen = Vec2(Screen::Size());
    return at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y;
}

// Between the top bar and the banner, clear of the screen's edges.
bool IsInTheOpen(const Rect& box) {
    const Vec2 screen = Vec2(Screen::Size());
    const float margin = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
    return box.x >= margin && box.Max().x <= screen.x - margin &&
           box.y >= std::max(margin, HudClearance::BannerLine(screen)) &&
           box.Max().y <= HudClearance::TopBarLine(screen);
}

bool Frames(Vec3 place) {
    const Vec2 at = Vec2(GameCamera().camera->WorldToScreenPoint(place));
    return IsInTheOpen(Rect::FromMinMax(at, at));
}

// With `room` pixels round his figure, clear of the HUD's buttons too.
bool ShowsTheChef(float room = 0) {
    const Rect figure = ClearOfThePlayer::FigureOnScreen(*GameCamera().camera, CurPlayer().transform->Position());
    return IsInTheOpen(Rect::FromMinMax(figure.Min() - room, figure.Max() + room)) &&
           !HudClearance::UnderTheHud(figure.Min(), figure.Max(), room);
}

class CameraVisits : public Play {
protected:
    CameraVisits() {
        game.Launch(saves::OpenForBusiness().WithoutGuide());
        AwaitCalm();
    }

    // A place this far from the chef along the screen's width, and this far up it, as the camera faces.
    static Ref<Transform> Beside(float across, float up = 0) {
        const Ref<Transform> camera = GameCamera().camera->transform;
        const Vec3 right = Normalized(WithY(camera->Right(), 0)), ahead = Normalized(WithY(camera->Forward(), 0));
        const Ref<Transform> place = GameObject::Create("Visited")->transform;
        place->SetPosition(CurPlayer().transform->Position() + right * across + ahead * up);
        return place;
    }

    // Until the camera holds at what it visits.
    void AwaitTheHold() {
        game.RunUntil([] { return GameCamera().IsAway(); }, 5);
        game.RunFor(FocusInfo{}.goTime + game.frameSeconds);
    }
};

}  // namespace

// A visit to what lies near the chef shows him too, where both fit between the top bar and the banner, with as much
// room round him as round what it visits, clear of the buttons: framed in the middle of the screen, the pads that the
// guide offered on a later stage took him from sight for seconds, and fitted as closely as he would go while what it
// visited kept all of its room, he stood at the screen's foot just over the banner, at its top beside the counters or
// at its side by the goal's button. Further off, it frames its target alone.
TEST_F(CameraVisits, ShowTheChefBesideWhatTheyVisitWhereBothFit) {
    // The share of the screen's shorter side kept round what a visit shows.
    constexpr float ROOM = 0.15f;
    const float room = ROOM * static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
    constexpr float ALONE = -1;
    struct Case {
        float across, up;
        // The room round him, or `ALONE`.
        float around;
    };
    for (const auto& [across, up, around] :
         {Case{7, 0, room}, Case{-7, 0, room}, Case{0, 14, room}, Case{4, -10, room}, Case{0, 21, room / 2},
          Case{-9, 7, room / 2}, Case{9, -7, room / 2}, Case{-3, -21, 0}, Case{40, 0, ALONE}}) {
        SCOPED_TRACE(fmt::format("{} m across, {} m up", across, up));
        const Ref<Transform> target = Beside(across, up);
        GameCamera().Focus(target, {.focusTime = 1});
        AwaitTheHold();
        EXPECT_TRUE(Frames(target->Position()));
        EXPECT_EQ(ShowsTheChef(), around != ALONE);
        if (around > 0) EXPECT_TRUE(ShowsTheChef(around)) << "too near the buttons or the screen's edge";
        // Back on him, the rig's offset is its own again: a visit's shift is no part of how the player is framed.
        game.RunUntil([] { return !GameCamera().IsFocusing(); }, 5);
        EXPECT_LT(Distance(GameCamera().GetOffsetPosition(), FollowCamera::GetOriginOffsetPosition()), 0.001f);
    }
}

// A visit shows the chef beside what it visits whatever size it is drawn at, and in a wide window too, drawn back only
// as far as showing him takes: a closer look than the usual towards the usual size, and any visit a little past it.
// Drawn as close as a level's new structure asks, the visit to it, and the next one to the district that came with it,
// which took off while the camera was still drawn so close, left him out of sight; and so did those to what a purchase
// opened in the next room of a long restaurant, 11 to 14 m across the screen from him.
TEST_F(CameraVisits, ShowTheChefAtWhateverSizeTheyAreDrawn) {
    constexpr float CLOSE = 8;
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "1280x720" : "540x960");
        if (wide) {
            game.screenSize = {1280, 720};
            game.Relaunch();
            AwaitCalm();
        }
        struct Case {
            const char* what;
            float across, up, size;
            // How large it is drawn at its hold.
            float least, most;
        };
        for (const auto& [what, across, up, size, least, most] :
             {Case{"a close look beside him", 2, 1, CLOSE, CLOSE, CLOSE},
              // Too far across for both at the close look, near enough at the usual size.
              Case{"a close look further off", wide ? 22.f : 8.f, 0, CLOSE, CLOSE + 0.1f,
                   FollowCamera::GetOriginSize()},
              Case{"the usual size", 6, -2, FollowCamera::GetOriginSize(), FollowCamera::GetOriginSize(),
                   FollowCamera::GetOriginSize()},
              // Too far across for both at the usual size: drawn back, the chef stands no less than 50 px tall.
              Case{"the usual size further off", wide ? 33.f : 13.f, 0, FollowCamera::GetOriginSize(),
                   FollowCamera::GetOriginSize() + 0.1f, FollowCamera::GetOriginSize() * 1.4f}}) {
            SCOPED_TRACE(what);
            // After a close look at what lies far off, as a level's structure and then its district.
            GameCamera().Focus(Beside(60), {.size = CLOSE, .focusTime = 0.5f});
            const Ref<Transform> target = Beside(across, up);
            GameCamera().Focus(target, {.size = size, .focusTime = 1});
            game.RunUntil([&] { return GameCamera().TargetTransform() == target; }, 5);
            game.RunFor(FocusInfo{}.goTime + 0.2f);
            EXPECT_TRUE(Frames(target->Position()));
            EXPECT_TRUE(ShowsTheChef());
            EXPECT_GE(GameCamera().camera->orthographicSize, least - 0.01f);
            EXPECT_LE(GameCamera().camera->orthographicSize, most + 0.01f);
            game.RunUntil([] { return !GameCamera().IsFocusing(); }, 5);
        }
    }
}

// After a level's Claim the camera shows what the levels opened, with the chef beside it where both fit, and flies on
// only to what it does not show already, unless that brings him back in sight. From the first stage's till, a claim of
// four levels showed the new fountain, which lies too far off for him, and then four districts' pads: the nearest, 7 m
// beside him, was shown alone, since the camera was still drawn as close as the fountain's visit, and two that lay side
// by side beyond the next room were visited in turn, a second apiece, with the chef out of sight for five seconds in
// all.
TEST_F(Play, AfterALevelsClaimTheCameraShowsWhatItOpenedBesideTheChef) {
    constexpr int FOUNTAINS_LEVEL = 3;
    game.Launch(saves::StepsDone(12).WithoutGuide().With([](InstanceSaveData& record) {
        record.stageStarLevel = FOUNTAINS_LEVEL;
        record.stageStarExp = 0;
    }));
    AwaitCalm();
    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, FOUNTAINS_LEVEL), {});
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
    game.RunUntil([&] { return game.CanTap("StarLevelUpView/Close"); }, 5);
    game.Tap("StarLevelUpView/Close");

    // What the camera showed well clear of the HUD at the end of each visit's hold.
    struct Hold {
        Ref<Transform> target;
        bool chef;
    };
    std::vector<Hold> holds;
    const auto showsWell = [](const Ref<Transform>& place) {
        const Vec2 at = Vec2(GameCamera().camera->WorldToScreenPoint(place->Position()));
        const float room = 0.15f * static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
        return IsInTheOpen(Rect::FromMinMax(at - room, at + room)) && !HudClearance::UnderTheHud(at - room, at + room);
    };
    Ref<Transform> visited;
    std::vector<Ref<Transform>> shownAtTheHold;
    bool chefShown = false;
    // A visit to what the hold before it showed, which must bring the chef back in sight.
    std::optional<Ref<Transform>> toBringHimBack;
    for (float held = 0; held < 10 && GameCamera().IsFocusing(); held += game.frameSeconds) {
        game.Step();
        const Ref<Transform> target = GameCamera().TargetTransform();
        if (target != visited && visited && visited != CurPlayer().transform) {
            holds.push_back({visited, chefShown});
            if (toBringHimBack == visited) EXPECT_TRUE(chefShown) << "it flew on to what it showed, and not to him";
            toBringHimBack.reset();
            if (target && target != CurPlayer().transform && std::ranges::count(shownAtTheHold, target) > 0) {
                EXPECT_FALSE(chefShown) << "it flew on to " << target->Parent()->gameObject->Name()
                                        << ", which it showed already beside him";
                toBringHimBack = target;
            }
        }
        if (target != visited) shownAtTheHold.clear();
        visited = target;
        chefShown = ShowsTheChef();
        for (const Ref<DistrictArea>& district : Game().curStage->districtController->TotalDistrictAreas())
            if (showsWell(district->thisTransform)) shownAtTheHold.push_back(district->thisTransform);
    }
    ASSERT_GE(holds.size(), 3u) << "the levels opened less than their fountain and districts";
    const auto nearest = std::ranges::min_element(holds, {}, [](const Hold& hold) {
        return Distance(hold.target->Position(), CurPlayer().transform->Position());
    });
    EXPECT_TRUE(nearest->chef) << "the nearest, " << nearest->target->Parent()->gameObject->Name()
                               << ", was shown without the chef";
}

// A player who steers while the camera is away on what the game shows by itself brings it back at once, and what waits
// to be shown runs as if seen: a batch of visits held him still for seconds as he tried to walk on.
TEST_F(CameraVisits, ComeBackToAChefWhoIsSteered) {
    int arrived = 0;
    const Callback<> count{CurPlayer().gameObject, [&] { ++arrived; }};
    for (const float across : {40.f, -40.f, 60.f})
        GameCamera().Focus(Beside(across), {.focusTime = 2, .focusAction = count});
    AwaitTheHold();
    ASSERT_EQ(arrived, 1);

    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
    game.FingerDown(thumb);
    game.FingerMove(thumb + Vec2(EventSystem::DRAG_THRESHOLD * 3, 0));
    const float back = game.RunUntil([] { return !GameCamera().IsFocusing(); }, 5);
    game.FingerUp();
    EXPECT_LT(back, FocusInfo{}.backTime + 0.2f);
    EXPECT_EQ(arrived, 3);
    EXPECT_TRUE(ShowsTheChef());
}

// A visit that the game makes by itself holds a chef who stands; steered, by a key or a drag, he walks on at once,
// while the camera flies back to him, and not only once it is back.
TEST_F(CameraVisits, AChefSteeredOnAVisitByItselfWalksAtOnce) {
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "a key" : "a drag");
        GameCamera().FocusByItself(Beside(40), {.focusTime = 3, .backTime = 1});
        game.RunUntil([] { return GameCamera().IsAway(); }, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 30);
        game.RunFor(FocusInfo{}.goTime + 0.5f);
        const Vec3 from = CurPlayer().transform->Position();
        if (byKey) {
            InputFeed::KeyDown(Key::A);
        } else {
            game.FingerDown(thumb);
            game.FingerMove(thumb + Vec2(-80, 0));
        }
        game.RunFor(0.8f);
        EXPECT_TRUE(GameCamera().IsAway()) << "the camera was back before the measure";
        EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1.f) << "the visit held him";
        byKey ? InputFeed::KeyUp(Key::A) : game.FingerUp();
        game.RunUntil([] { return !GameCamera().IsFocusing(); }, 5);
    }
}

// What a pad builds, and the pad that comes next, are shown once the player has let go of the stick: a visit that flew
// as the pad was paid, while his thumb still steered, left him steering a chef out of sight, and one that flew the
// moment the thumb lifted found him stopped if it came straight down again to walk on.
TEST_F(Play, APadPaidWhileThePlayerSteersIsShownOnceHeHasLetGo) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(1000));
    AwaitCalm();
    const Ref<TableArea> table = Game().Objects().zoneTableAreas[0].at(0);
    game.StandOn(table);
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
    // Steered there, the thumb rests.
    game.FingerDown(thumb);
    game.FingerMove(thumb + Vec2(EventSystem::DRAG_THRESHOLD * 2, 0));
    game.FingerMove(thumb);
    ASSERT_FALSE(table->IsBuilt()) << "the pad paid before the thumb came down";
    game.RunUntil([&] { return table->IsBuilt(); });

    bool waited = false;
    // He walks off and stands, the thumb down all along; then lifts it only to put it down again at once.
    const auto keepsTheChef = [&](float seconds) {
        for (float held = 0; held < seconds; held += game.frameSeconds) {
            game.Step();
            ASSERT_FALSE(GameCamera().IsAway()) << "the camera left " << held << " s after the pad was paid";
            ASSERT_TRUE(IsOnTheScreen(CurPlayer().transform->Position()));
            waited = waited || GameCamera().ExistWait();
        }
    };
    game.FingerMove(thumb + Vec2(80, 0));
    keepsTheChef(1.5f);
    game.FingerMove(thumb);
    keepsTheChef(1);
    game.FingerUp();
    game.Step(3);
    game.FingerDown(thumb);
    game.FingerMove(thumb - Vec2(40, 0));
    const Vec3 before = CurPlayer().transform->Position();
    keepsTheChef(0.5f);
    EXPECT_GT(Distance(CurPlayer().transform->Position(), before), 0.5f) << "the chef stood still under the thumb";
    game.FingerUp();

    // Let go, it is shown.
    EXPECT_TRUE(waited);
    const Vec3 nextPad = game.Find<CoffeeMachine>()->transform->Position();
    EXPECT_TRUE(game.Eventually([&] { return GameCamera().IsAway() && Frames(nextPad); }, 5));
    EXPECT_TRUE(game.Eventually([&] { return !GameCamera().IsFocusing(); }, 5));
    EXPECT_TRUE(Frames(CurPlayer().transform->Position()));
}
