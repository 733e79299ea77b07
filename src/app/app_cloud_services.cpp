// The application object's dealings with the cloud services and remote configuration.
#include "app/app.h"
#include "engine/core/runtime.h"

namespace {

struct CloudStatus {
    bool isInited = false;
    bool isRemoteConfigDone = false;
    std::string fetchStatus = "none";
    Event<> onFetchStatusChanged;
    Event<> onChangedRemoteConfig;
};

CloudStatus& Status() { return PerRun<CloudStatus>(); }

}  // namespace

bool App::IsInitedFirebase() { return Status().isInited; }
bool App::IsDoneFirebaseRemoteConfig() { return Status().isRemoteConfigDone; }
const std::string& App::RemoteConfigFetchStatus() { return Status().fetchStatus; }
Event<>& App::OnRemoteConfigFetchStatusChanged() { return Status().onFetchStatusChanged; }
Event<>& App::OnChangedRemoteConfig() { return Status().onChangedRemoteConfig; }

void App::MarkRemoteConfigDone(std::string status) {
    Status().fetchStatus = std::move(status);
    Status().isRemoteConfigDone = true;
    Log::Info("[Varnholt.App.MarkRemoteConfigDone] status: " + Status().fetchStatus);
    Status().onFetchStatusChanged.Raise();
}

Routine App::Co_FetchAnalyticsInstanceIdForAppsflyer() {
    NotBuiltYet("App::Co_FetchAnalyticsInstanceIdForAppsflyer");
    co_return;
}

Routine App::InitFirebase() {
    NotBuiltYet("App::InitFirebase");
    MarkRemoteConfigDone("none");
    co_return;
}

Routine App::Co_UpdateRemoteConfigWithByteBrew() {
    NotBuiltYet("App::Co_UpdateRemoteConfigWithByteBrew");
    co_return;
}
