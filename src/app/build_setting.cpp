#include "app/build_setting.h"

#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "framework/device/developer_run.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

struct LoadedSetting {
    std::shared_ptr<BuildSetting> instance = Resources::Load<BuildSetting>(BuildSetting::RESOURCE_PATH);
};

}  // namespace

const BuildSetting& BuildSetting::singleton() {
    static const BuildSetting DEFAULTS;
    const auto& instance = PerRun<LoadedSetting>().instance;
    return instance ? *instance : DEFAULTS;
}

BuildSetting::DeveloperSwitch::operator bool() const { return DeveloperRun::IsOn(); }

bool BuildSetting::IsAndroid() { return Platform::Current().device->Facts().platformName == "Android"; }
