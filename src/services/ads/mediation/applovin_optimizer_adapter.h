#pragma once

#include <deque>

#include "services/ads/mediation/ad_optimizer_config.h"
#include "services/ads/mediation/mediation_adapter.h"

// Rewarded or interstitial.
NAMED_ENUM(OptimizerLogType, All, R, I);

// Keeps several ad units of each format loading, listed in remote configuration, and shows the one that pays most.
class ApplovinOptimizerAdapter : public MediationAdapter {
public:
    using LogType = OptimizerLogType;
    struct LogEntry {
        LogType type;
        std::string log;
    };

    // Empty unless the optimizer is in use.
    static Ref<ApplovinOptimizerAdapter>& Instance();
    // Newest first; kept in developer builds only.
    static std::deque<LogEntry>& logTextLines();
    static void AddLog(LogType type, std::string_view newLog);
    static LogType LogTypeOf(MediationFormat format);
    // For the ad test scene: the log, newest first, of one type and the lines for all types; and a line for each
    // loaded unit of a format with its revenue.
    static void LogClear();
    static std::string GetFilteredLogs(LogType filterType);
    static std::string GetInterstitialString();
    static std::string GetRewardString();

    ApplovinOptimizerAdapter() : MediationAdapter(0) {}

    // An id loads that unit, whatever its format.
    void LoadInterstitial(Text adUnitId) override;
    void LoadRewardedAd(Text adUnitId) override { LoadUnits(MediationFormat::Rewarded, adUnitId); }
    void ShowHighestRevenueAd(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) override;

private:
    void BeforeSdkStarts() override;
    void OnSdkInitialized() override;
    void Note(MediationFormat format, std::string_view text) override { AddLog(LogTypeOf(format), text); }

    // Empty and repeated ids are passed over.
    void ConfigureAdOptimizer(const std::vector<std::string>& adIds, AdOptimizerConfig::AdType adType);
    void LoadUnits(MediationFormat format, Text adUnitId);
};
