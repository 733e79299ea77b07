#pragma once

#include "engine/core/event.h"

// Starts the in-game analytics service and writes the values of its A/B tests over the RemoteConfig table.
namespace ByteBrewABTestHelper {

void Init();
bool IsInited();
// Answers whether any row has changed.
void UpdateRemoveConfig(Callback<bool> doneCallback);

}  // namespace ByteBrewABTestHelper
