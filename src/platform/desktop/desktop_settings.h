#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/ads/ad_service_mode.h"
#include "platform/device.h"

// What the desktop services are set up with.
struct DesktopSettings {
    // JSON whose values override the shipped remote configuration. Empty is none.
    std::filesystem::path remoteConfigFile;
    // As the window's graphics context gives it.
    std::string gpuName;
    // Given a link as its one argument.
    std::string linkProgram = "xdg-open";
    AdServiceModes ads;
    // In place of this machine's own.
    std::optional<int> availableMegabytes;
    std::optional<DeviceFacts> deviceFacts;

    // For a run that must go the same way on every machine and leave the desktop alone.
    static DesktopSettings Sealed();
};
