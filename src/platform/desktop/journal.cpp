#include "platform/desktop/journal.h"

#include "engine/core/date_time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace {
constexpr uintmax_t FULL_BYTES = 1 << 20;
}

Journal::Journal(std::string_view fileName) : _file(Files::DataPath(fileName)) {}

void Journal::Append(Json entry) {
    entry["time"] = DateTime::UtcNow().ToString("o");
    const std::scoped_lock lock(_mutex);
    Write(JsonText(entry) + '\n');
}

void Journal::AppendObject(std::string_view object) {
    const DateTime now = DateTime::UtcNow();
    const std::scoped_lock lock(_mutex);
    const bool isEmpty = object.size() <= 2;
    _line.assign(object.substr(0, object.size() - 1));
    _line += isEmpty ? "\"time\":\"" : ",\"time\":\"";
    now.AppendTo(_line, "o");
    _line += "\"}\n";
    Write(_line);
}

void Journal::Write(std::string_view line) {
    try {
        if (Files::Exists(_file) && file_size(_file) >= FULL_BYTES) rename(_file, Files::WithSuffix(_file, ".old"));
        Files::Append(_file, line);
    } catch (const std::filesystem::filesystem_error&) {
    }
}
