#pragma once

#include "services/ads/mediation/mediation_adapter.h"

// Serves each format from the one ad unit that the build settings name. A format without one is switched off.
class ApplovinAdapter : public MediationAdapter {
public:
    ApplovinAdapter();

    // Whatever the id.
    void LoadInterstitial(Text adUnitId) override;

private:
    void BeforeSdkStarts() override;
    void OnSdkInitialized() override;
    // The unit always has a load on the way.
    void LoadRewardedAd(Text) override {}
    void Note(MediationFormat format, std::string_view text) override;
};
