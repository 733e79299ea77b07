#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/assets.h"

class Camera;

// Rendering into a texture and reading it back. With an argument missing, each does nothing.
namespace TextureExtensions {

// Leaves the camera as it was.
void Capture(const RenderTexturePtr& texture, const Ref<Camera>& camera, std::optional<uint32_t> cullingMask = {});

// The source is measured from its top left corner, the destination from its bottom left.
void Picture(const RenderTexturePtr& src, const TexturePtr& dst, const Rect& srcRect, int dstX = 0, int dstY = 0);
void Picture(const RenderTexturePtr& src, const TexturePtr& dst, int srcX = 0, int srcY = 0, int dstX = 0,
             int dstY = 0);

}  // namespace TextureExtensions
