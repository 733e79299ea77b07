#include "app/update/app_update_notify_manager.h"

#include "engine/core/log.h"

bool AppUpdateNotifyManager::IsIBID(std::string_view) {
    NotBuiltYet("AppUpdateNotifyManager::IsIBID");
    return false;
}

void AppUpdateNotifyManager::ShowPopup(bool, Callback<EResult> onHide) {
    NotBuiltYet("AppUpdateNotifyManager::ShowPopup");
    onHide(EResult::FailedToShow);
}
