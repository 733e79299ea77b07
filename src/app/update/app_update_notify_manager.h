#pragma once

#include "engine/core/event.h"

// Tells the player that a newer version is needed.
namespace AppUpdateNotifyManager {

enum class EResult { Update, NotNow, FailedToShow, AlreadyShowing };

bool IsIBID(std::string_view deviceId);
void ShowPopup(bool mvfOn, Callback<EResult> onHide);

}  // namespace AppUpdateNotifyManager
