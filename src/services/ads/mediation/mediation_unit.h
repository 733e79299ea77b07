#pragma once

#include "platform/ads/ad_mediation.h"

// The mediation service of this run.
AdMediation& Mediation();

// Does nothing without an app id.
void InitHeaderBidding(bool logsAndTests);
// Whether the header-bidding network is set up to bid for that format.
bool TakesBids(MediationFormat format);
// Asks it for a bid and gives the answer, good or bad, to the unit's next load. `then` gets the error, if any.
void RequestBid(MediationFormat format, const std::string& adUnitId, Callback<const AdError*> then);

// One full-screen ad unit: its loads and shows, each measured by a performance trace.
class MediationUnit : public Object {
public:
    MediationUnit(MediationFormat format, std::string id);

    MediationFormat AdFormat() const { return _format; }
    const std::string& Id() const { return _id; }
    bool IsLoaded() const;
    // Of the ad that is loaded; 0 once it is shown.
    double Revenue() const { return _revenue; }

    // The unit's first load asks for a bid first.
    void RequestLoad();
    void Show(const std::string& placement);

    // The adapter passes on the mediation's events for this unit.
    virtual void OnLoadSuccess(const AdInfo& ad);
    virtual void OnLoadFailed(const AdError& error);
    virtual void OnAdDisplayed(const AdInfo& ad);
    virtual void OnShowFailed(const AdInfo& ad, const AdError& error);
    virtual void OnAdClosed(const AdInfo& ad);

private:
    // "VRN_IS_" or "VRN_RV_", then the step.
    std::string Trace(std::string_view step) const;
    void StopTrace(std::string_view step, const AdInfo* ad, const AdError* error) const;
    void LoadWithoutBid();

    MediationFormat _format;
    std::string _id;
    bool _hasRequested = false;
    double _revenue = 0;
};
