/*
 * Makes sprites from painters, functions that produce a bitmap for a given width and height. The
 * effects wrap another sprite: they hold on to it, ask it to paint at the size they need and then
 * change the pixels, so they can be nested freely. Bitmaps are combined by Lay, which blends pixel
 * by pixel through Over. Icon keeps its finished sprites in a map that belongs to the run, while
 * the other functions make a new sprite at each call.
 */
#include "content/kit/pictures.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace {

// Finished icons by name and tint, held through PerRun so that they are shared within one run.
struct SharedIcons {
    std::unordered_map<std::string, SpritePtr> byKey;
};

void Recolor(std::string& svg, std::string_view from, Color to) {
    const std::string hex = "#" + to.ToHex();
    // The search goes on one character past the last match. Otherwise a tint equal to the colour
    // it replaces would be found at the same place for ever.
    for (size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + 1))
        svg.replace(at, from.size(), hex);
}

Color32 Over(Color32 top, Color32 bottom) {
    if (top.a == 255 || bottom.a == 0) return top;
    // The share of the lower pixel that shows through. A top alpha of 128 over an opaque pixel
    // leaves 127, so a channel of 200 over 100 comes out as 150. The early return above ensures
    // that the sum of both shares is not zero.
    const int behind = bottom.a * (255 - top.a) / 255;
    const int alpha = top.a + behind;
    const auto mix = [&](int above, int below) {
        return static_cast<uint8_t>((above * top.a + below * behind) / alpha);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), static_cast<uint8_t>(alpha)};
}

void Lay(Bitmap& canvas, const Bitmap& picture, int left, int bottom) {
    // The picture may stick out on any side; both loops cover just the overlap. Ten pixels laid at
    // left -3 on a canvas 8 wide use columns 3 to 9.
    for (int y = std::max(0, -bottom); y < std::min(picture.Height(), canvas.Height() - bottom); ++y) {
        for (int x = std::max(0, -left); x < std::min(picture.Width(), canvas.Width() - left); ++x) {
            Color32& pixel = canvas.At(left + x, bottom + y);
            pixel = Over(picture.At(x, y), pixel);
        }
    }
}

// The picture's silhouette, grown by stamping it round a circle.
Bitmap Rim(const Bitmap& picture, int thickness) {
    constexpr int STAMPS = 16;
    // Starts as clear INK. The stamps below raise alpha alone, so the rim has that one colour
    // throughout.
    Bitmap rim(picture.Width() + 2 * thickness, picture.Height() + 2 * thickness, palette::INK.WithAlpha(0));
    for (int stamp = 0; stamp < STAMPS; ++stamp) {
        const float angle = 2 * std::numbers::pi_v<float> * stamp / STAMPS;
        // Runs from 0 to twice the thickness, which is the room added to the bitmap, so no stamp
        // leaves it.
        const int left = RoundToInt(thickness * (1 + std::cos(angle)));
        const int bottom = RoundToInt(thickness * (1 + std::sin(angle)));
        for (int y = 0; y < picture.Height(); ++y) {
            const Color32* from = &picture.At(0, y);
            Color32* to = &rim.At(left, bottom + y);
            for (const Color32* end = from + picture.Width(); from != end; ++from, ++to) {
                // The greater alpha wins instead of the sum, so overlapping stamps do not harden
                // soft edges.
                if (from->a > to->a) to->a = from->a;
            }
        }
    }
    return rim;
}

}  // namespace

SpritePtr Drawing(std::string name, Color tint, Vec2 size, float border) {
    return Sprite::FromPainter({size, {border, border, border, border}},
                               [name = std::move(name), tint](int width, int height) {
                                   std::string svg = Resources::LoadText("icons/" + name + ".svg").value_or("");
                                   // These three placeholders must be written in the SVG just as
                                   // they are here, since the match is by exact text.
                                   Recolor(svg, "#40C060", tint);
                                   Recolor(svg, "#90E0A0", palette::Lighter(tint, 0.45f));
                                   Recolor(svg, "#208040", palette::Darker(tint, 0.25f));
                                   std::optional<Bitmap> bitmap = Bitmap::FromSvg(svg, width, height);
                                   // Comes from the painter, so a bad icon shows itself when it is
                                   // painted, not when Drawing is called.
                                   if (!bitmap) throw std::invalid_argument("Cannot paint the icon " + name);
                                   return std::move(*bitmap);
                               });
}

