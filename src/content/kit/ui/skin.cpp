/*
 * Draws the interface's sprites in code and registers them by name. Sketch collects SVG elements
 * in a string, each call painting over the ones before, and Finish turns the string into a sprite
 * with the borders that stay unstretched when it is resized. Shade and Highlight derive the darker
 * and lighter tones from one base colour. RegisterSkin covers the fixed names, while BandSprite
 * adds a title band the first time its colour is asked for.
 */
#include "content/kit/ui/skin.h"

#include <fmt/format.h>

#include "content/kit/sprites.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"

namespace ui {
namespace {

constexpr float PANEL_RADIUS = 44;
constexpr float PANEL_OUTLINE = 5;
constexpr Color BUTTON_CREAM = Color::Hex(0xFFEBC4);

// A small SVG drawing, painted from back to front. Its y runs downwards.
class Sketch {
public:
    Sketch(float width, float height) : _size(width, height) {}

    // A rounded box that stands back from the drawing's edges by the margins.
    Sketch& Box(Insets margins, float radius, Color color) { return Box(margins, radius, Fill(color)); }
    Sketch& Box(Insets margins, float radius, Color top, Color bottom) {
        return Box(margins, radius, Gradient(top, bottom));
    }
    // A pen paints half its thickness on either side of its path, so the path is moved in by that
    // half. "Ring" has a pen of 18 and a radius of 64: the path runs at radius 55, and the paint
    // covers 46 to 64 without being cut off at the edge.
    Sketch& Frame(float thickness, float radius, Color color) {
        return Box(thickness / 2, radius - thickness / 2, Pen(thickness, color));
    }
    Sketch& Shape(std::string_view path, Color color) { return Path(path, Fill(color)); }
    Sketch& Shape(std::string_view path, Color top, Color bottom) { return Path(path, Gradient(top, bottom)); }
    Sketch& Line(std::string_view path, float thickness, Color color) { return Path(path, Pen(thickness, color)); }

    // Insets run left, top, right, bottom, but the sprite's border wants left, bottom, right, top,
    // hence the new order here.
    SpritePtr Finish(Insets border = {}) const {
        return Sprite::FromSvg(
            fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                _size.x, _size.y, _body),
            {.size = _size, .border = {border.left, border.bottom, border.right, border.top}});
    }

private:
    static std::string Fill(Color color) {
        return fmt::format(R"(fill="#{}" fill-opacity="{}")", color.ToHex(), color.a);
    }

    static std::string Pen(float thickness, Color color) {
        return fmt::format(
            R"(fill="none" stroke="#{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")",
            color.ToHex(), thickness);
    }

    // Appends the gradient's definition to the body and returns the attribute that refers to it,
    // so it has to run before the shape itself is appended. The body only grows, which makes its
    // length a unique id. The colours span the whole drawing, not the shape: a button face that
    // ends at 82 of 96 gets about 85% of the way to the bottom colour.
    std::string Gradient(Color top, Color bottom) {
        const size_t id = _body.size();
        _body +=
            fmt::format(R"(<defs><linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">)"
                        R"(<stop offset="0" stop-color="#{}"/><stop offset="1" stop-color="#{}"/>)"
                        R"(</linearGradient></defs>)",
                        id, _size.y, top.ToHex(), bottom.ToHex());
        return fmt::format("fill=\"url(#g{})\"", id);
    }

    Sketch& Box(Insets margins, float radius, const std::string& paint) {
        const Vec2 size = _size - margins.Total();
        // Only rx is written, and SVG limits the two radii separately, so too large a radius would
        // give oval corners. The knob's top is 52 x 49 with a radius of 26, which becomes 24.5
        // here.
        _body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", margins.left, margins.top,
                             size.x, size.y, std::min(radius, std::min(size.x, size.y) / 2), paint);
        return *this;
    }

    Sketch& Path(std::string_view path, const std::string& paint) {
        _body += fmt::format(R"(<path d="{}" {}/>)", path, paint);
        return *this;
    }

    Vec2 _size;
    std::string _body;
};

struct ButtonShape {
    std::string_view suffix;
    float radius, outline;
};

// Paints the outline, the side, a bright face, and the same face again 4 lower, so that a light
// rim stays along the top. With radius 28 and outline 4 the face ends 14 above the bottom, which
// leaves 10 of the side showing as the lip. The borders must leave a middle to stretch: the
// largest radius, 38, takes 42 + 48 = 90 of the 96 in height.
SpritePtr ButtonSprite(Color color, const ButtonShape& shape) {
    const float edge = shape.outline, inner = shape.radius - edge, faceBottom = edge + BUTTON_LIP;
    // Cream has too little hue of its own to shade with.
    const Color side = color == BUTTON_CREAM ? Color::Hex(0xE8B872) : Shade(color, 0.26f);
    return Sketch(112, 96)
        .Box(0, shape.radius, edge > 0 ? Shade(side, 0.5f) : Color::CLEAR)
        .Box(edge, inner, side)
        .Box({edge, edge, edge, faceBottom}, inner, Highlight(color, 0.55f), color)
        .Box({edge, edge + 4, edge, faceBottom}, inner, Highlight(color, 0.22f), Shade(color, 0.03f))
        .Line(fmt::format("M{} {} q2 -5 8 -7", edge + 4 + inner * 0.22f, edge + 13 + inner * 0.22f), 5,
              Highlight(color, 0.8f))
        .Finish({shape.radius + 4, shape.radius + 4, shape.radius + 4, shape.radius + BUTTON_LIP});
}

