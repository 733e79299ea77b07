/*
 * Loads the build record and asks the running app for the two facts it cannot hold: the developer
 * switch and the platform name.
 */
#include "app/build_setting.h"

#include "engine/scene/resources.h"
#include "framework/device/developer_run.h"
#include "platform/device.h"
#include "platform/platform.h"

const BuildSetting& BuildSetting::singleton() { return Resources::LoadOrDefault<BuildSetting>(RESOURCE_PATH); }

BuildSetting::DeveloperSwitch::operator bool() const { return DeveloperRun::IsOn(); }

bool BuildSetting::IsAndroid() { return Platform::Current().device->Facts().platformName == "Android"; }
