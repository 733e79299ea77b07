#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/io/json_fwd.h"

// A file of JSON lines in the data folder, where a desktop service writes what it would otherwise send away. A full
// file becomes the ".old" file, so the two stay small. Safe on any thread.
class Journal {
public:
    explicit Journal(std::string_view fileName);

    // Adds the time to the object. A failure is ignored, not logged, since the log itself feeds a journal.
    void Append(Json entry);
    // The same for an object already written as compact JSON without a time, into a line that is kept for the next.
    void AppendObject(std::string_view object);

private:
    void Write(std::string_view line);

    std::filesystem::path _file;
    std::mutex _mutex;
    std::string _line;
};
