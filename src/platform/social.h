#pragma once

#include "engine/core/event.h"

// The social network's service, which counts how often the app is opened.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Callback<> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};
