#pragma once

#include "engine/core/event.h"

// Rewards the player for following the game's pages.
namespace SNSFollowManager {

void ShowSNSSinglePopup(Callback<> onHide);

}  // namespace SNSFollowManager
