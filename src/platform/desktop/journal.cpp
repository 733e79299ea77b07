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
    try {
        if (Files::Exists(_file) && file_size(_file) >= FULL_BYTES) rename(_file, Files::WithSuffix(_file, ".old"));
        Files::Append(_file, JsonText(entry) + '\n');
    } catch (const std::filesystem::filesystem_error&) {
    }
}
