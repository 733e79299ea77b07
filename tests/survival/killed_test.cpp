// The game killed at the worst moments of saving: the next launch must load and save.
#include "engine/io/files.h"
#include "game/game_manager.h"
#include "game/stage/stage_switcher.h"
#include "save/files/file_io_util.h"
#include "save/save_document.h"
#include "save/save_keeper.h"
#include "save/save_load_failure_state.h"
#include "support/play.h"
#include "support/saves.h"

namespace fs = std::filesystem;

namespace {

class Killed : public Play {};

TEST_F(Killed, AStageSaveKeepsTheCurrentStageThroughAKill) {
    game.Launch(saves::AllBuilt().WithMoney(500));
    ASSERT_TRUE(Game().Switcher().StageChange(1));
    game.RunUntil([] { return Game().StageId() == 1 && !Game().isLoading; });
    Game().Saves().SaveInstanceData(true);

    game.Kill();
    game.Launch();

    EXPECT_EQ(Game().StageId(), 1);
}

TEST_F(Killed, AFirstSaveCutShortCountsAsNoneAndSavingGoesOn) {
    const fs::path document = game.DataFolder() / FileIOUtil::EncodeToBase64(SaveDocument::FILE_NAME);
    for (const std::string torn : {"", "\xEF\xBB\xBF",
                                   "\xEF\xBB\xBF"
                                   "ewAiADAAIgA6AHsAIgBz"}) {
        SCOPED_TRACE(torn.size());
        game.Launch();
        game.Kill();
        for (const char* suffix : {"", ".bak", ".tmp"}) fs::remove(Files::WithSuffix(document, suffix));
        Files::WriteSynced(Files::WithSuffix(document, ".tmp"), torn);

        game.Launch();
        EXPECT_FALSE(SaveLoadFailureState::IsLoadFailed());
        Game().Saves().SaveInstanceData(true);
        EXPECT_TRUE(Files::Exists(document));
        game.Quit();
    }
}

}  // namespace
