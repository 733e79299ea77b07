/*
 * Looks up event tokens in the lists of one loaded settings resource. A lookup first turns away an
 * Unknown key, then scans its own list through one shared search, and answers an empty optional
 * when no entry fits.
 */
#include "app/attribution/adjust_event_settings.h"

#include "engine/scene/resources.h"

namespace {

// Runs backwards from the end, so entries App "a" and App "b", in that order, give "b". A matching
// entry with a blank token still gives a filled optional, holding an empty string.
AdjustEventSettings::Token LastToken(const auto& infos, auto matches) {
    const auto found = std::find_if(infos.rbegin(), infos.rend(), matches);
    return found == infos.rend() ? std::nullopt : std::optional(found->EventToken);
}

}  // namespace

std::shared_ptr<AdjustEventSettings> AdjustEventSettings::Instance() {
    return Resources::Load<AdjustEventSettings>(RESOURCE_PATH);
}

auto AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const -> Token {
    if (style == EFirstOpenStyle::Unknown) return {};
    return LastToken(firstOpenEventInfos, [&](const auto& info) { return info.FirstOpenStyleEnum == style; });
}

auto AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                                   int value) const -> Token {
    if (valueStyle == ESpecificValueStyle::Unknown || actionStyle == ESpecificActionStyle::Unknown) return {};
    return LastToken(specificValueEventInfos, [&](const auto& info) {
        return info.ValueStyleEnum == valueStyle && info.ActionStyleEnum == actionStyle && info.Value == value;
    });
}

auto AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style) const -> Token {
    if (style == EIapActionStyle::Unknown) return {};
    // Blank tokens are passed over here, so a later blank entry does not hide an earlier filled
    // one.
    return LastToken(iapEventInfos,
                     [&](const auto& info) { return info.ActionStyleEnum == style && !info.EventToken.empty(); });
}
