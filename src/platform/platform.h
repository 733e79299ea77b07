#pragma once

#include <memory>

class CrashReports;
class Device;
class Haptics;
class LinkOpener;

// The outside services of this run. All are present once the game is launched; a test may put its own in their place.
struct Platform {
    static Platform& Current();

    Platform();
    ~Platform();

    std::unique_ptr<Device> device;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<LinkOpener> linkOpener;
    std::unique_ptr<CrashReports> crashReports;
};
