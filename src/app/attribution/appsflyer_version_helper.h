#pragma once

#include <string>

#include "engine/core/event.h"

// Starts the service that tells which campaign brought the player, and puts its answer in the installation record.
class AppsflyerVersionHelper : public Object {
public:
    static AppsflyerVersionHelper& Instance();

    void SetAnalyticsInstanceIdBeforeStart(std::string id) { _analyticsInstanceIdBeforeStart = std::move(id); }
    void InitAppsflyer();
    bool IsInitialized() const { return _isInitialized; }
    // For an id that came after the start.
    void SetCustomerUserId(std::string_view cuid) const;
    // The device's advertising id; empty when it cannot be read or the player has limited tracking.
    void GetGAID(Callback<std::string> callback);

    // Only the first attribution of a run counts, so the event is raised once at most.
    bool IsChangedAttribution() const { return _isChangedAttribution; }
    Event<>& OnChangedAttribution() { return _onChangedAttribution; }

private:
    void OnConversionDataSuccess(std::string data);
    void ApplyAttribution(std::string_view data);
    void RequestResponseReceived(std::string response);

    Event<> _onChangedAttribution;
    std::string _analyticsInstanceIdBeforeStart;
    bool _isInitialized = false, _isChangedAttribution = false;
};
