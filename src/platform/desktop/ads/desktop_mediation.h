#pragma once

#include <map>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/header_bidding.h"

class AdStrip;

// Fills every unit with the game's own card or strip, at a made-up price.
class DesktopMediation : public AdMediation, public Object {
public:
    struct Unit {
        MediationFormat format = MediationFormat::Interstitial;
        std::map<std::string, std::string> extraParameters;
        // In US dollars; a unit that is given none pays the usual price of its format.
        std::optional<double> revenue;
        bool isLoaded = false, isShown = false;
        int loadRequests = 0, showRequests = 0;
        Ref<AdStrip> view;
    };

    Unit& UnitOf(Text adUnitId) { return _units[adUnitId]; }

    void Initialize() override;
    std::string CountryCode() const override;
    void SetExtraParameter(Text adUnitId, Text key, Text value) override;
    void Load(MediationFormat format, Text adUnitId) override;
    bool IsReady(Text adUnitId) const override;
    void Show(Text adUnitId, Text placement) override;
    void CreateView(MediationFormat format, Text adUnitId, AdViewPosition position,
                    std::optional<float> width) override;
    void SetViewBackground(Text adUnitId, Color color) override;
    void SetViewShown(Text adUnitId, bool shown) override;

private:
    AdInfo Describe(Text adUnitId, Text placement = {});
    void FinishLoad(Text adUnitId);
    void RefreshView(Text adUnitId);

    std::map<std::string, Unit> _units;
};

// Bids whenever the mediation would fill.
class DesktopHeaderBidding : public HeaderBidding {
public:
    void Initialize(const std::string&, bool) override {}
    void RequestBid(const Request& request, Callback<const std::string&> onResponse,
                    Callback<const AdError&> onError) override;
};
