#include "platform/platform.h"

#include "engine/core/runtime.h"
#include "platform/analytics_service.h"
#include "platform/app_store.h"
#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/link_opener.h"
#include "platform/social.h"

Platform& Platform::Current() { return PerRun<Platform>(); }

Platform::Platform() = default;
Platform::~Platform() = default;
