#pragma once

#include <memory>

#include "engine/core/runtime.h"

class IAudioAdapter {
public:
    virtual ~IAudioAdapter() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable(Callback<bool> callback) = 0;
};

// Ads that are only heard. No network is under contract, so there is no adapter and nothing plays.
class AudioAdManager {
public:
    static AudioAdManager& Instance() { return PerRun<AudioAdManager>(); }

    bool IsShowingAd() const { return _adapter && _adapter->IsShowingAd(); }
    bool IsAdAvailable() const { return _adapter && _adapter->IsAdAvailable(); }
    void LoadAd() {
        if (_adapter) _adapter->LoadAd();
    }
    void ShowAdIfAvailable(Callback<bool> callback) {
        if (_adapter) _adapter->ShowAdIfAvailable(std::move(callback));
    }

private:
    std::unique_ptr<IAudioAdapter> _adapter;
};
