#pragma once

#include <memory>

struct AnalyticsServices;
class AdExchange;
class AdMediation;
class AppOpenAds;
class CrashReports;
class Device;
class Haptics;
class HeaderBidding;
class LinkOpener;
class Notifications;
class PerformanceMonitor;
class RemoteConfigService;
class Review;
class ShareSheet;
class TestValueService;
class Attribution;
class Cloud;
class Consent;
class Social;
class AppStore;
class SystemMemory;

// The outside services of this run. All are present once the game is launched; a test may put its own in their place.
struct Platform {
    static Platform& Current();

    Platform();
    ~Platform();

    std::unique_ptr<AnalyticsServices> analytics;
    std::unique_ptr<AdMediation> adMediation;
    std::unique_ptr<HeaderBidding> headerBidding;
    std::unique_ptr<AdExchange> adExchange;
    std::unique_ptr<AppOpenAds> appOpenAds;
    std::unique_ptr<SystemMemory> memory;
    std::unique_ptr<Device> device;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<LinkOpener> linkOpener;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<PerformanceMonitor> performance;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<Review> review;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<TestValueService> testValues;
    std::unique_ptr<Social> social;
    std::unique_ptr<AppStore> store;
    // Shared with the log, which outlasts the platform.
    std::shared_ptr<CrashReports> crashReports;
};
