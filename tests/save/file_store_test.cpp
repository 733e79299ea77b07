/*
 * Checks that saved text survives torn writes, full disks, damage and concurrent use, and that a
 * launch can tell restored data from its own. The store tests lay out a main file with its .bak,
 * .tmp and .corrupt copies by hand, call FileIOUtil, then read the raw files back. Saves finish on
 * another thread, so a raw read must follow Written() or a load. The restore tests keep their
 * folders across simulated launches and compare the state found at each.
 */
#include <sys/stat.h>

#include "engine/io/encoding.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_settings.h"
#include "save/files/backup_restore_detector.h"
#include "save/files/file_io_util.h"
#include "support/engine/engine_test.h"

namespace fs = std::filesystem;

class FileStore : public EngineTest {
protected:
    static constexpr char NAME[] = "ab";
    static constexpr char OLDER[] = R"({"v":0})", OLD[] = R"({"v":1})", NEW[] = R"({"v":2})";

    // Expected bytes come from FileIOUtil's own encoder, so a changed format would go unnoticed
    // here; the literals in the first test catch it. The three bytes in front are the UTF-8 byte
    // order mark.
    static std::string Stored(std::string_view text) { return "\xEF\xBB\xBF" + FileIOUtil::EncodeToBase64(text); }
    // The literal is the stored form of NAME, so the two must change together. No suffix means the
    // main file.
    static fs::path Copy(std::string_view suffix = {}) { return Files::WithSuffix(Files::DataPath("YQBiAA"), suffix); }
    // Saves are written on the writer's thread; the store's own reads wait for them.
    static void Written() { FileWriter::Current().Finish(); }

    // Leaves exactly these copies on disk, written in this order.
    static void Leave(std::initializer_list<std::pair<std::string_view, std::string>> copies) {
        // Append adds to what is there, so leftovers must go first.
        FileIOUtil::DeleteFile(NAME);
        for (const auto& [suffix, bytes] : copies) Files::Append(Copy(suffix), bytes);
    }

    // Empty when the load succeeds. The load's side effects, such as restoring a backup or keeping
    // a .corrupt copy, happen either way, and some tests call this just for them.
    static std::string FailureReason(bool requireJsonObject = false) {
        std::string reason;
        FileIOUtil::Load(NAME, true, true, false, requireJsonObject, reason);
        return reason;
    }
};

TEST_F(FileStore, WritesItsExactFormatAndKeepsThePreviousText) {
    FileIOUtil::Save("InstanceSaveData", "{}");
    Written();
    EXPECT_EQ(Files::Read(Files::DataPath("SQBuAHMAdABhAG4AYwBlAFMAYQB2AGUARABhAHQAYQA")),
              "\xEF\xBB\xBF"
              "ewB9AA");
    // The "-" stands where standard base64 has "+", and the "=" padding is left out.
    EXPECT_EQ(FileIOUtil::EncodeToBase64("?>"), "PwA-AA");

    FileIOUtil::Save(NAME, OLD);
    Written();
    FileIOUtil::Save(NAME, NEW);
    // This load also waits for the save, which the raw reads below would not do.
    EXPECT_EQ(FileIOUtil::Load(NAME), NEW);
    EXPECT_EQ(Files::Read(Copy(".bak")), Stored(OLD));
    EXPECT_FALSE(exists(Copy(".tmp")));
}

TEST_F(FileStore, ASaveCutShortAnywhereLeavesTheOldTextOrTheNew) {
    const auto expectLoads = [](std::string_view text) {
        EXPECT_EQ(FileIOUtil::Load(NAME), text);
        EXPECT_EQ(Files::Read(Copy()), Stored(text));
        EXPECT_FALSE(exists(Copy(".tmp")));
    };
    // Seven characters take 14 bytes, thus 19 in base64 and 22 with the mark, so the cut falls at
    // 0 to 21. Each cut is tried with the main file in place, with only the backup left, as
    // between two renames, and with nothing else at all.
    for (size_t written = 0; written < Stored(NEW).size(); ++written) {
        SCOPED_TRACE(written);
        const std::string torn = Stored(NEW).substr(0, written);
        Leave({{".bak", Stored(OLDER)}, {"", Stored(OLD)}, {".tmp", torn}});
        expectLoads(OLD);
        Leave({{".bak", Stored(OLD)}, {".tmp", torn}});
        expectLoads(OLD);

        // A torn .tmp alone counts as no file: the reason calls it missing, not damaged.
        Leave({{".tmp", torn}});
        EXPECT_FALSE(FileIOUtil::FileExist(NAME));
        EXPECT_EQ(FailureReason(), "main=missing, tmp=missing, bak=missing");
    }
    Leave({{".bak", Stored(OLDER)}, {"", Stored(OLD)}, {".tmp", Stored(NEW)}});
    expectLoads(NEW);
    Leave({{".bak", Stored(OLD)}, {".tmp", Stored(NEW)}});
    expectLoads(NEW);
    Leave({{".tmp", Stored(NEW)}});
    EXPECT_TRUE(FileIOUtil::FileExist(NAME));
    expectLoads(NEW);

    Leave({{"", Stored(NEW)}, {".tmp", Stored(OLD)}});
    // The .tmp was written last and would win as the newer whole copy; set a second behind the
    // main file, it must lose.
    last_write_time(Copy(".tmp"), last_write_time(Copy()) - std::chrono::seconds(1));
    expectLoads(NEW);
}

