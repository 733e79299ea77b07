#pragma once

#include "platform/consent.h"

// Asks the player for consent to ads, where that is needed. The service gets ten seconds for each request; the player
// gets as long as it takes. A first start reports each step as a funnel event.
namespace UMPHelper {

// The whole flow. Calls back once, whatever the outcome.
void RunUMPProc(Callback<> done);

// Answers whether the consent information was obtained.
void Init(Callback<bool> done);
bool IsInited();
bool CanRequestAds();
bool IsNotRequiredStatus();
void LoadAndShowConsentFormIfRequired(Callback<Consent::Error> onDismissed);

}  // namespace UMPHelper
