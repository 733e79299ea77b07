/*
 * Turns format names and error codes from outside into the exchange's own terms, and writes its
 * records as text. Unknown input is not an error here: an unknown format passes through trimmed
 * and in lower case, and an unknown code becomes Unknown but keeps its message.
 */
#include "services/ads/exchange/vrn_ad_records.h"

#include "engine/core/format.h"

std::string VRNAdFormat::Normalize(std::string_view raw) {
    std::string name(Trimmed(raw));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto has = [&](std::string_view part) { return name.find(part) != name.npos; };
    // The order decides when a name matches twice: "Rewarded_Interstitial" becomes rewarded
    // because this test comes before "inter".
    if (has("reward")) return Rewarded;
    if (has("inter")) return Interstitial;
    return has("banner") || has("mrec") || has("leader") ? Banner : name;
}

VRNAdError VRNAdError::From(const VRNNativeEvent& event) {
    const auto code = static_cast<VRNAdErrorCode>(event.ErrorCode);
    return {IsDefined(code) ? code : VRNAdErrorCode::Unknown, event.Error};
}

std::string VRNAdError::ToString() const { return Format("[{0} {1}] {2}", ToInt(Code), Code, Message); }

std::string VRNAdInfo::ToString() const {
    return Format(
        "VRNAdInfo(adUnit={0}, placement={1}, format={2}, adId={3}, revenueMicroUsd={4}, "
        "expectedRevenueMicroUsd={5}, creative={6}, network={7})",
        AdUnitId, Placement, AdFormat, AdId, RevenueMicroUsd, ExpectedRevenueMicroUsd, CreativeId, Network);
}

std::string VRNReward::ToString() const { return Format("VRNReward({0} x{1})", Name, Amount); }
