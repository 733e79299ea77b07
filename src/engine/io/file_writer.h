#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// The one thread of a run that writes files to the disk and waits for them to get there, so that no frame waits for
// the disk. Writes to one file are made in the order handed over, and one that has not begun gives way to a newer one
// for the same file; each write is as safe against a kill as it is made to be. A throw from a write is logged.
// Destroying the writer makes what is pending.
class FileWriter {
public:
    using Write = std::function<void()>;

    // This run's. Main thread only.
    static FileWriter& Current();

    FileWriter();
    FileWriter(const FileWriter&) = delete;
    ~FileWriter();

    // `file` names what the write changes; writes of the same name replace each other while they wait.
    void Hand(std::string file, Write write);
    // Returns once every write handed over so far has been made. Never from a write.
    void Finish();

private:
    struct Pending {
        std::string file;
        Write write;
    };

    void WriteInTurn();

    std::mutex _mutex;
    std::condition_variable _handed, _finished;
    std::deque<Pending> _pending;
    bool _writing = false, _closing = false;
    std::thread _thread;
};
