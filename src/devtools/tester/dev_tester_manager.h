#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

// Makes a tester's device known to the makers' tools in a developer run: its advertising id, the tester's name from
// the makers' database, and two counters of play time there, for this version and in all. Without the database's
// address, which the shipped game leaves empty, nothing is asked or written.
namespace DevTesterManager {

inline constexpr float PLAY_TIME_STEP_SECONDS = 10;

// Calls back once, at once outside a developer run or on a test-lab device.
void Init(Callback<> done);
bool IsInitialized();
const std::string& AdId();
const std::string& DisplayName();

std::string DotToUnderScope(std::string_view text);
// The id that stands in when the device gives no advertising id: an MD5 digest in the layout of a GUID.
std::string GenerateAdIdFromDeviceId();
std::string PlayTimePath(bool total);

}  // namespace DevTesterManager
