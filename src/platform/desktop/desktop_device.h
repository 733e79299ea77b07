#pragma once

#include "platform/device.h"

// A Linux machine.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(DeviceFacts facts) : _facts(std::move(facts)) {}

    const DeviceFacts& Facts() const override { return _facts; }
    // The desktop's services are all local, so they are never out of reach.
    bool IsNetworkReachable() const override { return true; }

private:
    DeviceFacts _facts;
};

// Asks the system about this machine.
DeviceFacts ReadDeviceFacts(std::string gpuName);
// For a locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
