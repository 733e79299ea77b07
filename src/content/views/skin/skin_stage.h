#pragma once

#include "engine/render/assets.h"
#include "engine/scene/transform.h"

class SkinScreen;

// A small lit stage far below the world, where the screen's figure dances for its own camera, and that camera's
// picture, which shows `viewHeight` metres of it. `mirrored` films it as a mirror would show it.
TexturePtr AddSkinStage(const Ref<Transform>& parent, SkinScreen& view, glm::ivec2 pictureSize, float viewHeight,
                        bool mirrored);
