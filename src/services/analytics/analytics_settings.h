#pragma once

#include <string>

struct AnalyticsV2Settings {
    static constexpr char PATH[] = "Varnholt/AnalyticsV2Settings";

    // Whether the first stages' starts and ends also count as steps of the tutorial funnel.
    bool useStageAutoFunnel = true;
    int autoFunnelLastStage = 5;
    std::string prefix_World = "world", prefix_Stage = "stage";
    // Only stages and worlds of these types reach the attribution service.
    std::string adjustKey_World = "world", adjustKey_Stage = "stage";

    // Where the makers' event log and the geolocation service are. Nothing is sent to an empty address.
    std::string eventIngestHost, geolocationHost;

    // The shipped settings; without them, an error line and the defaults.
    static const AnalyticsV2Settings& Current();
};
