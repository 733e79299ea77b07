#include "platform/platform.h"

#include "engine/core/runtime.h"
#include "platform/ads/ad_exchange.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/app_open_ads.h"
#include "platform/ads/header_bidding.h"
#include "platform/analytics_service.h"
#include "platform/app_store.h"
#include "platform/attribution.h"
#include "platform/cloud.h"
#include "platform/consent.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/link_opener.h"
#include "platform/notifications.h"
#include "platform/performance_monitor.h"
#include "platform/remote_values.h"
#include "platform/review.h"
#include "platform/share_sheet.h"
#include "platform/social.h"
#include "platform/system_memory.h"

Platform& Platform::Current() { return PerRun<Platform>(); }

Platform::Platform() = default;
Platform::~Platform() = default;
