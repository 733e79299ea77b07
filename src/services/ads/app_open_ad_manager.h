#pragma once

// The ad that may greet a returning player.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();
};
