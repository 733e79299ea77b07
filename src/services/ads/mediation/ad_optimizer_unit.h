#pragma once

#include "engine/scene/routine.h"
#include "services/ads/mediation/ad_optimizer_config.h"
#include "services/ads/mediation/mediation_unit.h"

// An ad unit that keeps itself loaded by its own schedule, from the moment it is made.
class AdOptimizerUnit : public MediationUnit {
public:
    explicit AdOptimizerUnit(AdOptimizerConfig config);

    const AdOptimizerConfig& AdConfig() const { return _config; }
    // A forced load begins a new cycle; any other waits the back-off. Both replace a wait that is running, and neither
    // wakes a unit that has used up its retries.
    void Load(bool force);

    void OnLoadFailed(const AdError& error) override;
    void OnShowFailed(const AdInfo& ad, const AdError& error) override;
    void OnAdClosed(const AdInfo& ad) override;

private:
    static Routine LoadTask(Ref<AdOptimizerUnit> unit, float waitSeconds);
    void Note(std::string_view text) const;

    AdOptimizerConfig _config;
    int _retryAttempt;
    int _startInterval;
    RoutineHandle _loadTask;
};

using AdOptimizerInterstitial_Max = AdOptimizerUnit;
using AdOptimizerRewarded_Max = AdOptimizerUnit;
