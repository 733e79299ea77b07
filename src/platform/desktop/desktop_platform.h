#pragma once

struct DesktopSettings;

// Takes the run's data folder for itself and fills Platform::Current() with the desktop's services. Throws
// std::runtime_error when the folder cannot be written or is in use.
void InstallDesktopPlatform(const DesktopSettings& settings);
