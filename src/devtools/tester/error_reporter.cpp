/*
 * Loads the channel's settings from the resource at RESOURCE_PATH, with defaults as the fallback;
 * the reporting functions have empty bodies and ignore their arguments.
 */
#include "devtools/tester/error_reporter.h"

#include "engine/scene/resources.h"

const ErrorReporterConfig& ErrorReporterConfig::Current() {
    return Resources::LoadOrDefault<ErrorReporterConfig>(RESOURCE_PATH);
}

namespace ErrorReporter {

void ReportError(std::string_view, std::string_view) {}
void ReportException(const std::exception&) {}
void SetTesterName(std::string_view) {}
void SetAdvertisingId(std::string_view) {}

}  // namespace ErrorReporter