TEST_F(FileStore, AFullDiskDamagesNothingAndSavingResumes) {
    FileIOUtil::Save(NAME, OLD);
    Written();
    // Each write to /dev/full fails for lack of space, and the link leads the store's temporary
    // file there.
    create_symlink("/dev/full", Copy(".tmp"));
    FileIOUtil::Save(NAME, NEW);
    Written();
    EXPECT_EQ(log.TakeErrors("[FileIOUtil.Save] 파일 저장 실패 - 파일명: ab"), 1);
    EXPECT_EQ(Files::Read(Copy()), Stored(OLD));

    // Removes the link, not the device it points to.
    remove(Copy(".tmp"));
    FileIOUtil::Save(NAME, NEW);
    EXPECT_EQ(FileIOUtil::Load(NAME), NEW);
}

TEST_F(FileStore, NothingIsRenamedUntilTheWriteIsSynced) {
    FileIOUtil::Save(NAME, OLD);
    Written();
    // It takes every byte, but cannot be synced.
    create_symlink("/dev/null", Copy(".tmp"));

    FileIOUtil::Save(NAME, NEW);
    Written();

    EXPECT_EQ(log.TakeErrors("cannot sync"), 1);
    EXPECT_EQ(Files::Read(Copy()), Stored(OLD));
    // No backup yet means that the main file was not moved aside before the sync failed.
    EXPECT_FALSE(exists(Copy(".bak")));
}

// With only a .tmp left, a new save must first move it out of the way, or a crash during the write
// would lose both texts.
TEST_F(FileStore, ASaveNeverWritesOverTheOnlyWholeCopy) {
    Leave({{".tmp", Stored(OLD)}});
    FileIOUtil::Save(NAME, NEW);
    Written();
    EXPECT_EQ(Files::Read(Copy(".bak")), Stored(OLD));
}

TEST_F(FileStore, ADamagedFileGivesWayToItsBackupOrIsKeptOnce) {
    // Two characters take four bytes, thus six in base64 and nine with the mark. "[]" is valid
    // JSON but no object. Five characters are one more than a group of four, a length base64
    // cannot have.
    const std::pair<std::string, std::string> cases[] = {
        {Stored("{x"), "main=invalid-json(bytes:9, chars:2)"},
        {Stored("[]"), "main=wrong-shape(bytes:9)"},
        {Stored(""), "main=empty(bytes:3)"},
        {"abcde", "main=read/decode-failed(FormatException, bytes:5)"},
    };
    for (const auto& [damaged, reason] : cases) {
        Leave({{".bak", Stored(OLD)}, {"", damaged}});
        EXPECT_EQ(FailureReason(true), "");
        EXPECT_EQ(Files::Read(Copy()), Stored(OLD));
        EXPECT_FALSE(exists(Copy(".corrupt")));
        EXPECT_EQ(log.TakeErrors("[FileIOUtil.Load] File damaged, backup loaded. fileName: ab, " + reason), 1);

        Leave({{"", damaged}});
        EXPECT_EQ(FailureReason(true), reason + ", tmp=missing, bak=missing");
        // A second bad text, which is no JSON, must not replace the first .corrupt copy.
        Files::WriteSynced(Copy(), Stored("other"));
        FailureReason();
        EXPECT_EQ(Files::Read(Copy(".corrupt")), damaged);
    }
    // One error for the whole loop, though each of the four cases loads a damaged file without a
    // backup.
    EXPECT_EQ(log.TakeErrors("[FileIOUtil.Load] File load failed. fileName: ab"), 1);
}

// A pipe would block the open, and a device or an endless file would be read until memory runs out.
TEST_F(FileStore, WhatIsNoRegularFileOrTooLargeIsDamageAndItsBackupIsLoaded) {
    using Damage = void (*)();
    const Damage damages[] = {
        [] { ASSERT_EQ(mkfifo(Copy().c_str(), 0600), 0); },
        [] { fs::create_symlink("/dev/zero", Copy()); },
        [] { fs::resize_file(Copy(), Files::MAX_READ_BYTES + 1); },
    };
    for (const Damage damage : damages) {
        Leave({{".bak", Stored(OLD)}, {"", Stored(NEW)}});
        // The pipe and the link need the name free, while the last damage stretches the file that
        // is there.
        if (damage != damages[2]) fs::remove(Copy());
        damage();
        EXPECT_EQ(FileIOUtil::Load(NAME), OLD);
        EXPECT_EQ(Files::Read(Copy()), Stored(OLD));
    }
    EXPECT_EQ(log.TakeErrors("File damaged, backup loaded. fileName: ab, main=read/decode-failed(IOException"), 3);
}

