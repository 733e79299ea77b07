#pragma once

#include <string>

#include "engine/core/ref.h"

class Camera;

namespace ScreenShotUtil {

// Writes a square PNG of what the camera shows. A camera with a target gives that target's present picture, and is
// left without a target.
void SaveScene(std::string folder, std::string fileName, const Ref<Camera>& camera, int outputSize);

}  // namespace ScreenShotUtil
