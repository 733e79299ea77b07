/*
 * Checks that file writes handed to a background writer land in order, and that a group of them
 * lands whole or not at all. Writer's tests use plain callbacks that note their names; Journal's
 * tests use real files and look at the folder at chosen moments. Writes handed over while a Group
 * lives belong together and go through a journal, which is removed once they are all in place.
 * Finish waits for what has been handed over, so it comes before the checks, and a journal left by
 * an earlier run is dealt with when a new run first asks for the writer.
 */
#include "engine/io/file_writer.h"

#include <sys/stat.h>

#include <future>

#include "engine/io/files.h"
#include "support/engine/engine_test.h"

using namespace std::chrono_literals;

// Collects the names of the writes that were made. The lock is needed because the writer calls the
// callbacks on its own thread while the test may be reading.
class Writer : public EngineTest {
protected:
    FileWriter::Write Noting(std::string what) {
        return [this, what] {
            const std::lock_guard lock(_mutex);
            _made.push_back(what);
        };
    }

    std::vector<std::string> Made() {
        const std::lock_guard lock(_mutex);
        return _made;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _made;
};

TEST_F(Writer, KeepsTheOrderOfEachFileAndANewerWriteTakesThePlaceOfOneThatWaits) {
    FileWriter& writer = FileWriter::Current();
    std::promise<void> begun, release;
    writer.Hand("a", [&, first = Noting("a1")] {
        begun.set_value();
        release.get_future().wait();
        first();
    });
    // Only once a1 has begun do the next writes have to wait; before that, a2 could have replaced
    // a1 itself.
    begun.get_future().wait();
    writer.Hand("a", Noting("a2"));
    writer.Hand("b", Noting("b1"));
    writer.Hand("a", Noting("a3"));
    release.set_value();
    writer.Finish();

    // a3 takes a2's place in the line, ahead of b1, although it was handed over last.
    EXPECT_EQ(Made(), (std::vector<std::string>{"a1", "a3", "b1"}));
}

TEST_F(Writer, AFailedWriteIsLoggedAndWhatIsPendingIsMadeBeforeTheRunEnds) {
    FileWriter::Current().Hand("a", [] { throw std::runtime_error("the disk is full"); });
    FileWriter::Current().Hand("b", [write = Noting("b")] {
        // Long enough that b would be missing if the restart did not wait for pending writes.
        std::this_thread::sleep_for(50ms);
        write();
    });
    Restart();

    EXPECT_EQ(Made(), std::vector<std::string>{"b"});
    EXPECT_EQ(log.TakeErrors("Cannot write a: the disk is full"), 1);
}

namespace fs = std::filesystem;

class Journal : public Writer {
protected:
    static fs::path File(std::string_view name) { return Files::DataPath(name); }
    // The fallback tells a missing file from an empty one.
    static std::string Bytes(std::string_view name) { return Files::Read(File(name)).value_or("none"); }
    static bool HasJournal() { return Files::Exists(File(FileWriter::JOURNAL_NAME)); }

    // A write of the file that calls the hooks just before and just after its bytes are put in place.
    static FileWriter::FileWrite Writing(
        std::string name, std::string bytes, std::function<void()> before = [] {},
        std::function<bool()> after = [] { return true; }) {
        // The path, the maker of the bytes and the step that puts them in place. That step's
        // answer counts: false means the file was refused, even though its bytes are already
        // there.
        return {File(name), [bytes] { return bytes; },
                [path = File(name), before, after](const std::string& made) {
                    before();
                    Files::Replace(path, made);
                    return after();
                }};
    }

    // The data folder as a kill would leave it now.
    void Keep() {
        // The earlier copy has to go first, as a plain copy fails on files that exist.
        fs::remove_all(_kept.Path());
        fs::copy(folder.Path(), _kept.Path(), fs::copy_options::recursive);
    }
    fs::path Kept(std::string_view name) const { return _kept.Path() / name; }
    // Kills the run and launches another on the folder that was kept.
    void RelaunchOnTheKeptFolder() {
        // The restart comes first, so that nothing the old run still had to write lands in the
        // restored folder.
        Restart();
        fs::remove_all(folder.Path());
        fs::copy(_kept.Path(), folder.Path(), fs::copy_options::recursive);
        // Asking for the writer is what makes it finish or drop the journal it finds.
        FileWriter::Current();
    }

