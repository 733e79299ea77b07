#include "platform/desktop/desktop_crash_reports.h"

#include "engine/core/date_time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/app_info.h"

namespace {
constexpr uintmax_t FULL_BYTES = 256 * 1024;
}

void DesktopCrashReports::Append(std::string_view kind, std::string_view text) {
    const Json report{
        {"time", DateTime::UtcNow().ToString("o")}, {"version", AppInfo::VERSION}, {"kind", kind}, {"text", text}};
    const std::scoped_lock lock(_mutex);
    try {
        if (Files::Exists(_file) && file_size(_file) >= FULL_BYTES) rename(_file, Files::WithSuffix(_file, ".old"));
        Files::Append(_file, JsonText(report) + '\n');
    } catch (const std::filesystem::filesystem_error&) {
        // Logging this would come straight back here.
    }
}