void RegisterButtons() {
    constexpr std::pair<std::string_view, Color> COLORS[] = {
        {"Green", GREEN}, {"Gray", GRAY},     {"Yellow", YELLOW}, {"Blue", BLUE}, {"Pink", PINK},
        {"Red", RED},     {"Orange", ORANGE}, {"Purple", PURPLE}, {"Teal", TEAL}, {"Cream", BUTTON_CREAM}};
    constexpr ButtonShape SHAPES[] = {{"", 28, 4}, {"2", 22, 3.5f}, {"3", 38, 4}, {"_noOutline", 22, 0}};
    // Ten colours in four shapes make 40 sprites, with names such as "Btn_Green2". The lambda
    // copies the colour and the shape, because both tables are gone once this function returns.
    for (const auto& [name, color] : COLORS)
        for (const ButtonShape& shape : SHAPES)
            AddSprite(fmt::format("Btn_{}{}", name, shape.suffix),
                      [color, shape] { return ButtonSprite(color, shape); });
}

// An outlined surface whose thickness shows along its bottom.
Sketch Slab(float radius, float outline, float lip, Color face, Color side, Color edge) {
    // The 8 extra units leave a stretchable middle of 6 once AddSlab has taken radius + 1 at
    // either end. The panel is 96 x 108 with borders of 45 at the left, top and right and 57 at
    // the bottom.
    const float length = 2 * radius + 8;
    return Sketch(length, length + lip)
        .Box(0, radius, edge)
        .Box(outline, radius - outline, side)
        .Box({outline, outline, outline, outline + lip}, radius - outline, face);
}

void AddSlab(std::string name, float radius, float outline, float lip, Color face, Color side, Color edge) {
    AddSprite(std::move(name), [=] {
        return Slab(radius, outline, lip, face, side, edge)
            .Finish({radius + 1, radius + 1, radius + 1, radius + 1 + lip});
    });
}

void RegisterSurfaces() {
    AddSlab("Panel", PANEL_RADIUS, PANEL_OUTLINE, 12, CREAM, Color::Hex(0xE9C48E), INK);
    AddSlab("Card", 26, 3, 5, WHITE, Color::Hex(0xF3DFBC), Color::Hex(0xE2BE8A));
    AddSlab("Balloon", 26, 4, 0, WHITE, WHITE, INK);
    AddSprite("BalloonTail", [] {
        // The ink follows only the two slanting sides. The open top, 5 high, can thus lie over the
        // balloon's outline of 4 and join the two white areas.
        return Sketch(40, 24).Shape("M3 0H37V5L20 21L3 5Z", WHITE).Line("M3 5L20 21L37 5", 4, INK).Finish();
    });
    AddSprite("Well", [] {
        // The darker strip of 5 is at the top here, not at the bottom as on a slab, so the surface
        // looks sunken.
        return Sketch(64, 68).Box(0, 26, Shade(SAND, 0.09f)).Box({0, 5, 0, 0}, 26, SAND).Finish({27, 32, 27, 27});
    });
    AddSprite("GaugeTrack", [] { return Sketch(48, 44).Box(0, 21, INK).Box({4, 7, 4, 4}, 17, PLUM).Finish(21); });
    AddSprite("Knob",
              [] { return Sketch(64, 64).Box(0, 32, INK).Box(4, 28, SAND).Box({6, 4, 6, 11}, 26, WHITE).Finish(); });
    AddSprite("Badge", [] {
        return Sketch(40, 40).Box(0, 20, WHITE).Box(3, 17, Highlight(RED, 0.15f), Shade(RED, 0.1f)).Finish();
    });
}

SpritePtr RaysSprite() {
    constexpr float RAYS = 12, SOFTNESS = 6;
    return Sprite::FromPainter({.size = Vec2(256)}, [](int width, int height) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f) / Vec2(width, height) * 2.f - 1.f;
                // Twelve rays, one every 30 degrees. The factor must be whole, or a seam would
                // show where atan2 jumps from pi to -pi. SOFTNESS steepens the wave, so that only
                // cosines between -1/6 and 1/6 fall on a soft edge.
                const float ray = Clamp01(0.5f + std::cos(std::atan2(point.y, point.x) * RAYS) * SOFTNESS / 2);
                const float fade = Clamp01(1 - Length(point));
                // Between rays the light falls off with the square of the fade, within a ray more
                // slowly. Halfway out the opacity is 0.5 x 0.5 = 0.25 between them and 0.5 x 1.6 =
                // 0.8 in one. Near the centre the product passes 1 and is clamped.
                bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * Clamp01(fade * Lerp(fade, 1.6f, ray)))};
            }
        }
        return bitmap;
    });
}

