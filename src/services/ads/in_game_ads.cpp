#include "services/ads/in_game_ads.h"

#include "engine/core/log.h"

void InGameAds::SetManualCamera(const Ref<Camera>&) { NotBuiltYet("InGameAds::SetManualCamera"); }
