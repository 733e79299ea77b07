/*
 * Keeps an ad unit loaded. The constructor starts the first load, a failed load asks for another
 * after a back-off, and a closed ad or a failed show begins a new cycle. They meet in Load, which
 * keeps a single waiting task.
 */
#include "services/ads/mediation/ad_optimizer_unit.h"

#include <cmath>

#include "app/app.h"
#include "engine/core/format.h"
#include "services/ads/mediation/applovin_optimizer_adapter.h"

// The base takes the id before `config` is moved from, and the counters read `_config` after it is
// filled.
AdOptimizerUnit::AdOptimizerUnit(AdOptimizerConfig config)
    : MediationUnit(
          config.Type == FullScreenAdType::Rewarded ? MediationFormat::Rewarded : MediationFormat::Interstitial,
          config.UnitId),
      _config(std::move(config)),
      _retryAttempt(_config.StartRetryAttempt),
      _startInterval(_config.StartInterval) {
    const std::string disablesRetries = _config.AutoRetries ? "false" : "true";
    Note(Format("disable_auto_retries, {0}, {1}", Id(), disablesRetries));
    Mediation().SetExtraParameter(Id(), "disable_auto_retries", disablesRetries);
    Load(true);
}

void AdOptimizerUnit::Load(bool force) {
    // A RetryCount of 2 allows two retries, and the third failure in a row stops the unit.
    const int64_t failures = int64_t{_retryAttempt} - _config.StartRetryAttempt;
    if (IsLoaded() || (_config.RetryCount != AdOptimizerConfig::UNLIMITED && failures > _config.RetryCount)) return;
    if (force) _retryAttempt = _config.StartRetryAttempt;
    // The start interval is spent on the first forced load; later ones do not wait. From a start
    // attempt of 0 with a cap of 3, failures wait 2, 4, 8 and again 8 seconds; the defaults wait
    // half a second each time.
    const auto seconds = static_cast<float>(force ? std::exchange(_startInterval, 0)
                                                  : std::exp2(std::min(_config.MaxRetryAttempt, _retryAttempt)));
    Note(Format("Wait Time, {0}, {1}", Id(), seconds * 1000));
    App::SwapCoroutine(_loadTask, LoadTask(this, seconds));
}

Routine AdOptimizerUnit::LoadTask(Ref<AdOptimizerUnit> unit, float waitSeconds) {
    if (waitSeconds > 0) co_await WaitForSecondsRealtime(waitSeconds);
    unit->Note("Load, " + unit->Id());
    unit->RequestLoad();
}

void AdOptimizerUnit::OnLoadFailed(const AdError& error) {
    MediationUnit::OnLoadFailed(error);
    // Saturating keeps an unlimited unit's count from overflowing.
    _retryAttempt = SaturatingAdd(_retryAttempt, 1);
    Load(false);
}

void AdOptimizerUnit::OnShowFailed(const AdInfo& ad, const AdError& error) {
    MediationUnit::OnShowFailed(ad, error);
    Load(true);
}

void AdOptimizerUnit::OnAdClosed(const AdInfo& ad) {
    MediationUnit::OnAdClosed(ad);
    Load(true);
}

void AdOptimizerUnit::Note(std::string_view text) const {
    ApplovinOptimizerAdapter::AddLog(ApplovinOptimizerAdapter::LogTypeOf(AdFormat()), text);
}
