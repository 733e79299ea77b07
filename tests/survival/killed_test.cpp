// The game killed at the worst moments of saving: the next launch must load and save.
#include <thread>

#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "game/game_manager.h"
#include "game/stage/stage_switcher.h"
#include "save/files/file_io_util.h"
#include "save/save_document.h"
#include "save/save_keeper.h"
#include "save/save_load_failure_state.h"
#include "support/engine/temp_folder.h"
#include "support/play.h"
#include "support/saves.h"

namespace fs = std::filesystem;

namespace {

class Killed : public Play {
protected:
    // Copies the data folder as a kill would leave it at this moment.
    void KeepFolder() {
        // Without an overwrite option, fs::copy fails on a file that already exists, so an earlier
        // copy has to go first.
        fs::remove_all(_kept.Path());
        fs::copy(game.DataFolder(), _kept.Path(), fs::copy_options::recursive);
    }
    void KillAndRelaunchFromTheKeptFolder() {
        game.Kill();
        // Whatever reached the disk after KeepFolder is dropped here, so the launch sees only what
        // was there at that moment.
        fs::remove_all(game.DataFolder());
        fs::copy(_kept.Path(), game.DataFolder(), fs::copy_options::recursive);
        game.Launch();
    }

private:
    TempFolder _kept;
};

TEST_F(Killed, AStageSaveKeepsTheCurrentStageThroughAKill) {
    game.Launch(saves::AllBuilt().OnStage(2).WithMoney(500));
    ASSERT_TRUE(Game().Switcher().StageChange(1));
    // The save must wait for the switch to end, or it could still record stage 2, where the
    // prepared save starts.
    game.RunUntil([] { return Game().StageId() == 1 && !Game().isLoading; });
    Game().Saves().SaveInstanceData(true);

    game.Kill();
    game.Launch();

    EXPECT_EQ(Game().StageId(), 1);
}

TEST_F(Killed, LosingTheFocusWaitsUntilTheSavesAreOnTheDisk) {
    using namespace std::chrono_literals;
    game.Launch(saves::AllBuilt().WithMoney(500));
    // A slow disk, which is still busy when the save is handed over.
    FileWriter::Current().Hand("slow", [] { std::this_thread::sleep_for(200ms); });
    Game().CurInstanceData().sellPackageCount = 9;
    Game().Saves().SaveInstanceData(true);
    // This has to outlast the 200 ms job queued ahead of the save: if it returned sooner, the
    // folder copied next would lack the count of 9.
    game.LoseFocus();
    KeepFolder();

    KillAndRelaunchFromTheKeptFolder();
    EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 9);
}

TEST_F(Killed, AFirstSaveCutShortCountsAsNoneAndSavingGoesOn) {
    const fs::path document = game.DataFolder() / FileIOUtil::EncodeToBase64(SaveDocument::FILE_NAME);
    for (const std::string torn : {"", "\xEF\xBB\xBF",
                                   "\xEF\xBB\xBF"
                                   "ewAiADAAIgA6AHsAIgBz"}) {
        // The three texts are told apart by their length in a failure: 0, 3 or 23 bytes.
        SCOPED_TRACE(torn.size());
        game.Launch();
        game.Kill();
        // The round before saved a whole document, so each round clears it and its backup, leaving
        // the torn .tmp as the only trace of a save.
        for (const char* suffix : {"", ".bak", ".tmp"}) fs::remove(Files::WithSuffix(document, suffix));
        Files::WriteSynced(Files::WithSuffix(document, ".tmp"), torn);

        game.Launch();
        EXPECT_FALSE(SaveLoadFailureState::IsLoadFailed());
        Game().Saves().SaveInstanceData(true);
        // The file is looked for only once the writer has finished, so the check does not race the
        // save.
        FileWriter::Current().Finish();
        EXPECT_TRUE(Files::Exists(document));
        game.Quit();
    }
}

}  // namespace
