#pragma once

// The desktop's ad card and strips, the popup that announces an interstitial, and the ad services' settings.
void RegisterAdContent();
