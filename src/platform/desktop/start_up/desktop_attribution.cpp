#include "platform/desktop/start_up/desktop_attribution.h"

#include "engine/core/format.h"
#include "platform/desktop/answer_later.h"
#include "platform/desktop/start_up/desktop_cloud.h"

void DesktopAttribution::Init(Settings settings, Listener listener) {
    _isDebug = settings.isDebug;
    _listener = std::move(listener);
}

void DesktopAttribution::Start() {
    AnswerLater<std::string>(_listener.requestResponseReceived, "200");
    AnswerLater<std::string>(_listener.onConversionDataSuccess, "{}");
}

std::string DesktopAttribution::AttributionId() const { return DesktopCloud::InstallationId(); }

void DesktopAttribution::ReadAdvertisingId(Callback<AdvertisingId> done) {
    AnswerLater(done, AdvertisingId{.isLimitAdTrackingEnabled = true});
}

void DesktopAttribution::DebugLog(std::string_view label, std::string_view text) {
    if (_isDebug) Log::Info(Format("[Attribution] {0}: {1}", label, text));
}