    void WriteOldBytes() {
        Files::Replace(File("a"), "a1");
        Files::Replace(File("b"), "b1");
    }

private:
    TempFolder _kept;
};

TEST_F(Journal, AGroupKilledAnywhereInItsWritesLandsWholeAtTheNextLaunch) {
    struct Kill {
        const char* when;
        size_t file;
        bool placed;
    };
    // The copy is taken before a is placed (a1, b1), before b is placed (a2, b1), or after both
    // (a2, b2). The journal exists each time, and each must end as a2, b2.
    for (const auto [when, killedFile, placed] :
         {Kill{"after the journal", 0, false}, Kill{"between the files", 1, false},
          Kill{"before the journal is removed", 1, true}}) {
        SCOPED_TRACE(when);
        WriteOldBytes();
        const auto killAt = [&](size_t file, bool isPlaced) {
            return [&, file, isPlaced] {
                // Four hooks run for each group, and exactly one of them matches the kill.
                if (file == killedFile && isPlaced == placed) Keep();
                return true;
            };
        };
        {
            const FileWriter::Group group;
            for (const size_t file : {0, 1}) {
                const std::string name = file == 0 ? "a" : "b";
                FileWriter::Current().Hand(Writing(name, name + "2", killAt(file, false), killAt(file, true)));
            }
        }
        FileWriter::Current().Finish();
        EXPECT_EQ(Bytes("a") + Bytes("b"), "a2b2");
        EXPECT_FALSE(HasJournal());
        // Without a journal in the copy, the relaunch below would have nothing to prove.
        ASSERT_TRUE(Files::Exists(Kept(FileWriter::JOURNAL_NAME)));

        RelaunchOnTheKeptFolder();
        EXPECT_EQ(Bytes("a") + Bytes("b"), "a2b2");
        EXPECT_FALSE(HasJournal());
    }
}

TEST_F(Journal, AJournalCutShortOrDamagedIsIgnoredAndRemoved) {
    WriteOldBytes();
    {
        const FileWriter::Group group;
        // Copies the folder just before a is placed, when the journal is complete and neither file
        // has changed.
        FileWriter::Current().Hand(Writing("a", "a2", [this] { Keep(); }));
        FileWriter::Current().Hand(Writing("b", "b2"));
    }
    FileWriter::Current().Finish();
    const std::string whole = Files::Read(Kept(FileWriter::JOURNAL_NAME)).value();
    std::string flipped = whole;
    // Keeps the length and the structure, so only a check of the contents can tell that the
    // journal is damaged.
    flipped[flipped.find("a2")] = 'x';

    for (const std::string& journal :
         {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1), flipped, std::string()}) {
        SCOPED_TRACE(journal);
        Restart();
        WriteOldBytes();
        // Must be in place before the next line asks for the writer, which looks for a journal
        // only then.
        Files::Replace(File(FileWriter::JOURNAL_NAME), journal);
        FileWriter::Current();
        EXPECT_EQ(Bytes("a") + Bytes("b"), "a1b1");
        EXPECT_FALSE(HasJournal());
    }
}

// What stands in the journal's place without being one is set aside: left there, it would refuse every write.
TEST_F(Journal, WhatIsNoJournalInItsPlaceIsSetAsideAndTheSavesGoOn) {
    const fs::path journal = File(FileWriter::JOURNAL_NAME);
    const std::function<void()> damages[] = {
        [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); },
        [&] { fs::create_directory(journal); },
        [&] { fs::create_symlink("/dev/zero", journal); },
        [&] {
            Files::WriteSynced(journal, "{");
            // One byte more than a read accepts; growing the file this way needs no real data.
            fs::resize_file(journal, Files::MAX_READ_BYTES + 1);
        },
    };
    for (const auto& damage : damages) {
        Restart();
        // Clears what the round before left, both in the journal's place and under the name it was
        // set aside.
        for (const char* suffix : {"", ".corrupt"}) fs::remove(Files::WithSuffix(journal, suffix));
        WriteOldBytes();
        damage();
        {
            const FileWriter::Group group;
            FileWriter::Current().Hand(Writing("a", "a2"));
            FileWriter::Current().Hand(Writing("b", "b2"));
        }
        FileWriter::Current().Finish();
        EXPECT_EQ(Bytes("a") + Bytes("b"), "a2b2");
        // Looks at the entry itself, so a link counts even if its target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
        EXPECT_EQ(log.TakeErrors("was set aside"), 1);
    }
}