TEST_F(FileStore, QuarantineKeepsTheBestCopyAndRemovesTheRest) {
    EXPECT_FALSE(FileIOUtil::QuarantineAndRemove(NAME));
    // The torn .tmp is passed over for the whole backup, which here does replace an earlier
    // .corrupt copy.
    Leave({{".corrupt", "earlier"}, {".bak", Stored(OLD)}, {".tmp", "torn"}});
    EXPECT_TRUE(FileIOUtil::QuarantineAndRemove(NAME));
    EXPECT_EQ(Files::Read(Copy(".corrupt")), Stored(OLD));
    EXPECT_FALSE(FileIOUtil::FileExist(NAME));
}

TEST_F(FileStore, AFileUnderItsOlderNameIsFoundAndMoved) {
    // The older name and text end in "=" padding. Loading moves the main file and its backup to
    // the unpadded name.
    Files::WriteSynced(Copy("=="), FileIOUtil::EncodeLegacyBase64(NEW));
    Files::WriteSynced(Copy("==.bak"), FileIOUtil::EncodeLegacyBase64(OLD));
    EXPECT_TRUE(FileIOUtil::FileExist(NAME));
    EXPECT_EQ(FileIOUtil::Load(NAME), NEW);
    EXPECT_TRUE(exists(Copy(".bak")));
    EXPECT_FALSE(exists(Copy("==")));
}

TEST_F(FileStore, ThreadsTakeTurnsOnOneFile) {
    FileIOUtil::Save(NAME, OLD);
    std::vector<std::future<void>> saves;
    std::vector<std::future<std::string>> loads;
    for (int i = 0; i < 16; ++i) {
        saves.push_back(FileIOUtil::SaveAsync(NAME, NEW));
        loads.push_back(FileIOUtil::LoadAsync(NAME));
        clock->ShiftCalendar(700);
        FileIOUtil::Cleanup();
    }
    // Loads race with the saves, so either text is right, but a torn or empty one is not.
    for (auto& load : loads) EXPECT_THAT(load.get(), testing::AnyOf(OLD, NEW));
    saves.clear();
    EXPECT_EQ(FileIOUtil::Load(NAME), NEW);
}

class BackupRestore : public EngineTest {
protected:
    using enum EBackupRestoreState;

    // Data and noBackup outlive the restart, as on a real device. The platform must be installed
    // before Detect, which depends on its device id and folder.
    EBackupRestoreState Launch(std::string deviceId = "a") {
        Restart();
        InstallDesktopPlatform({.deviceFacts = DeviceFacts{.uniqueId = deviceId, .noBackupFolder = noBackup.Path()}});
        BackupRestoreDetector::Detect();
        return BackupRestoreDetector::State();
    }

    // Data without its marker is what a restored backup looks like, since the marker's folder is
    // not backed up.
    void Restore() { remove(noBackup.Path() / "install_marker.txt"); }

    TempFolder noBackup;
};

TEST_F(BackupRestore, FollowsDataFromInstallThroughRestores) {
    EXPECT_EQ(Launch(), New);
    EXPECT_EQ(Files::Read(Files::DataPath("backup_state.txt")), "af63dc4c8601ec8c\n0");
    EXPECT_EQ(Launch(), Normal);
    Restore();
    EXPECT_EQ(Launch(), RestoredSameDevice);
    EXPECT_EQ(Launch(), RestoredBefore);
    Restore();
    EXPECT_EQ(Launch("n/a"), RestoredOtherDevice);
    // The second line is 1 after two restores, so it does not count them.
    EXPECT_EQ(Files::Read(Files::DataPath("backup_state.txt")), "unsupported\n1");
}

TEST_F(BackupRestore, AMoneyFileOrAMarkerAloneMeansAnOlderInstall) {
    FileIOUtil::Save("StageMoneySave", "{}");
    EXPECT_EQ(Launch(), Legacy);
    // The first launch left both a state file and a marker. With the money file and the state file
    // gone, the marker alone must still give Legacy.
    FileIOUtil::DeleteFile("StageMoneySave");
    remove(Files::DataPath("backup_state.txt"));
    EXPECT_EQ(Launch(), Legacy);
    EXPECT_EQ(Launch(), Normal);
}
