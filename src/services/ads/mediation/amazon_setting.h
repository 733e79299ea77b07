#pragma once

#include <string>

// The app's ids with the header-bidding network. A format whose slot is empty takes no bids.
struct AmazonSetting {
    static constexpr char RESOURCE_PATH[] = "Varnholt/AmazonSetting";

    struct PlatformInfo {
        std::string Id;
        struct {
            std::string Banner, Interstitial, RewardedVideo;
        } SlotIds;
    };

    // Without the resource, every id is empty.
    static const AmazonSetting& Instance();

    const std::string& AppId() const { return Current().Id; }
    const std::string& BannerSlotId() const { return Current().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return Current().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return Current().SlotIds.RewardedVideo; }
    const PlatformInfo& Current() const;

    PlatformInfo _aosPlatformInfo, _iosPlatformInfo;
};
