#pragma once

#include "platform/desktop/desktop_settings.h"

class Runtime;

struct LaunchOptions {
    DesktopSettings desktop;
    // Without it the platform, the content and the tables are ready but no scene is loaded, as the gallery wants.
    bool openFirstScene = true;
    // Only then do the developer tools exist.
    bool developer = false;
};

// Puts the platform, the content and the app together on a new runtime; stepping the runtime then plays the game.
// The runtime's data folder is created when missing; UserDataFolder() is the player's own.
// Throws std::runtime_error, with one line for the player, when the data folder cannot be written or is in use.
void LaunchGame(Runtime& runtime, const LaunchOptions& options);
