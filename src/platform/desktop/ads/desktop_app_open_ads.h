#pragma once

#include "platform/ads/app_open_ads.h"

// Greets with the game's own card.
class DesktopAppOpenAds : public AppOpenAds, public Object {
public:
    void Load(const std::string& adUnitId) override;
    void Show() override;

private:
    void FinishLoad();

    bool _isLoaded = false;
};
