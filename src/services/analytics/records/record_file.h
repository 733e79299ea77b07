#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/json_fwd.h"

// A small JSON file in the data folder that is rewritten often. It is replaced in one step, on a thread of its own and
// at most once a second, so a slow disk never holds up a frame. What is pending is written when this is destroyed.
class RecordFile {
public:
    // `what` completes the error lines "Failed to load ..." and "Failed to save ...".
    RecordFile(std::string_view fileName, std::string what);
    ~RecordFile();

    // As the file is written: JsonText with this indent.
    static constexpr int INDENT = 4;

    // An empty object when the file is missing or damaged.
    Json Load() const;
    void Save(const Json& record);
    // Takes the text of the record, and leaves in its place an earlier text whose room the next can reuse.
    void SaveText(std::string& text);

private:
    void WritePending();

    std::filesystem::path _path;
    std::string _what;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _pending;
    bool _isPending = false;
    bool _closing = false;
    std::thread _writer;
};
