#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "services/ads/ad_placements.h"

// The one way in which a button or pad trades a rewarded ad for a benefit.
namespace RewardedAd {

struct Options {
    // Added to the placement for the ad service.
    std::string_view extInfo{};
    // Of the offer that follows the first ad of a run.
    float offerDelay = 0;
    // Runs last, earned or not.
    Callback<bool> done{};
    // Whether that offer may follow this ad.
    bool leadsToOffer = true;
};

bool IsRunning();
// Guards the screen and shows the ad. When it is earned, `grant` runs and the ad is counted. False, and nothing
// happens, while another runs.
bool Watch(RewardedPlacement placement, Callback<> grant, Options options = {});

}  // namespace RewardedAd
