#include "app/app.h"
#include "engine/io/preferences.h"
#include "support/play.h"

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
