#pragma once

#include "engine/core/ref.h"

// The ad that may greet a player at the start or on coming back. It loads the next as soon as one is used up.
class AppOpenAdManager : public Object {
public:
    static AppOpenAdManager& Instance();

    AppOpenAdManager();

    bool IsAdAvailable() const { return _isAdAvailable; }
    bool IsShowingAd() const { return _isShowingAd; }
    bool IsEnableOpenAppAds() const;
    void SetIsEnableOpenAppAds(bool enable);

    void LoadAd();
    void ShowAdIfAvailable();

private:
    void OnOpened();
    void OnOver();

    bool _isAdAvailable = false, _isShowingAd = false;
};
