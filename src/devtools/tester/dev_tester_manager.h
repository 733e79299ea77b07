#pragma once

#include "engine/core/event.h"

// Makes a tester's device known to the makers' tools.
namespace DevTesterManager {

void Init(Callback<> done);

}  // namespace DevTesterManager
