/*
 * Renders a camera into a texture and copies parts of a render texture into an ordinary one.
 * Capture lends the camera a target and a mask for one render, and Picture converts between
 * top-down and bottom-up rows.
 */
#include "framework/imaging/texture_extensions.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace TextureExtensions {
namespace {

// Gives a variable another value until the end of the scope.
template <class T>
class Borrowed {
public:
    // Keeps a reference, so the variable must outlive this object.
    Borrowed(T& variable, T value) : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
    ~Borrowed() { _variable = std::move(_before); }

private:
    T& _variable;
    T _before;
};

}  // namespace

void Capture(const RenderTexturePtr& texture, const Ref<Camera>& camera, std::optional<uint32_t> cullingMask) {
    if (!texture || !camera) return;
    const Borrowed target(camera->targetTexture, texture);
    // Without a mask the camera's own is put back in, which changes nothing. Both loans end after
    // Render, in reverse order.
    const Borrowed mask(camera->cullingMask, cullingMask.value_or(camera->cullingMask));
    camera->Render();
}

void Picture(const RenderTexturePtr& src, const TexturePtr& dst, const Rect& srcRect, int dstX, int dstY) {
    if (!src || !dst || dst->Pixels().Empty() || srcRect.width < 1 || srcRect.height < 1) return;
    Bitmap region(FloorToInt(srcRect.width), FloorToInt(srcRect.height));
    // Turns the distance from the top into one from the bottom: in a source 100 high, y 10 and
    // height 30 give 100 - 10 - 30 = 60.
    const int bottom = src->Height() - FloorToInt(srcRect.y) - region.Height();
    region.Paste(src->ReadPixels(), -FloorToInt(srcRect.x), -bottom);
    dst->Write(region, dstX, dstY);
}

void Picture(const RenderTexturePtr& src, const TexturePtr& dst, int srcX, int srcY, int dstX, int dstY) {
    // The rectangle runs from the given corner to the far edge.
    if (src) Picture(src, dst, Rect::FromMinMax(Vec2(srcX, srcY), src->Size()), dstX, dstY);
}

}  // namespace TextureExtensions
