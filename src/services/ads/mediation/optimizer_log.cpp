/*
 * Builds display text for the ad optimizer: stored log lines filtered by type, and one "id:
 * revenue" line for each ad unit of a format. Entries are joined with a newline between them and
 * none at the end, so no match gives an empty string.
 */
#include "engine/core/format.h"
#include "services/ads/mediation/applovin_optimizer_adapter.h"
#include "services/ads/mediation/mediation_unit.h"

namespace {

std::string UnitLines(MediationFormat format) {
    std::string text;
    const Ref<ApplovinOptimizerAdapter>& adapter = ApplovinOptimizerAdapter::Instance();
    // Before an adapter exists, both revenue strings come out empty.
    if (!adapter) return text;
    for (const auto& unit : adapter->Units())
        if (unit->AdFormat() == format)
            text += (text.empty() ? "" : "\n") + Format("{0}: {1}", unit->Id(), unit->Revenue());
    return text;
}

}  // namespace

void ApplovinOptimizerAdapter::LogClear() { logTextLines().clear(); }

std::string ApplovinOptimizerAdapter::GetFilteredLogs(LogType filterType) {
    std::string text;
    for (const LogEntry& entry : logTextLines())
        if (filterType == LogType::All || entry.type == filterType || entry.type == LogType::All)
            text += (text.empty() ? "" : "\n") + entry.log;
    return text;
}

std::string ApplovinOptimizerAdapter::GetInterstitialString() { return UnitLines(MediationFormat::Interstitial); }

std::string ApplovinOptimizerAdapter::GetRewardString() { return UnitLines(MediationFormat::Rewarded); }
