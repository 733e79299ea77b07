#include "app/attribution/appsflyer_version_helper.h"

#include "engine/core/runtime.h"

AppsflyerVersionHelper& AppsflyerVersionHelper::Instance() { return PerRun<AppsflyerVersionHelper>(); }

void AppsflyerVersionHelper::InitAppsflyer() { NotBuiltYet("AppsflyerVersionHelper::InitAppsflyer"); }