SpritePtr Photo(std::function<Model()> recipe, float pitch, float yaw) {
    const auto build = [mesh = LazyMesh(std::move(recipe))] {
        const Ref<GameObject> subject = GameObject::Create("Subject");
        subject->SetActive(false);
        subject->AddComponent<MeshRenderer>()->mesh = mesh;
        return subject;
    };
    // The model faces +z, and the half turn brings that side into view when yaw is 0.
    return Sprite::FromModel({Vec2(ICON_SIZE)}, build, {pitch, 180 + yaw, 0});
}

SpritePtr Outlined(SpritePtr picture) {
    constexpr float THICKNESS = 0.04f;
    return Sprite::FromPainter({picture->Size()}, [picture](int width, int height) {
        // At 128 pixels this is 5: the inner picture is painted at 118, and Rim adds 5 on each
        // side to reach 128 again.
        const int thickness = RoundToInt(std::min(width, height) * THICKNESS);
        const Bitmap inner = picture->Paint(width - 2 * thickness, height - 2 * thickness);
        Bitmap outlined = Rim(inner, thickness);
        Lay(outlined, inner, thickness, thickness);
        return outlined;
    });
}

SpritePtr Greyed(SpritePtr picture) {
    return Sprite::FromPainter({picture->Size(), picture->Border()}, [picture](int width, int height) {
        Bitmap bitmap = picture->Paint(width, height);
        for (Color32& pixel : bitmap.Pixels()) {
            // The weights add up to 1, so black maps to CHARCOAL and white to the lightened STEEL.
            const float brightness = (0.3f * pixel.r + 0.55f * pixel.g + 0.15f * pixel.b) / 255;
            pixel = palette::Mix(palette::CHARCOAL, palette::Lighter(palette::STEEL, 0.5f), brightness)
                        .WithAlpha(pixel.a / 255.0f);
        }
        return bitmap;
    });
}

SpritePtr Paled(SpritePtr picture) {
    constexpr float TOWARDS_GREY = 0.55f;
    return Sprite::FromPainter({picture->Size(), picture->Border()}, [picture](int width, int height) {
        Bitmap bitmap = picture->Paint(width, height);
        for (Color32& pixel : bitmap.Pixels()) {
            const Color own{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, 1};
            // Keeps 45% of the own colour. The pixel's alpha is put back afterwards, because the
            // mix works on opaque colours.
            pixel = palette::Mix(own, palette::Lighter(palette::STEEL, 0.5f), TOWARDS_GREY).WithAlpha(pixel.a / 255.0f);
        }
        return bitmap;
    });
}

SpritePtr Collage(std::vector<CollagePiece> pieces, float size) {
    return Sprite::FromPainter({Vec2(size)}, [pieces = std::move(pieces)](int width, int height) {
        Bitmap canvas(width, height);
        for (const CollagePiece& piece : pieces) {
            // From the centre in shares to the lower left corner in pixels. The badge of Badged,
            // 0.52 wide at 0.74, starts at 0.48, or pixel 61 of 128.
            const Vec2 corner = (piece.centre - piece.size / 2) * Vec2(width, height);
            // Even the smallest piece is asked for at least one pixel each way.
            const Bitmap painted = piece.picture->Paint(std::max(1, RoundToInt(width * piece.size)),
                                                        std::max(1, RoundToInt(height * piece.size)));
            Lay(canvas, painted, RoundToInt(corner.x), RoundToInt(corner.y));
        }
        return canvas;
    });
}

SpritePtr Icon(const std::string& name, Color tint) {
    // A missing key inserts an empty pointer, which the next line fills through this reference. If
    // that throws, the entry stays empty and a later call tries again.
    SpritePtr& icon = PerRun<SharedIcons>().byKey[name + tint.ToHex()];
    if (!icon) icon = Outlined(Drawing(name, tint));
    return icon;
}

// Makes a new sprite at each call, as a std::function cannot be compared and so gives no key to
// share by. Callers that need it repeatedly should keep the result.
SpritePtr ModelIcon(std::function<Model()> recipe, float pitch, float yaw) {
    return Outlined(Photo(std::move(recipe), pitch, yaw));
}

SpritePtr Badged(SpritePtr icon, SpritePtr badge) {
    return Collage({{std::move(icon), 0.9f, {0.45f, 0.55f}}, {std::move(badge), 0.52f, {0.74f, 0.26f}}});
}
