// A run of level-ups, taken every way that a level's view offers, with an interval's ad break among them.
#include "devtools/cheats/developer_cheats.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "services/ads/dis_manager.h"
#include "statics/ads/interstitial_tables.h"
#include "statics/store/data_base.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/rewarded_ad.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/player.h"

namespace {

class LevelUpRun : public Play {
protected:
    static constexpr int INTERVAL = 20;

    LevelUpRun() {
        game.developer = true;
        game.sitsThroughAdBreaks = false;
        game.PlayShippedStaff();
    }

    // Past the first interstitial's gate, at the first star level, with intervals short enough to end among the views.
    void Launch() {
        game.BeginLaunch(saves::StepsDone(12).WithoutGuide().WithJewels(100).With(
            [](InstanceSaveData& record) { record.stageStarLevel = record.stageStarExp = 0; }));
        game.RunUntil(Statics::DataBase::Initialized);
        for (auto* row : Statics::DataBase::GetValues<Statics::DISWPData>()) row->interval = INTERVAL;
        game.RunUntil([&] { return Singletons::gameManager() && !game.FindByPath("Loader"); });
        AwaitLoaded();
    }

    // As a person would: sits through each ad, takes the announced reward, takes the levels in turn by declining, for
    // jewels and for an ad, and follows whatever else comes along.
    void TakeWhatComes(float seconds) {
        constexpr const char* WAYS[] = {"StarLevelUpView/Close", "StarLevelUpView/Jewel", "StarLevelUpView/Ad"};
        const double until = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < until) {
            if (DISManager::IsInAdBreak() && !_wasInBreak) ++_breaks;
            _wasInBreak = DISManager::IsInAdBreak();
            const int64_t frame = Time::FrameCount();
            if (game.IsAdShowing()) {
                game.Step();
            } else if (game.CanTap("DISWPView/GetReward")) {
                game.Tap("DISWPView/GetReward");
            } else if (StarLevelManager::IsOpenView() && game.CanTap("StarLevelUpView/Get")) {
                game.Tap("StarLevelUpView/Get");
            } else if (StarLevelManager::IsOpenView() && game.CanTap("StarLevelUpView/Ad")) {
                game.Tap(WAYS[_levels++ % 3]);
            } else {
                _bot.Dismiss();
            }
            if (Time::FrameCount() == frame) game.Step();
        }
    }

    bool IsCalm() {
        return !DISManager::IsInAdBreak() && !game.IsAdShowing() && !StarLevelManager::IsOpenView() &&
               !RewardedAd::IsRunning() && GameCamera().EnableFocus() && !GameCamera().IsAway();
    }

    bool PlayerWalks() {
        const Vec3 from = CurPlayer().transform->Position();
        return game.Eventually(
            [&] {
                game.Drag(Screen::Size() / 2.f, Screen::Size() * Vec2(0.5f, 0.35f), 0.4f);
                return Length(CurPlayer().transform->Position() - from) > 0.2f;
            },
            3);
    }

    Bot _bot{game};
    int _levels = 0, _breaks = 0;
    bool _wasInBreak = false;
};

// The ad break that comes due among the views follows them, once the game has been calm for a while.
TEST_F(LevelUpRun, NineLevelsAndAnAdBreakDueAmongThemLeaveTheWorldMoving) {
    Launch();
    game.RunFor(10.5f);
    DeveloperCheats::MaxLevelUpCheat();
    TakeWhatComes(60);
    // Each view, and the break, comes two minutes of play after the one before: those minutes go by in longer frames.
    game.frameSeconds = 1 / 20.f;
    const int limit = 10 * static_cast<int>(PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
    const auto isOver = [&] { return IsCalm() && _breaks > 0 && StarLevelManager::GetReservedViewCount() == 0; };
    for (int second = 0; second < limit && !isOver(); ++second) TakeWhatComes(1);
    ASSERT_TRUE(IsCalm());
    EXPECT_GE(Game().CurInstanceData().stageStarLevel, 9);
    EXPECT_GE(_breaks, 1);

    EXPECT_EQ(Time::Scale(), 1);
    const double then = Time::Now();
    game.RunFor(1);
    EXPECT_NEAR(Time::Now() - then, 1, 0.1);
    EXPECT_TRUE(PlayerWalks());
}

// A visitor who is asked for while a level's view shows and another waits comes after the one that shows, and the
// other follows him, where each had waited for the other for good.
TEST_F(LevelUpRun, AVisitorAskedForAmongLevelViewsTakesHisTurnBetweenThem) {
    game.Launch(saves::StepsDone(12).WithoutGuide());
    AwaitLoaded();
    const auto reachNextLevel = [] {
        const InstanceSaveData& record = Game().CurInstanceData();
        StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp, {});
    };
    reachNextLevel();
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS + 5);
    reachNextLevel();
    bool ended = false;
    Singletons::directionManager()->Play({Game().curStage, [&] { ended = true; }});

    game.Tap("StarLevelUpView/Close");
    game.RunUntil([&] { return game.CanTap("DirectionView/Answer"); }, 20);
    game.Tap("DirectionView/Answer");
    game.RunUntil([&] { return ended; }, 10);
    EXPECT_EQ(StarLevelManager::GetReservedViewCount(), 1);
    // Two minutes of play after the view before it.
    game.RunUntil(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
    for (int second = 0; second < 60 && !IsCalm(); ++second) TakeWhatComes(1);
    EXPECT_TRUE(IsCalm());
    EXPECT_TRUE(PlayerWalks());
}

class LevelsAtRest : public Play {
protected:
    LevelsAtRest() { game.frameSeconds = 1 / 20.f; }

    Bot bot{game};
};

// A new player who lets the restaurant run on for a while before each errand sees each level's view come by itself
// soon after the level is gained, not only long after, at a later level.
TEST_F(LevelsAtRest, EachLevelsViewComesSoonAfterTheLevelIsGained) {
    constexpr float DUE_SECONDS = 120, MINUTE = 60;
    game.Launch();
    const int first = Game().CurInstanceData().stageStarLevel;
    std::map<int, double> gainedAt, shownAt;
    game.afterFrame = [&] {
        const int level = Game().CurInstanceData().stageStarLevel;
        gainedAt.try_emplace(level, Time::Now());
        if (StarLevelManager::IsOpenView()) shownAt.try_emplace(level, Time::Now());
    };
    // Rests of 7 to 20 seconds, a different one before each errand.
    int errands = 0;
    bot.onErrand = [&](std::string_view) { game.RunFor(7 + static_cast<float>(errands++ * 5 % 14)); };

    bot.PlayUntil(
        [&] {
            const auto third = gainedAt.find(first + 2);
            return third != gainedAt.end() && Time::Now() - third->second > DUE_SECONDS;
        },
        25 * MINUTE);

    ASSERT_TRUE(gainedAt.contains(first + 2)) << "two levels were not gained in " << bot.Seconds() << " s";
    for (int level = first + 1; level <= first + 2; ++level) {
        const auto shown = shownAt.find(level);
        EXPECT_TRUE(shown != shownAt.end() && shown->second - gainedAt[level] <= DUE_SECONDS)
            << "level " << level << " gained at " << gainedAt[level] << " s, its view "
            << (shown == shownAt.end() ? std::string("never came") : Format("came at {0} s", shown->second));
    }
}

}  // namespace
