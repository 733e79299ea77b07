#include "services/analytics/analytics_sender.h"

#include "engine/core/log.h"

void AnalyticsSender::Init() { NotBuiltYet("AnalyticsSender::Init"); }

void AnalyticsSender::AdsInterstitialEvent(std::string_view) { NotBuiltYet("AnalyticsSender::AdsInterstitialEvent"); }
