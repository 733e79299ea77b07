#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"

// Reports a developer run's errors to the team's chat: an alert, a reply in its thread with the call stack and the
// tester's device, and a screenshot in the same thread. Send does nothing; the report is Co_Send, which nothing starts.
// The endpoints and the token are settings, empty in the shipped game.
namespace SlackLogger {

inline constexpr char PLATFORM_TYPE[] = "Android";

void Send(LogLevel type, std::string_view condition, std::string_view stackTrace = {});
Routine Co_Send(LogLevel type, std::string condition, std::string stackTrace);

// The three steps of the screenshot's upload.
Routine Co_GetUploadUrl(std::string fileName, int64_t fileSize, Callback<bool, std::string, std::string> done);
Routine UploadFileData(std::string uploadUrl, std::string fileData, std::string fileName, Callback<bool> done);
Routine CompleteFileUpload(std::string fileId, std::string fileName, std::string message, std::string threadTs,
                           Callback<bool> done);

// Known noise of the ad services' libraries.
bool IsAnzuInternalError(std::string_view condition, std::string_view stackTrace);
bool IsGoogleMobileAdsTelemetryError(std::string_view condition, std::string_view stackTrace);
bool IsGoogleMobileAdsNativeInternalError(std::string_view stackTrace);

}  // namespace SlackLogger
