#pragma once

#include <string_view>

// Hands events to every analytics service.
namespace AnalyticsSender {

void Init();
void AdsInterstitialEvent(std::string_view placement);

}  // namespace AnalyticsSender
