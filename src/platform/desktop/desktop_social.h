#pragma once

#include "platform/desktop/journal.h"
#include "platform/social.h"

// Notes each activation in the data folder; nothing is sent.
class DesktopSocial : public Social, public Object {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(Callback<> done) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override { _advertiserTracking = enabled; }

private:
    Journal _journal{"social_events.jsonl"};
    bool _initialized = false;
    bool _advertiserTracking = false;
};
