#include "devtools/tester/slack_logger.h"

#include "engine/core/log.h"

void SlackLogger::Send(LogLevel, std::string_view) { NotBuiltYet("SlackLogger::Send"); }
