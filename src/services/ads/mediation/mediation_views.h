// The two small ads that stay on the screen while the game goes on.
#pragma once

#include "engine/scene/routine.h"
#include "framework/log/log_class_printer.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_adapter.h"

// Hiding forgets the banner, so that the next show creates it anew.
class MediationBanner : public Object {
public:
    // Once the mediation has started. A load that was asked for earlier has waited for this.
    void Connect();
    void Load(AdManager::BannerPosiiton position, std::optional<float> width);
    void Show();
    void Hide();

private:
    void BidAndCreate();
    void Create();
    void Reveal();
    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const std::string& adUnitId, const AdError& error);

    bool _isConnected = false;
    bool _bannerProcLoading = false, _bannerLoaded = false, _bannerShow = false;
    AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::TOP;
    std::optional<float> _bannerWidth;
    RoutineHandle _retry;
};

// The medium rectangle is created at the start and kept.
class MediationRectangle : public Object {
public:
    explicit MediationRectangle(const LogClassPrinter& log) : _log(log) {}

    void Connect();
    bool IsReady() const { return _isLoadedMREC; }
    void SetShown(bool shown);

private:
    const LogClassPrinter& _log;
    bool _isLoadedMREC = false, _isShowingMREC = false;
};
