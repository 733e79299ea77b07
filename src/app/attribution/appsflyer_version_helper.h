#pragma once

// Starts the service that tells which campaign brought the player.
class AppsflyerVersionHelper {
public:
    static AppsflyerVersionHelper& Instance();

    void InitAppsflyer();
};
