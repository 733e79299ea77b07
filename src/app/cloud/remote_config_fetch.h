#pragma once

#include "engine/core/event.h"

// Hands the shipped RemoteConfig table to the service as its defaults, fetches, and writes the fetched values over the
// table. Answers with the outcome: "success", "exception", "failure" or "throttled".
void InitFirebaseRemoteConfig(Callback<std::string> done);
