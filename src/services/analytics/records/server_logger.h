#pragma once

#include <string>

#include "engine/core/enum.h"

// Posts records to the makers' event-ingest endpoint, one request at a time and never holding up a frame. The server
// can switch a table off; a failed post stops the posting for the rest of the run. Without an endpoint it does nothing.
namespace ServerLogger {

inline constexpr int API_VERSION = 241210;

// Ad revenue, purchases, custom events and performance.
NAMED_ENUM(ETableType, _iaa, _iap, _ga, _pf);

// The record is a JSON object.
void Log(ETableType table, std::string record);
// Keeps it on the disk until ten have gathered, or through a run in which nothing can be posted.
void StackedLog(ETableType table, std::string record);

}  // namespace ServerLogger
