#pragma once

#include "engine/render/assets.h"

namespace TextureScaleUtil {

// Resizes a texture in place, with its rows shared out among the processors. Logs a missing texture or a bad size.
void ChangeScale(const TexturePtr& texture, int width, int height, bool useBilinear = true);

}  // namespace TextureScaleUtil
