/*
 * Shows the update notice at most once at a time and reports how it ended. The view and the
 * visible flag live in one per-run object, so a view once made is used again.
 */
#include "app/update/app_update_notify_manager.h"

#include "app/notices/lasting_view.h"
#include "app/update/app_update_notify_popup_view.h"
#include "engine/core/format.h"
#include "statics/remote_config/remote_config.h"

namespace {

struct UpdateNotice : Object {
    Ref<AppUpdateNotifyPopupView> view;
    bool isVisible = false;
};

}  // namespace

bool AppUpdateNotifyManager::IsIBID(std::string_view deviceId) {
    const std::string exempt = Statics::ExtensionMethod::RemoteConfigAsString("IB_ID");
    Log::Info(Format("[Varnholt.AppUpdateNotifyManager.IsIBID] ignoreBundleId: {0}, bundleId: {1}", exempt, deviceId));
    // An empty setting exempts nobody, not even a device whose id is empty.
    return !exempt.empty() && exempt == deviceId;
}

void AppUpdateNotifyManager::ShowPopup(bool mvfOn, Callback<EResult> onHide) {
    UpdateNotice& notice = PerRun<UpdateNotice>();
    if (notice.isVisible) return onHide(EResult::AlreadyShowing);
    if (!notice.view) notice.view = MakeLastingView<AppUpdateNotifyPopupView>(VIEW_PREFAB_PATH);
    if (!notice.view) return onHide(EResult::FailedToShow);

    // Set before Show, which can report FailedToShow at once; the callback must find the flag on
    // to clear it.
    notice.isVisible = true;
    notice.view->Show(mvfOn, {&notice, [mvfOn, onHide](EResult result) {
                                  // A forced notice stays on screen after a press, so it still
                                  // counts as visible unless it failed to show.
                                  if (!mvfOn || result == EResult::FailedToShow) Hide();
                                  onHide(result);
                              }});
}

bool AppUpdateNotifyManager::IsVisiblePopup() { return PerRun<UpdateNotice>().isVisible; }
void AppUpdateNotifyManager::Hide() { PerRun<UpdateNotice>().isVisible = false; }
