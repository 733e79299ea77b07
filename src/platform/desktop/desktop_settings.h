#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device.h"

// What the desktop services are set up with.
struct DesktopSettings {
    // Created when missing. Empty is the user's own folder, $XDG_DATA_HOME/patchora.
    std::filesystem::path dataFolder;
    // JSON whose values override the shipped remote configuration. Empty is none.
    std::filesystem::path remoteConfigFile;
    // Given a link as its one argument.
    std::string linkProgram = "xdg-open";
    // In place of this machine's own.
    std::optional<DeviceFacts> deviceFacts;

    // For a run that must go the same way on every machine and leave the desktop alone.
    static DesktopSettings Sealed(std::filesystem::path dataFolder);
};
