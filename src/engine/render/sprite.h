#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/assets.h"
#include "engine/render/bitmap.h"

class GameObject;

// The margins of a sprite that keep their size when it is drawn sliced.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// In sprite units: one is a canvas unit in the interface and 1 / pixelsPerUnit in the world.
struct SpriteLayout {
    Vec2 size;  // Left at zero, it is the size that the SVG or PNG declares.
    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

// A flat picture. It is painted when first drawn, as finely as it appears on screen, into an atlas shared by all.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    using Painter = std::function<Bitmap(int width, int height)>;

    Sprite(SpriteLayout layout, Painter painter);

    // An SVG or PNG file. Logs an error and gives null when it cannot be read.
    static SpritePtr FromFile(const std::filesystem::path& file, SpriteLayout layout = {});
    static SpritePtr FromSvg(std::string svg, SpriteLayout layout = {});
    static SpritePtr FromBitmap(Bitmap bitmap, SpriteLayout layout = {});
    static SpritePtr FromPainter(SpriteLayout layout, Painter painter);
    // A picture that just holds the meshes of the inactive tree that `build` makes, seen along `viewAngles`.
    static SpritePtr FromModel(SpriteLayout layout, std::function<Ref<GameObject>()> build,
                               Vec3 viewAngles = {25, 205, 0});

    // White, and fading from its centre to its edge: for shadows, glows and puffs.
    static SpritePtr SoftDisc();

    Vec2 Size() const { return _layout.size; }
    Vec2 WorldSize() const { return _layout.size / _layout.pixelsPerUnit; }
    const SpriteBorder& Border() const { return _layout.border; }
    bool HasBorder() const;
    Vec2 Pivot() const { return _layout.pivot; }
    float PixelsPerUnit() const { return _layout.pixelsPerUnit; }

    Bitmap Paint(int width, int height) const { return _painter(width, height); }

private:
    SpriteLayout _layout;
    Painter _painter;
};
