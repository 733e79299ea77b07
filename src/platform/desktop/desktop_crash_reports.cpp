#include "platform/desktop/desktop_crash_reports.h"

#include "engine/io/json.h"
#include "platform/app_info.h"

void DesktopCrashReports::Append(std::string_view kind, std::string_view text) {
    _journal.Append({{"kind", kind}, {"text", text}, {"version", AppInfo::VERSION}});
}
