/*
 * Makes sprites from files, SVG text, bitmaps, painter functions and models. Each way ends in
 * FromPainter, which stores a layout and a function that paints at whatever pixel size is asked
 * for; no sprite's picture is painted until Paint calls that function. The layout's size has to be
 * settled before then, so FromSvg and FromBitmap fill in a zero size first. Painters own the text,
 * bitmap or builder that they capture, as they may run more than once.
 */
#include "engine/render/sprite.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/transform.h"

namespace {

// The numbers in an attribute of the document's root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    // The leading blank keeps `width` from matching the end of `stroke-width`.
    const size_t at = root.find(" " + std::string(name) + "=");
    if (at == std::string_view::npos) return {};

    // The loop starts on the opening quote. From viewBox="0 0 24 24" it takes four numbers; from
    // width="24px" it takes 24, skips the p and stops at the x.
    std::vector<float> numbers;
    const char* end = root.data() + root.size();
    // Each step skips one separator: the opening quote, then blanks or commas.
    for (const char* next = root.data() + at + name.size() + 2; next < end;) {
        float number = 0;
        const auto [rest, error] = std::from_chars(next + 1, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        next = rest;
    }
    return numbers;
}

Vec2 DeclaredSize(std::string_view svg) {
    const std::vector<float> width = RootAttribute(svg, "width");
    const std::vector<float> height = RootAttribute(svg, "height");
    // Width and height count only when both are there; otherwise the last two of the view box's
    // four numbers are its width and height.
    if (!width.empty() && !height.empty()) return {width.front(), height.front()};
    if (const std::vector<float> box = RootAttribute(svg, "viewBox"); box.size() == 4) return {box[2], box[3]};
    throw std::invalid_argument("An SVG picture declares no size.");
}

Bitmap PaintSoftDisc(int width, int height) {
    Bitmap disc(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Pixel centres map to -1..1 on both axes, so the distance is 1 at the middle of an
            // edge. The fade starts at 0.35; at 0.675, halfway to 1, alpha is 0.5.
            const float distance = Length((Vec2(x, y) + 0.5f) / Vec2(width, height) * 2.f - 1.f);
            disc.At(x, y) = Color::WHITE.WithAlpha(SmoothStep(1, 0, InverseLerp(0.35f, 1, distance)));
        }
    }
    return disc;
}

struct SoftDiscSprite {
    static constexpr float SIZE = 64;
    // All but its middle is border, so that slicing stretches it into a soft box.
    static constexpr float BORDER = SIZE / 2 - 1;

    SpritePtr sprite = Sprite::FromPainter({{SIZE, SIZE}, {BORDER, BORDER, BORDER, BORDER}}, PaintSoftDisc);
};

}  // namespace

Sprite::Sprite(SpriteLayout layout, Painter painter) : _layout(layout), _painter(std::move(painter)) {}

SpritePtr Sprite::FromFile(const std::filesystem::path& file, SpriteLayout layout) {
    if (file.extension() != ".svg") {
        if (std::optional<Bitmap> bitmap = Bitmap::LoadPng(file)) return FromBitmap(std::move(*bitmap), layout);
    } else if (std::ifstream stream(file); stream) {
        std::ostringstream svg;
        svg << stream.rdbuf();
        SpritePtr sprite;
        // `sprite` is declared outside the guarded call, so it is still null if FromSvg throws.
        Guarded(file.native(), [&] { sprite = FromSvg(svg.str(), layout); });
        return sprite;
    }
    Log::Error("Cannot read the picture " + file.string());
    return nullptr;
}

SpritePtr Sprite::FromSvg(std::string svg, SpriteLayout layout) {
    if (layout.size == Vec2(0)) layout.size = DeclaredSize(svg);
    // A broken SVG whose size is known is not noticed here: the painter throws when the sprite is
    // painted.
    return FromPainter(layout, [svg = std::move(svg)](int width, int height) {
        std::optional<Bitmap> bitmap = Bitmap::FromSvg(svg, width, height);
        if (!bitmap) throw std::invalid_argument("Cannot paint the SVG picture " + svg.substr(0, 120));
        return std::move(*bitmap);
    });
}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, SpriteLayout layout) {
    if (layout.size == Vec2(0)) layout.size = Vec2(bitmap.Width(), bitmap.Height());
    return FromPainter(layout,
                       [bitmap = std::move(bitmap)](int width, int height) { return bitmap.Resized(width, height); });
}

SpritePtr Sprite::FromPainter(SpriteLayout layout, Painter painter) {
    return std::make_shared<const Sprite>(layout, std::move(painter));
}

SpritePtr Sprite::FromModel(SpriteLayout layout, std::function<Ref<GameObject>()> build, Vec3 viewAngles) {
    return FromPainter(layout, [build = std::move(build), viewAngles](int width, int height) {
        // Built anew for each painting and destroyed after its photograph, so whatever `build`
        // captures by reference must outlive the sprite.
        const Ref<GameObject> model = build();
        Bitmap picture = PerRun<SceneRenderer>().Photograph(*model, viewAngles, width, height);
        Destroy(model);
        return picture;
    });
}

SpritePtr Sprite::SoftDisc() { return PerRun<SoftDiscSprite>().sprite; }

bool Sprite::HasBorder() const {
    const SpriteBorder& border = _layout.border;
    return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0;
}
