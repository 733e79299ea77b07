/*
 * Picks the ids by the build's platform, from the shipped resource or else from a default object
 * kept for the run.
 */
#include "services/ads/mediation/amazon_setting.h"

#include "app/build_setting.h"
#include "engine/engine.h"

const AmazonSetting& AmazonSetting::Instance() {
    const auto shipped = Resources::Load<AmazonSetting>(RESOURCE_PATH);
    return shipped ? *shipped : PerRun<AmazonSetting>();
}

const AmazonSetting::PlatformInfo& AmazonSetting::Current() const {
    return BuildSetting::IsAndroid() ? _aosPlatformInfo : _iosPlatformInfo;
}