void RegisterTintables() {
    static constexpr Color PURE = Color::WHITE;
    AddSprite("Round", [] { return Sketch(72, 72).Box(0, ROUND_RADIUS, PURE).Finish(ROUND_RADIUS); });
    AddSprite("RoundFrame", [] { return Sketch(72, 72).Frame(7, ROUND_RADIUS, PURE).Finish(ROUND_RADIUS); });
    AddSprite("GaugeFill", [] {
        return Sketch(40, 36).Box(0, 17, Color{0.82f, 0.82f, 0.86f}).Box({1, 0, 1, 7}, 16, PURE).Finish(17);
    });
    AddSlab("Pill", 20, 3, 4, PURE, {0.8f, 0.78f, 0.84f}, INK);
    AddSprite("Disc", [] { return Sketch(128, 128).Box(0, 64, PURE).Finish(); });
    AddSprite("Ring", [] { return Sketch(128, 128).Frame(18, 64, PURE).Finish(); });
    AddSprite("Glow", Sprite::SoftDisc);
    AddSprite("Rays", RaysSprite);

    constexpr std::pair<const char*, const char*> GLYPHS[] = {{"Cross", "M17 17L47 47M47 17L17 47"},
                                                              {"Check", "M13 33L26 46L51 18"},
                                                              {"Chevron", "M15 24L32 41L49 24"},
                                                              {"Plus", "M32 13V51M13 32H51"}};
    // The same path is drawn twice, and the wider ink stroke shows as an outline of (21 - 12) / 2
    // = 4.5.
    for (const auto& [name, path] : GLYPHS)
        AddSprite(name, [path] { return Sketch(64, 64).Line(path, 21, INK).Line(path, 12, PURE).Finish(); });
}

SpritePtr DrawBand(Color color) {
    static constexpr float WIDTH = 112, HEIGHT = 104, RADIUS = PANEL_RADIUS - PANEL_OUTLINE;
    // Follows the inside of the panel's top corners.
    const auto band = [](float top, float bottom) {
        // Goes up the left side, round both top corners and down the right. It spans 5 to 68 + 39
        // = 107 of 112, so the panel's outline of 5 stays visible at either side.
        return fmt::format("M{0} {1}V{2}a{3} {3} 0 0 1 {3} -{3}H{4}a{3} {3} 0 0 1 {3} {3}V{1}Z", PANEL_OUTLINE, bottom,
                           top + RADIUS, RADIUS, WIDTH - PANEL_RADIUS);
    };
    return Sketch(WIDTH, HEIGHT)
        .Shape(band(PANEL_OUTLINE, HEIGHT), Shade(SAND, 0.05f))
        .Shape(band(PANEL_OUTLINE, HEIGHT - 6), Shade(color, 0.26f))
        .Shape(band(PANEL_OUTLINE, HEIGHT - 15), Highlight(color, 0.5f))
        .Shape(band(PANEL_OUTLINE + 5, HEIGHT - 15), Highlight(color, 0.18f), Shade(color, 0.03f))
        .Finish({PANEL_RADIUS + 2, PANEL_RADIUS + 8, PANEL_RADIUS + 2, 18});
}

}  // namespace

// The weaker channels fade faster, which deepens the hue instead of muddying it.
Color Shade(Color color, float amount) {
    // The small floor avoids a division by zero for black.
    const float strongest = std::max({color.r, color.g, color.b, 0.001f});
    const auto shade = [&](float channel, float rate) {
        // The strongest channel has a factor of 0.85 and an empty one 1.25. With an amount of 0.26
        // and a rate of 1, the strongest keeps 78% and one near zero about 68%.
        return channel * Clamp01(1 - amount * rate * (1.25f - 0.4f * channel / strongest));
    };
    return {shade(color.r, 1), shade(color.g, 1.12f), shade(color.b, 0.9f), color.a};
}

// Color::WHITE is needed in full, as a bare WHITE here is the interface's warmer tone. The target
// takes over the colour's alpha, so only the hue fades.
Color Highlight(Color color, float amount) { return Lerp(color, Color::WHITE.WithAlpha(color.a), amount); }

SpritePtr BandSprite(Color color) {
    const std::string name = "Band_" + color.ToHex();
    // The name holds the colour's hex, so popups with the same band colour share one sprite, drawn
    // from a single registration.
    if (!Resources::Load<Sprite>(name)) AddSprite(name, [color] { return DrawBand(color); });
    return NamedSprite(name);
}

void RegisterSkin() {
    RegisterButtons();
    RegisterSurfaces();
    RegisterTintables();
}

}  // namespace ui
