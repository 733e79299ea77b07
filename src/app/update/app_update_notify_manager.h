#pragma once

#include "engine/core/event.h"

// Tells the player that a newer version is needed. The caller compares versions, and opens the store page.
namespace AppUpdateNotifyManager {

enum class EResult { Update, NotNow, FailedToShow, AlreadyShowing };

inline constexpr char VIEW_PREFAB_PATH[] = "AppUpdateNotify/AppUpdateNotifyPopupView";

// Whether remote configuration exempts this device.
bool IsIBID(std::string_view deviceId);
// With `mvfOn` the popup never closes, and reports every press of its button.
void ShowPopup(bool mvfOn, Callback<EResult> onHide);
bool IsVisiblePopup();
// Forgets that it is shown; the view stays.
void Hide();

}  // namespace AppUpdateNotifyManager
