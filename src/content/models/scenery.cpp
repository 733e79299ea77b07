/*
 * Builds the walls, sign, plants and street furniture of a restaurant as Models returned by value.
 * Many parts are shaped with their foot near the origin, turned or repeated about it, and only
 * then lifted into place. WallModel and SignPostModel take colours from the style, and the wall
 * also gets a window frame chosen by the theme's region; the rest are coloured by their arguments
 * or the fixed palette.
 */
#include "content/models/scenery.h"

#include <algorithm>

#include "content/kit/shapes.h"
#include "content/models/items/items.h"

using namespace palette;

namespace {

Model Foliage(float radius, Color color) {
    return Sphere(radius, Darker(color, 0.15f), 10).Faded(Mix(color, LIME, 0.45f));
}

// What frames a window in each region, to be put where the window is. The plainer flowers are one bed.
Model WindowSurround(const Theme& theme) {
    switch (theme.region) {
        case Region::Continent:
            return {Plate(0.22f, 0.86f, theme.accent).At(0.82f, 0, 0).Mirrored(),
                    RoundedBox({1.2f, 0.14f, 0.2f}, theme.wood).Up(-0.56f),
                    PlainShapes::Active() ? Box({1.05f, 0.14f, 0.16f}, ROSE).At(0, -0.45f, 0.06f)
                                          : Sphere(0.09f, ROSE, 5).Row(4, {0.28f, 0, 0}).At(0, -0.38f, 0.06f)};
        case Region::Island:
            return {Plate(0.16f, 1.4f, theme.wood).At(0.9f, -0.04f, 0).Mirrored(),
                    Plate(1.3f, 0.04f, WHITE, 0.01f, 0.05f), Plate(1.7f, 0.1f, theme.wood, 0.02f, 0.07f).Up(-0.5f)};
        case Region::Beach: return Awning(1.8f, 0.4f, theme.accent, WHITE).Up(0.62f);
        default: return {};
    }
}

}  // namespace

Model WallModel(Style style, float length, bool windows) {
    constexpr float WINDOW_SPACING = 2;
    const Theme& theme = ThemeOf(style.stageId);
    const float height = windows ? WINDOW_WALL_HEIGHT : LOW_WALL_HEIGHT;
    const Model window{Plate(1.4f, 0.86f, WHITE, 0.12f), When(windows, WindowSurround(theme)),
                       Plate(0.58f, 0.7f, SKY, 0.06f, 0.04f).Faded(GLASS).Row(2, {0.65f, 0, 0})};
    // Rounds down to whole windows: a length of 10.45 gives 5, spread 2.09 apart. A low wall, or
    // one shorter than 2, gets none.
    const int count = windows ? static_cast<int>(length / WINDOW_SPACING) : 0;
    // The body stops 0.05 below the full height, hidden inside the cap, so their tops never share
    // a plane. The max keeps the step finite when there are no windows.
    return {Box({length, height - 0.05f, WALL_THICKNESS}, theme.wall),
            Box({length + 0.02f, 0.4f, WALL_THICKNESS + 0.04f}, Lighter(theme.primary, 0.15f)),
            RoundedBox({length + 2 * WALL_CAP, 0.13f, WALL_DRAWN_THICKNESS}, theme.primary).Up(height - 0.13f),
            window.Row(count, {length / std::max(count, 1), 0, 0}).At(0, 1.12f, WALL_THICKNESS / 2).MirroredZ()};
}

Model SignPostModel(Style style) {
    const Finish finish(style);
    // The food is scaled before it is lifted; the other way round, its height of 2.78 would be
    // tripled too. The twelve bulbs sit at 0.95, the radius of the disc behind them.
    return {Puck(0.5f, 0.25f, finish.main),           Cylinder(0.13f, 2.6f, WHITE),
            Puck(0.95f, 0.24f, finish.main).Up(2.5f), Sphere(0.08f, Lighter(YELLOW)).At(0, 2.62f, 0.95f).Around(12),
            Puck(0.82f, 0.1f, WHITE).Up(2.7f),        ItemModel(finish.signature).Scaled(3).Up(2.78f)};
}

