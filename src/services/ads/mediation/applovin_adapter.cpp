/*
 * Sets up the mediation and gives it up to two units, one for interstitials and one for rewarded
 * ads. The key and header bidding are set before the SDK starts; the units are made, and their
 * first loads requested, once it is initialized. From then on each unit refills itself from its
 * own callbacks.
 */
#include "services/ads/mediation/applovin_adapter.h"

#include "app/build_setting.h"
#include "services/ads/ad_timers.h"

namespace {

constexpr float REWARD_GRACE_SECONDS = 0.5f, REWARDED_RETRY_SECONDS = 5;
constexpr int MAX_BACK_OFF_POWER = 6;

// Loads again as soon as its ad is used up, and after a failure when RetrySeconds have passed.
class RefillingUnit : public MediationUnit {
public:
    using MediationUnit::MediationUnit;

    void OnLoadSuccess(const AdInfo& ad) override {
        MediationUnit::OnLoadSuccess(ad);
        _retryAttempt = 0;
        // A load can also be requested from outside while a retry waits; stopping the timer keeps
        // it from asking again for an ad that has arrived.
        _retry.Stop();
    }

    void OnLoadFailed(const AdError& error) override {
        MediationUnit::OnLoadFailed(error);
        // The count goes up before it is used, so an interstitial's failures wait 2, 4, 8, 16, 32
        // and then 64 seconds each time.
        _retryAttempt = std::min(_retryAttempt + 1, MAX_BACK_OFF_POWER);
        // Stopping the old timer first leaves one retry waiting even when two failures come close
        // together.
        _retry.Stop();
        _retry = AdTimers::After(RetrySeconds(), {this, &MediationUnit::RequestLoad});
    }

    void OnShowFailed(const AdInfo& ad, const AdError& error) override {
        MediationUnit::OnShowFailed(ad, error);
        RequestLoad();
    }

    void OnAdClosed(const AdInfo& ad) override {
        MediationUnit::OnAdClosed(ad);
        RequestLoad();
    }

private:
    float RetrySeconds() const {
        // Rewarded ads wait the same time however often they have failed.
        return AdFormat() == MediationFormat::Rewarded ? REWARDED_RETRY_SECONDS
                                                       : static_cast<float>(1 << _retryAttempt);
    }

    int _retryAttempt = 0;
    RoutineHandle _retry;
};

}  // namespace

ApplovinAdapter::ApplovinAdapter() : MediationAdapter(REWARD_GRACE_SECONDS) {}

void ApplovinAdapter::BeforeSdkStarts() {
    InitHeaderBidding(false);
    Mediation().SetSdkKey(BuildSetting::MEDIATION_SDK_KEY());
    Mediation().SetVerboseLogging(true);
}

void ApplovinAdapter::OnSdkInitialized() {
    const auto start = [this](MediationFormat format, Text id, std::string_view withoutId) {
        if (id.empty()) return Log::Info(withoutId);
        AddUnit(std::make_unique<RefillingUnit>(format, id));
        Units().back()->RequestLoad();
    };
    start(MediationFormat::Interstitial, BuildSetting::INTERSTITIAL_AD_ID(),
          "[ApplovinAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
    start(MediationFormat::Rewarded, BuildSetting::REWARDED_AD_ID(),
          "[ApplovinAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");
}

void ApplovinAdapter::LoadInterstitial(Text) {
    // There is no unit before the SDK is initialized or without an id, and then nothing is
    // requested.
    if (MediationUnit* unit = UnitOf(BuildSetting::INTERSTITIAL_AD_ID())) unit->RequestLoad();
}

void ApplovinAdapter::Note(MediationFormat format, std::string_view text) { _logPrinter.Log(EnumName(format), text); }
