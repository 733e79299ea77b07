#pragma once

#include "engine/core/event.h"

// Asks the player for consent to ads and analytics.
namespace UMPHelper {

void RunUMPProc(Callback<> done);

}  // namespace UMPHelper
