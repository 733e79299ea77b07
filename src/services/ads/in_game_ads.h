#pragma once

#include "engine/core/ref.h"

class Camera;

// Ads that stand in the world.
namespace InGameAds {

void SetManualCamera(const Ref<Camera>& camera);

}  // namespace InGameAds
