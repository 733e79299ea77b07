/*
 * Moves pictures between SDL surfaces and bitmaps, and pastes and resizes them. Loading ends in
 * ToBitmap, which converts to one pixel format and turns the rows over; SavePng turns them back.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Rows are copied as raw bytes to and from four-byte RGBA pixels.
static_assert(sizeof(Color32) == 4);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// Surfaces keep their top row first.
void* RowOf(const Surface& surface, int y) {
    // The pitch may be more than the width in bytes, so rows have to be copied one at a time.
    return static_cast<char*>(surface->pixels) + static_cast<size_t>(surface->h - 1 - y) * surface->pitch;
}

std::optional<Bitmap> ToBitmap(const Surface& loaded) {
    // A failed load arrives here as null, so callers can pass on SDL's result unchecked.
    if (!loaded) return std::nullopt;
    const Surface surface = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; y++) std::memcpy(&bitmap.At(0, y), RowOf(surface, y), surface->w * sizeof(Color32));
    return bitmap;
}

// Weighted by alpha, so that the colour of invisible pixels does not fringe the visible ones.
Color32 MeanOf(const Bitmap& bitmap, Vec2 from, Vec2 to) {
    Vec4 sum(0);
    for (int y = static_cast<int>(from.y); y < to.y && y < bitmap.Height(); y++) {
        // The part of this row that the area covers. Going from 3 rows to 2, the first new row
        // spans 0 to 1.5 and takes row 0 whole and row 1 by half.
        const float height = std::min(to.y, y + 1.f) - std::max(from.y, y + 0.f);
        for (int x = static_cast<int>(from.x); x < to.x && x < bitmap.Width(); x++) {
            const float width = std::min(to.x, x + 1.f) - std::max(from.x, x + 0.f);
            const Color32 pixel = bitmap.At(x, y);
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * width * height);
        }
    }
    if (sum.a <= 0) return {0, 0, 0, 0};
    // Colour is divided by the summed alpha, but alpha by the area. An opaque red pixel averaged
    // with a clear one stays 255 red at alpha 127.5, which the added half rounds to 128.
    const Vec4 mean = glm::min(Vec4(Vec3(sum) / sum.a, sum.a / ((to.x - from.x) * (to.y - from.y))) + 0.5f, 255.f);
    return {static_cast<uint8_t>(mean.r), static_cast<uint8_t>(mean.g), static_cast<uint8_t>(mean.b),
            static_cast<uint8_t>(mean.a)};
}

}  // namespace

// The pixel count uses the clamped members, which must stay declared before `_pixels` to be set
// first.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height, fill) {}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return std::nullopt;
    std::optional<Bitmap> bitmap = ToBitmap(Own(IMG_LoadSizedSVG_RW(source, width, height)));
    // The loader leaves the source open, and the bitmap has its own copy of the pixels by now.
    SDL_RWclose(source);
    // The rasteriser keeps the document's proportions.
    if (bitmap && width > 0 && height > 0) return bitmap->Resized(width, height);
    return bitmap;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    return ToBitmap(Own(IMG_Load(file.c_str())));
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    if (Empty()) return false;
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    for (int y = 0; y < _height; y++) std::memcpy(RowOf(surface, y), &At(0, y), _width * sizeof(Color32));
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    // Without overlap there is no valid first pixel to take the address of.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); row++)
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
}

Bitmap Bitmap::Resized(int width, int height) const {
    if (width == _width && height == _height) return *this;
    Bitmap resized(width, height);
    const Vec2 step = Vec2(_width, _height) / Vec2(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) resized.At(x, y) = MeanOf(*this, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
    return resized;
}
