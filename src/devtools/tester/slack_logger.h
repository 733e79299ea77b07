#pragma once

#include "engine/core/log.h"

// Posts a developer build's errors to the makers' chat.
namespace SlackLogger {

void Send(LogLevel type, std::string_view condition);

}  // namespace SlackLogger
