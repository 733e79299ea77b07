#pragma once

#include <memory>

struct AnalyticsServices;
class CrashReports;
class Device;
class Haptics;
class LinkOpener;
class Social;
class AppStore;

// The outside services of this run. All are present once the game is launched; a test may put its own in their place.
struct Platform {
    static Platform& Current();

    Platform();
    ~Platform();

    std::unique_ptr<AnalyticsServices> analytics;
    std::unique_ptr<Device> device;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<LinkOpener> linkOpener;
    std::unique_ptr<Social> social;
    std::unique_ptr<AppStore> store;
    // Shared with the log, which outlasts the platform.
    std::shared_ptr<CrashReports> crashReports;
};
