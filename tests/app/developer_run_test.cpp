/*
 * Checks that each launch takes up the developer flag anew, both when it is set and when cleared.
 */
#include "app/build_setting.h"
#include "support/play.h"

namespace {

TEST_F(Play, OnlyARunStartedForADeveloperIsOne) {
    game.Launch();
    EXPECT_FALSE(BuildSetting::IS_DEV);
    game.developer = true;
    game.Relaunch();
    EXPECT_TRUE(BuildSetting::IS_DEV);
    game.developer = false;
    game.Relaunch();
    EXPECT_FALSE(BuildSetting::IS_DEV);
}

}  // namespace
