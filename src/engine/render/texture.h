#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/render/bitmap.h"

enum class TextureWrap { Clamp, Repeat };

// A picture that triangles sample, with (0, 0) at its bottom left. It reaches the graphics card when first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // The rows [first, end) that the graphics card has not seen yet.
    struct RowRange {
        int first = 0;
        int end = 0;
    };

    explicit Texture(Bitmap pixels, TextureWrap wrap = TextureWrap::Clamp);
    virtual ~Texture() = default;

    static TexturePtr Create(Bitmap pixels, TextureWrap wrap = TextureWrap::Clamp);
    // A clear texture whose pixels live on the graphics card alone, as an atlas's page does: each `Write` is kept only
    // until it has reached the card, so that a page is not held twice. Its `Pixels()` are empty.
    static TexturePtr CreateOnCard(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }
    TextureWrap Wrap() const { return _wrap; }

    const Bitmap& Pixels() const { return _pixels; }
    void SetPixels(Bitmap pixels);
    // Overwrites the region whose bottom left corner is (x, y).
    void Write(const Bitmap& region, int x, int y);

    RowRange TakeChangedRows();

    // The writes to a texture on the card that the card has not had yet.
    struct Patch {
        Bitmap pixels;
        int x = 0, y = 0;
    };
    bool IsOnCard() const { return _isOnCard; }
    uint64_t Number() const { return _number; }
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

protected:
    Texture(int width, int height) : _width(width), _height(height) {}

private:
    Bitmap _pixels;
    int _width = 0;
    int _height = 0;
    TextureWrap _wrap = TextureWrap::Clamp;
    RowRange _changedRows;
    bool _isOnCard = false;
    std::vector<Patch> _patches;
    uint64_t _number = NextAssetNumber();
};

// A texture that a camera draws into. Its pixels live on the graphics card only.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    static RenderTexturePtr Create(int width, int height);

    Bitmap ReadPixels();
};
