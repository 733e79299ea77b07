#include <fmt/format.h>

#include <set>

#include "app/app.h"
#include "engine/io/preferences.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/bitmap.h"
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"

TEST_F(Play, ARelaunchKeepsTheDataFolderAndTheCalendarButNoObject) {
    game.Launch([] { Preferences::SetInt("prepared", 7); });
    const Ref<App> app = game.Find<App>();
    const int64_t left = game.Clock().UtcMicroseconds();

    game.Relaunch(3600);

    EXPECT_FALSE(app);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_EQ(Preferences::GetInt("prepared"), 7);
    EXPECT_GT(game.Clock().UtcMicroseconds() - left, 3'600'000'000);
    EXPECT_THROW(game.RunUntil([] { return false; }, 0.1f), std::runtime_error);
}

TEST_F(Play, AScreenshotIsThePictureOnTheScreen) {
    game.screenSize = {360, 640};
    game.Launch();
    const std::filesystem::path file = game.DataFolder() / "screen.png";
    game.Screenshot(file);

    const std::optional<Bitmap> picture = Bitmap::LoadPng(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(glm::ivec2(picture->Width(), picture->Height()), glm::ivec2(360, 640));
    std::set<uint32_t> colors;
    for (const Color32& pixel : picture->Pixels()) colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    EXPECT_GT(colors.size(), 100u) << "the stage and the HUD are drawn";
    EXPECT_THROW(game.Screenshot("/dev/null/screen.png"), std::runtime_error);
}

namespace {

// Where everything is, what it is called and how much money there is: a line each.
std::vector<std::string> Fingerprint(GameDriver& game) {
    std::vector<std::string> print{fmt::format("frame {} money {}", Time::FrameCount(), game.Money())};
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        const Vec3 at = transform->Position();
        print.push_back(fmt::format("{} {:.4f} {:.4f} {:.4f}", transform->gameObject->Name(), at.x, at.y, at.z));
    }
    return print;
}

std::vector<std::string> PlayAWhile(GameDriver& game) {
    game.seed = 5;
    game.Launch();
    // Where the arrow leads: building, cooking and selling, with guests coming and going.
    for (int steps = 0; steps < 12; steps++) {
        const int step = GuideManager::Instance()->guideIndex;
        game.WalkTo(GuideManager::Instance()->CurrentGuide()->transform->Position());
        game.Eventually([&] { return GuideManager::Instance()->guideIndex != step; }, 30);
        game.TakeTheGuidesJewels();
    }
    game.RunFor(30);
    std::vector<std::string> print = Fingerprint(game);
    game.Quit();
    return print;
}

}  // namespace

TEST_F(Play, TwoRunsWithOneSeedAndTheSameInputAreAlike) {
    const std::vector<std::string> first = PlayAWhile(game);
    GameDriver again;
    const std::vector<std::string> second = PlayAWhile(again);
    ASSERT_GT(first.size(), 100u);
    const auto [mine, theirs] = std::ranges::mismatch(first, second);
    EXPECT_TRUE(mine == first.end() && theirs == second.end())
        << "the first difference: '" << (mine == first.end() ? "" : *mine) << "' and '"
        << (theirs == second.end() ? "" : *theirs) << "'";
}

// A long frame carries the player past a corner of the way in one stride.
TEST_F(Play, TheJoystickSteersRoundCornersEvenInLongFrames) {
    game.frameSeconds = 1 / 4.f;
    game.Launch(saves::AllBuilt());

    for (const auto& tables : Game().Objects().zoneTables)
        for (const Ref<Table>& table : tables) game.WalkTo(table->transform->Position());
}

// Cut short, the bend round a gateway's post would take the player head-on into the post, and a long stride overshoots
// the bend.
TEST_F(Play, TheJoystickTakesThePlayerThroughAGatewayEvenInLongFrames) {
    game.Launch(saves::AllBuilt().OnStage(2));
    // The way from the kitchen's side of the yard's wall to the yard's far corner turns in by the gate at x 22.5.
    const Vec3 inside{22.33f, 0, -8.4f};
    for (const float x : {22.27f, 22.3f, 22.33f}) {
        for (const float stride : {0.36f, 0.46f, 0.56f}) {
            SCOPED_TRACE(fmt::format("from x {} in strides of {} m", x, stride));
            game.frameSeconds = stride / CurPlayer().MoveSpeed();
            CurPlayer().transform->SetPosition({x, 0, 0.4f});
            CurPlayer().transform->SetForward(-Vec::FORWARD);
            game.RunFor(0.5f);
            ASSERT_THAT(NavMesh::CalculatePath(CurPlayer().transform->Position(), inside).corners, testing::SizeIs(3));
            EXPECT_NO_THROW(game.WalkTo(inside));
        }
    }
}
