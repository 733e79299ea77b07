// Adapters for a build without any ad service.
#pragma once

#include "services/ads/ad_adapter.h"

// Has no ad ready, yet completes every show after a second.
class DummyAdapter : public IAdapter {
public:
    void OnPauseChanged(bool) override {}
    // Drops the revenue callback, so these shows report no revenue through it.
    void Init(RevenueCallback) override {}
    void LoadBanner(AdManager::BannerPosiiton, std::optional<float>) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial(Text) override {}
    void ShowInterstitial(Callback<bool> callback, Text, bool, float) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    // Readiness is a fixed answer that loading does not change. A caller that asks first never
    // gets to the show.
    bool IsInterstitialReady() override { return false; }
    bool IsRewardedVideoReady() override { return false; }
    void ShowRewardedVideo(Callback<Code> callback, Text, bool, float) override;
    bool IsMRECReady() override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}
};

// Answers that interstitials and rewarded videos are ready, so callers that check first go on to
// the inherited shows and their delayed success. An MREC is still never ready.
class EditorAdapter : public DummyAdapter {
public:
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedVideoReady() override { return true; }
};
