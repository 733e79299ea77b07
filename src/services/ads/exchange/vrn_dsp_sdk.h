// The lower half of the ad exchange's client: the way into the native library, and the way of its events back.
#pragma once

#include "engine/core/event.h"
#include "platform/ads/ad_exchange.h"
#include "services/ads/exchange/vrn_ad_records.h"

// The native library. Main thread only.
AdExchange& VRNDspSDKPlatform();

namespace VRNDspSDK {

inline constexpr char Version[] = "1.0.39", NetworkName[] = "vrn-dsp";

Event<>& OnInitialized();
Event<const VRNAdError&>& OnInitializeFailed();
void Initialize(const std::string& sdkKey, const std::string& serverURL);
// Tells the exchange what the mediation was paid.
void TrackILRD(AdExchange::Impression impression);
void DispatchSdkEvent(const VRNNativeEvent& event);

}  // namespace VRNDspSDK

namespace VRNDspSDKRouter {

// Hands one event to its ad, or to VRNDspSDK when it names none. What cannot be read or placed is dropped.
void Dispatch(std::string_view json);

}  // namespace VRNDspSDKRouter
