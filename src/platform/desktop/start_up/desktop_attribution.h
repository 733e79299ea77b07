#pragma once

#include "platform/attribution.h"

// Nobody comes through a campaign, and a desktop has no advertising id.
class DesktopAttribution : public Attribution {
public:
    void Init(Settings settings, Listener listener) override;
    void SetCustomerUserId(std::string_view) override {}
    void Start() override;
    std::string AttributionId() const override;
    void ReadAdvertisingId(Callback<AdvertisingId> done) override;
    void DebugLog(std::string_view label, std::string_view text) override;

private:
    Listener _listener;
    bool _isDebug = false;
};
