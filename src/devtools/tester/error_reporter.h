#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

// The settings of a second error-report channel: where it would send, for which project and build. All are empty in
// the shipped game; the channel itself sends nothing yet.
class ErrorReporterConfig {
public:
    static constexpr char RESOURCE_PATH[] = "Varnholt/ErrorReporterConfig";

    const std::string& BaseUrl() const { return _baseUrl; }
    const std::string& ProjectId() const { return _projectId; }
    const std::string& ApiKey() const { return _apiKey; }
    const std::string& ExpiresAt() const { return _expiresAt; }
    const std::string& BuildType() const { return _buildType; }

    // The record of the run, or the empty defaults without one.
    static const ErrorReporterConfig& Current();

    ErrorReporterConfig() = default;
    ErrorReporterConfig(std::string baseUrl, std::string projectId, std::string apiKey, std::string expiresAt,
                        std::string buildType)
        : _baseUrl(std::move(baseUrl)),
          _projectId(std::move(projectId)),
          _apiKey(std::move(apiKey)),
          _expiresAt(std::move(expiresAt)),
          _buildType(std::move(buildType)) {}

private:
    std::string _baseUrl, _projectId, _apiKey, _expiresAt, _buildType;
};

// A second error-report channel beside the team chat. What it would send is not decided, so every call is accepted and
// nothing leaves the device.
namespace ErrorReporter {

void ReportError(std::string_view message, std::string_view callstack);
void ReportException(const std::exception& exception);
void SetTesterName(std::string_view testerName);
void SetAdvertisingId(std::string_view advertisingId);

}  // namespace ErrorReporter
