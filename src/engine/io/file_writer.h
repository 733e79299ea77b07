#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The one thread of a run that writes files to the disk and waits for them to get there, so that no frame waits for
// the disk. Writes to one file are made in the order handed over, and one that has not begun gives way to a newer one
// for the same file; each write is as safe against a kill as it is made to be. A throw from a write is logged.
// Destroying the writer makes what is pending.
//
// Files handed over in a group land together: their bytes are first kept whole in a journal in the data folder, then
// written one by one, and then the journal is removed. A kill in between leaves the journal, which the next run's
// writer applies again before any file is read; a journal cut short is ignored. A group whose journal cannot be kept
// writes nothing and waits, whole, for the next write of one of its files; one whose journal is kept but whose files
// cannot all be written has its journal applied again before anything else is written.
class FileWriter {
public:
    using Write = std::function<void()>;

    // One file's new bytes, made on the writer's thread, and how they are put in place there. `place` returns
    // whether they are, and logs why not. The file lies in the writer's folder.
    struct FileWrite {
        std::filesystem::path path;
        std::function<std::string()> bytes;
        std::function<bool(const std::string& bytes)> place;
    };

    // While one is open, what is handed to its writer is gathered; once the last closes, it is handed over as one
    // group: its files land together, and then the other writes are made. Main thread only.
    class Group {
    public:
        explicit Group(FileWriter& writer = Current());
        Group(const Group&) = delete;
        ~Group();

    private:
        FileWriter& _writer;
    };

    static constexpr std::string_view JOURNAL_NAME = "saves.journal";

    // This run's, with its journal in the data folder. Main thread only.
    static FileWriter& Current();

    FileWriter();
    // First applies the journal that an earlier writer left there.
    explicit FileWriter(std::filesystem::path journal);
    FileWriter(const FileWriter&) = delete;
    ~FileWriter();

    // `file` names what the write changes; writes of the same name replace each other while they wait.
    void Hand(std::string file, Write write);
    void Hand(FileWrite write);
    // Returns once every write handed over so far has been made. Never from a write. What an open group has
    // gathered is not handed over yet.
    void Finish();

private:
    struct Named {
        std::string name;
        Write write;
    };
    // What one turn of the writer makes: files, then other writes. A group's files are written together.
    struct Step {
        std::vector<FileWrite> files;
        std::vector<Named> writes;
        bool isGroup = false;

        bool Shares(const Step& other) const;
        // Takes in a newer step: its write of a file replaces this one's.
        void Absorb(Step&& newer);
        std::string Names() const;
    };

    void Submit(Step step);
    void WriteInTurn();
    void Make(Step& step);
    // Whether every file of the group landed.
    bool MakeGroup(Step& step);
    // Puts in place what a whole journal holds, and removes it. Throws when the disk refuses.
    void ApplyJournal();

    std::filesystem::path _journal;
    std::mutex _mutex;
    std::condition_variable _handed, _finished;
    std::deque<Step> _pending;
    // A group that did not land, which the next write of one of its files takes along.
    std::optional<Step> _unwritten;
    bool _writing = false, _closing = false;
    // The writer's thread's.
    bool _journalLeft = false;
    // The main thread's.
    int _groupsOpen = 0;
    Step _gathered;
    std::thread _thread;
};
