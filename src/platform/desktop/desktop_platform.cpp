#include "platform/desktop/desktop_platform.h"

#include "engine/core/runtime.h"
#include "platform/desktop/ads/ad_house.h"
#include "platform/desktop/ads/desktop_ad_exchange.h"
#include "platform/desktop/ads/desktop_app_open_ads.h"
#include "platform/desktop/ads/desktop_mediation.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_crash_reports.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_haptics.h"
#include "platform/desktop/desktop_link_opener.h"
#include "platform/desktop/desktop_memory.h"
#include "platform/desktop/desktop_settings.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/desktop_social.h"
#include "platform/desktop/desktop_store.h"
#include "platform/desktop/start_up/desktop_attribution.h"
#include "platform/desktop/start_up/desktop_cloud.h"
#include "platform/desktop/start_up/desktop_consent.h"
#include "platform/desktop/start_up/desktop_notifications.h"
#include "platform/desktop/start_up/desktop_performance_monitor.h"
#include "platform/desktop/start_up/desktop_remote_values.h"
#include "platform/desktop/start_up/desktop_review.h"
#include "platform/desktop/user_folders.h"
#include "platform/platform.h"

void InstallDesktopPlatform(const DesktopSettings& settings) {
    // First, so that it is released after everything that writes when the run ends.
    PerRun<FolderLock>().Take(Runtime::Current().Options().dataFolder);

    Platform& platform = Platform::Current();
    AdHouse::Current().modes = settings.ads;
    platform.adMediation = std::make_unique<DesktopMediation>();
    platform.headerBidding = std::make_unique<DesktopHeaderBidding>();
    platform.adExchange = std::make_unique<DesktopAdExchange>();
    platform.appOpenAds = std::make_unique<DesktopAppOpenAds>();
    platform.memory = std::make_unique<DesktopMemory>(settings.availableMegabytes);
    platform.device = std::make_unique<DesktopDevice>(settings.deviceFacts ? *settings.deviceFacts
                                                                           : ReadDeviceFacts(settings.gpuName));
    platform.analytics = MakeDesktopAnalytics();
    platform.haptics = std::make_unique<DesktopHaptics>();
    platform.linkOpener = std::make_unique<DesktopLinkOpener>(settings.linkProgram);
    platform.attribution = std::make_unique<DesktopAttribution>();
    platform.cloud = std::make_unique<DesktopCloud>();
    platform.consent = std::make_unique<DesktopConsent>(platform.device->Facts().country);
    platform.notifications = std::make_unique<DesktopNotifications>();
    platform.performance = std::make_unique<DesktopPerformanceMonitor>();
    platform.remoteConfig = std::make_unique<DesktopRemoteConfig>(settings.remoteConfigFile);
    platform.review = std::make_unique<DesktopReview>();
    platform.shareSheet = std::make_unique<DesktopShareSheet>();
    platform.testValues = std::make_unique<DesktopTestValues>();
    platform.social = std::make_unique<DesktopSocial>();
    platform.store = std::make_unique<DesktopStore>();
    platform.crashReports = std::make_shared<DesktopCrashReports>();
}
