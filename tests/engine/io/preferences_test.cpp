/*
 * Saves preferences, restarts the run and checks what is read back, including after a damaged file
 * or a failed write. SaveStage makes one complete save, and each save keeps the file before it as
 * a backup, which is why several tests save more than once.
 */
#include "engine/io/preferences.h"

#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "support/engine/engine_test.h"

class PreferenceStore : public EngineTest {
protected:
    std::filesystem::path File(std::string_view suffix = {}) {
        return Files::WithSuffix(folder.Path() / "preferences.json", suffix);
    }

    void SaveStage(int stage) {
        Preferences::SetInt("stage", stage);
        Preferences::Save();
        // Save only hands the file to the writer; the tests look at the disk next, so the write
        // has to be finished.
        FileWriter::Current().Finish();
    }
};

TEST_F(PreferenceStore, KeepsWhatWasSavedOrSetBeforeAQuit) {
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("name", "카페");
    Preferences::SetBool("gone", true);
    Preferences::DeleteKey("gone");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "카페");
    // The key exists but holds a string, so the default is returned.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    // Set while the run is quitting and never saved by hand, so the quit itself must save after
    // its listeners have run.
    runtime->quitting.Add(&*runtime, [] { Preferences::SetInt("late", 1); });
    runtime->Quit();
    Restart();
    EXPECT_EQ(Preferences::GetInt("late"), 1);
}

TEST_F(PreferenceStore, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    SaveStage(1);
    SaveStage(2);
    Files::WriteSynced(File(), "{\"stage\": ");
    Restart();

    // The backup holds the first save, as the second one moved it there.
    EXPECT_EQ(Preferences::GetInt("stage"), 1);
    EXPECT_EQ(log.TakeErrors("damaged"), 1);
    SaveStage(3);
    EXPECT_EQ(Files::Read(File(".corrupt")), "{\"stage\": ");
    // The save after the damage must not turn the damaged file into the backup.
    EXPECT_NE(Files::Read(File(".bak")), Files::Read(File(".corrupt")));
}

TEST_F(PreferenceStore, AFailedSaveHarmsNothingAndIsTriedAgain) {
    SaveStage(1);
    const auto before = Files::Read(File());
    // Each write to this device fails as if the disk were full, so the new file cannot be
    // completed and the old one must stay.
    create_symlink("/dev/full", File(".new"));
    SaveStage(2);
    EXPECT_EQ(log.TakeErrors("Cannot save"), 1);
    EXPECT_EQ(Files::Read(File()), before);

    // Nothing was set since the failure, so stage 2 must still count as unsaved.
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("stage"), 2);
}

// A valid object that lacks what every file holds is damage too; a first file, saved before the key was set, is not.
TEST_F(PreferenceStore, AFileWithoutTheKeyThatEveryFileHoldsGivesWayToItsBackup) {
    const auto expect = [] { Preferences::ExpectInEveryFile("version"); };
    expect();
    SaveStage(1);
    Restart();
    // The expectation does not outlast a run, so it is stated again before the first read.
    expect();
    EXPECT_EQ(Preferences::GetInt("stage"), 1);
    Preferences::SetString("version", "1.0");
    SaveStage(2);
    // The second save with a version puts a file that has the key, with stage 2, into the backup.
    SaveStage(3);

    Files::WriteSynced(File(), R"({"other": 1, "keys": 2})");
    Restart();
    expect();
    EXPECT_EQ(Preferences::GetInt("stage"), 2);
    EXPECT_EQ(Preferences::GetString("version"), "1.0");
    EXPECT_EQ(log.TakeErrors("damaged"), 1);
    EXPECT_EQ(Files::Read(File(".corrupt")), R"({"other": 1, "keys": 2})");
}