Model PlantModel(Color pot) {
    // Raised by nearly its half height, so the leaf's foot is close to the origin and each Pitch
    // swings it from the foot, not the middle.
    const Model leaf = Ellipsoid({0.15f, 0.36f, 0.04f}, FOREST, 8).Faded(LIME).Up(0.33f);
    return {Cone(0.2f, 0.28f, 0.42f, pot), Torus(0.27f, 0.05f, Lighter(pot)).Up(0.42f), Disc(0.25f, COCOA).Up(0.43f),
            leaf.Pitch(48).Around(6).Up(0.42f), leaf.Pitch(16).Around(3).Up(0.52f)};
}

Model BushModel(Color blossom) {
    return {Foliage(0.5f, GREEN).Up(0.32f), Foliage(0.36f, GREEN).At(0.48f, 0.22f, 0).Mirrored(),
            Strewn(Sphere(0.06f, blossom, 5), 7, 0.5f, 0.5f, {blossom, WHITE}).Up(0.32f)};
}

Model TreeModel(Color leaves) {
    return {Cone(0.24f, 0.15f, 1.3f, WALNUT, 8), Foliage(0.85f, leaves).Up(2.1f),
            Foliage(0.6f, leaves).At(0, 1.55f, 0.55f).Around(4)};
}

Model PineModel() {
    // Each cone is narrower than the one below and starts before that one ends: the first reaches
    // 1.75, the second begins at 1.17.
    return {Cylinder(0.17f, 0.7f, WALNUT, 8), Each(3, [](int i) {
                return Cone(1.0f - 0.23f * i, 0.06f, 1.2f - 0.1f * i, FOREST, 10).Faded(GREEN).Up(0.55f + 0.62f * i);
            })};
}

Model PalmModel() {
    // Roughly where the trunk's last segment ends, as its curve grows with the square of i to x =
    // 0.325 and leans on from there. Change the two together, or the fronds will float beside the
    // trunk.
    constexpr Vec3 CROWN{0.4f, 2.65f, 0};
    const Model trunk = Each(6, [](int i) {
        return Cone(0.13f, 0.19f, 0.48f, i % 2 ? OAK : KRAFT, 8).Roll(-3.0f * i).At(0.013f * i * i, i * 0.44f, 0);
    });
    const Model frond = Ellipsoid({0.26f, 0.06f, 0.7f}, FOREST, 8).Faded(GREEN).At(0, 0, 0.62f);
    return {trunk, Model{frond.Pitch(20).Around(6), frond.Scaled(0.75f).Pitch(-18).Yaw(30).Around(3),
                         Sphere(0.13f, COCOA).At(0, -0.22f, 0.2f).Around(3)}
                       .At(CROWN)};
}

Model StreetLampModel(Color iron) {
    return {Lathe({{0.2f, 0}, {0.2f, 0.1f}, {0.1f, 0.22f}, {0.055f, 0.6f}, {0.05f, 2.1f}, {0.15f, 2.2f}}, iron, 8),
            Sphere(0.22f, Lighter(YELLOW, 0.55f)).Up(2.36f), Cone(0.16f, 0.02f, 0.16f, iron).Up(2.52f)};
}

Model BenchModel(Color wood) {
    const Model slat = RoundedBox({1.6f, 0.06f, 0.15f}, wood, 0.03f);
    const Model frame{RoundedBox({0.08f, 0.38f, 0.48f}, CHARCOAL, 0.03f),
                      Rod({0, 0.3f, -0.24f}, {0, 0.85f, -0.34f}, 0.04f, CHARCOAL)};
    return {slat.Row(3, {0, 0, 0.17f}).Up(0.36f), slat.Row(2, {0, 0, 0.18f}).Pitch(80).At(0, 0.7f, -0.28f),
            frame.At(0.62f, 0, 0).Mirrored()};
}

Model FenceModel(float length, Color paint) {
    // At least two pickets. A length of 3 gives 8, set 0.375 apart; dividing the length by the
    // count leaves half a step at either end, so equal fences placed end to end keep an even
    // rhythm.
    const int pickets = std::max(2, static_cast<int>(length / 0.36f));
    const Model picket =
        Prism({{-0.09f, -0.35f}, {0.09f, -0.35f}, {0.09f, 0.27f}, {0, 0.38f}, {-0.09f, 0.27f}}, 0.06f, paint)
            .At(0, 0.35f, -0.03f);
    return {picket.Row(pickets, {length / pickets, 0, 0}),
            Box({length, 0.08f, 0.04f}, Darker(paint, 0.08f)).Row(2, {0, 0.26f, 0}).Up(0.28f)};
}
