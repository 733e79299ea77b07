/*
 * Describes the lists that pair an event's key with its token, and the lookups over them. A lookup
 * copies the token out, so the answer does not depend on the settings object staying alive.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

NAMED_ENUM(EFirstOpenStyle, Unknown, App, Shop, Shop_RewardedVideo);
// The explicit numbers keep each name's value when another name is put between them. In the other
// enums here an inserted name shifts those after it.
NAMED_ENUM(ESpecificValueStyle, Unknown = 0, Level = 10, User_Level = 11, AdImpression_All = 20,
           AdImpression_Interstitial = 21, AdImpression_RewardedVideo = 22, AdImpression_Banner = 23);
NAMED_ENUM(ESpecificActionStyle, Unknown, Start, End, Allways);
NAMED_ENUM(EIapActionStyle, Unknown, NoAds);

// Finds the second attribution service's token for an event. Of two entries for one event the later holds.
struct AdjustEventSettings {
    using Token = std::optional<std::string>;

    struct FirstOpenEventInfo {
        // Starts as Unknown, which the lookups refuse, so an entry whose style was never filled in
        // cannot be found.
        EFirstOpenStyle FirstOpenStyleEnum{};
        std::string EventToken;
    };
    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum{};
        ESpecificActionStyle ActionStyleEnum{};
        // Matched by equality and not as a threshold: an entry for 10 does not answer for 11.
        int Value = 0;
        std::string EventToken;
    };
    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum{};
        std::string EventToken;
    };

    static constexpr char RESOURCE_PATH[] = "Varnholt/AdjustEventSettings";

    // Null in a build that ships no tokens.
    static std::shared_ptr<AdjustEventSettings> Instance();

    Token TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    Token TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value) const;
    Token TryGetIapEventToken(EIapActionStyle style) const;
    bool HasIapCommonEventToken() const { return !iapCommonEventToken.empty(); }

    std::vector<FirstOpenEventInfo> firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> specificValueEventInfos;
    std::vector<IapEventInfo> iapEventInfos;
    std::string iapCommonEventToken;
};
