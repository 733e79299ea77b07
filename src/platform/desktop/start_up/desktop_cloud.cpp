#include "platform/desktop/start_up/desktop_cloud.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "platform/desktop/answer_later.h"

namespace {
constexpr char INSTALLATION_ID_KEY[] = "desktop_installation_id";
}

void DesktopCloud::CheckAndFixDependencies(Callback<DependencyStatus> done) {
    AnswerLater(done, DependencyStatus::Available);
}

void DesktopCloud::GetAnalyticsInstanceId(Callback<InstanceId> done) {
    AnswerLater(done, InstanceId{.id = InstallationId()});
}

std::string DesktopCloud::InstallationId() {
    if (!Preferences::HasKey(INSTALLATION_ID_KEY))
        Preferences::SetString(INSTALLATION_ID_KEY, Format("local-{0}", DateTime::UtcNow().Ticks()));
    return Preferences::GetString(INSTALLATION_ID_KEY);
}
