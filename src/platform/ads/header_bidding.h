#pragma once

#include <string>

#include "platform/ads/ad_mediation.h"

// A network that bids ahead of the mediation's auction.
class HeaderBidding {
public:
    struct Request {
        std::string slotId;
        int width = 0, height = 0;
    };

    virtual ~HeaderBidding() = default;

    virtual void Initialize(const std::string& appId, bool logsAndTests) = 0;
    // Calls exactly one of the two, on a later frame. Only the mediation can read a response.
    virtual void RequestBid(const Request& request, Callback<const std::string&> onResponse,
                            Callback<const AdError&> onError) = 0;
};
