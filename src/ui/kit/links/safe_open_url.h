#pragma once

#include "engine/engine.h"

// The one way out of the game to an address. Only web, store and mail addresses open.
namespace SafeOpenURL {
// Whether it opened. When it did not, a toast tells the player.
bool Open(const std::string& url);
// Reports two frames later, when the other program has had time to come up.
Routine Co_Open(std::string url, Callback<bool> onResult = {});

// The publisher's legal pages, in Korean or else in English.
bool OpenPrivacyPolicy();
bool OpenTermsOfService();
}  // namespace SafeOpenURL