TEST_F(Journal, ANewerWriteOfAFileJoinsTheGroupThatWaitsAndNeverSplitsIt) {
    FileWriter& writer = FileWriter::Current();
    std::promise<void> release;
    // Keeps the writer busy, so that everything handed over below is still waiting when the next
    // write arrives.
    writer.Hand("slow", [future = release.get_future().share()] { future.wait(); });
    const auto noteHow = [this](const std::string& name) {
        return [write = Noting(name), inGroup = Noting(name + " in the group")] {
            write();
            // A journal that exists just before the file is placed shows that the write went
            // through the group.
            if (HasJournal()) inGroup();
        };
    };
    writer.Hand(Writing("a", "a1", noteHow("a1")));
    {
        const FileWriter::Group group;
        writer.Hand(Writing("a", "a2", noteHow("a2")));
        writer.Hand(Writing("b", "b2", noteHow("b2")));
        writer.Hand("granted", Noting("granted"));
    }
    writer.Hand(Writing("b", "b3", noteHow("b3")));
    release.set_value();
    writer.Finish();

    // a2 replaces the single a1, and b3 replaces b2 without leaving the group. The callback that
    // writes no file runs after both files.
    EXPECT_EQ(Made(), (std::vector<std::string>{"a2", "a2 in the group", "b3", "b3 in the group", "granted"}));
    EXPECT_EQ(Bytes("a") + Bytes("b"), "a2b3");
}

TEST_F(Journal, AGroupThatTheDiskRefusesLandsWholeWithTheNextWriteOfItsFiles) {
    // Asked for before the journal's place is blocked, as a starting writer would set the obstacle
    // aside.
    FileWriter& writer = FileWriter::Current();
    WriteOldBytes();
    // The journal cannot be kept: nothing of the group is written.
    fs::create_directories(File(FileWriter::JOURNAL_NAME) / "in the way");
    {
        const FileWriter::Group group;
        writer.Hand(Writing("a", "a2"));
        writer.Hand(Writing("b", "b2"));
        writer.Hand("granted", Noting("granted"));
    }
    writer.Finish();
    EXPECT_EQ(Bytes("a") + Bytes("b"), "a1b1");
    EXPECT_EQ(log.TakeErrors("Cannot write a, b, granted"), 1);

    fs::remove_all(File(FileWriter::JOURNAL_NAME));
    // The journal is kept, but the second file is refused: it is written from the journal before anything else.
    writer.Hand(
        Writing("b", "b3", [] {}, [refused = std::make_shared<bool>(false)] { return std::exchange(*refused, true); }));
    writer.Finish();
    // The waiting group is tried again with b3 in place of b2. The first placing of b answers
    // false, so the journal stays and the callback is held back.
    EXPECT_EQ(Bytes("a"), "a2");
    EXPECT_TRUE(HasJournal());
    EXPECT_TRUE(Made().empty()) << "only once its files are written";

    writer.Hand(Writing("c", "c1"));
    writer.Finish();
    // Handing over c makes the writer finish the kept journal first, which places b3 and removes
    // the journal.
    EXPECT_EQ(Bytes("a") + Bytes("b") + Bytes("c"), "a2b3c1");
    EXPECT_FALSE(HasJournal());

    writer.Hand(Writing("a", "a4"));
    writer.Finish();
    // One more write of a file from the finished group does not run its callback again.
    EXPECT_EQ(Made(), std::vector<std::string>{"granted"});
}
