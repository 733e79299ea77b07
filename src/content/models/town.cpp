/*
 * Builds houses, shops, plants and monuments as Models returned by value. HouseModel and ShopModel
 * both start from Shell, which leaves the +z wall bare, and then move a front of their own, built
 * around z = 0, out to that wall. The ornaments stand alone; fountain, statue and balloons look up
 * the style's theme for colours, and the statue for its food as well.
 */
#include "content/models/town.h"

#include "content/kit/shapes.h"
#include "content/models/items/items.h"

using namespace palette;

namespace {

Model Window(float width, float height) {
    // The bar between the panes stays 0.07 wide at any width: 1.1 gives panes of 0.43 set 0.5
    // apart, and 2.7 gives 1.23 set 1.3 apart.
    return {Plate(width, height, WHITE, 0.08f, 0.05f),
            Plate(width / 2 - 0.12f, height - 0.18f, SKY, 0.04f, 0.07f).Faded(GLASS).Row(2, {width / 2 - 0.05f, 0, 0})};
}

// Four walls on a plinth, with windows on all but the front.
Model Shell(Color paint) {
    const Model windows = Window(1.1f, 1).Row(2, {1.9f, 0, 0}).Up(1.45f);
    // Windows are pushed out along z and then turned, so the side pair uses half of HOUSE_SIZE.x
    // as its distance and the back pair half of HOUSE_SIZE.z.
    return {Box(HOUSE_SIZE, Lighter(paint, 0.6f)), Box({HOUSE_SIZE.x + 0.1f, 0.35f, HOUSE_SIZE.z + 0.1f}, paint),
            windows.At(0, 0, HOUSE_SIZE.x / 2).Yaw(90).Mirrored(), windows.At(0, 0, HOUSE_SIZE.z / 2).Yaw(180)};
}

Model FrontDoor(Color paint) {
    return {Plate(1.1f, 1.8f, WHITE, 0.12f, 0.08f).Up(0.9f), Plate(0.86f, 1.6f, paint, 0.1f, 0.11f).Up(0.85f),
            Knob(0.06f, GOLD, 0.16f).At(0.28f, 0.85f, 0), RoundedBox({1.5f, 0.12f, 0.7f}, PAVEMENT).At(0, 0, 0.3f)};
}

}  // namespace

Model HouseModel(Color paint) {
    const Color roof = Darker(paint, 0.12f);
    // Four layers 0.45 thick rise by 0.36, so they overlap by 0.09. Each step takes 0.5 off the
    // width and 1.1 off the depth; the top one is 3.3 shallower than the first, so HOUSE_SIZE.z
    // must stay above 2.6.
    const Model tiles = Each(4, [&](int i) {
        const float inset = 0.5f * i;
        return RoundedBox({HOUSE_SIZE.x + 0.6f - inset, 0.45f, HOUSE_SIZE.z + 0.7f - 2.2f * inset},
                          i % 2 ? Lighter(roof, 0.12f) : roof, 0.14f)
            .Up(0.36f * i);
    });
    const Model front{FrontDoor(roof), Window(1.1f, 1).At(1.6f, 1.45f, 0).Mirrored()};
    return {Shell(paint), tiles.Up(HOUSE_SIZE.y - 0.1f), front.At(0, 0, HOUSE_SIZE.z / 2),
            RoundedBox({0.55f, 1.5f, 0.55f}, CREAM).At(1.3f, HOUSE_SIZE.y + 0.3f, -0.7f)};
}

Model ShopModel(Color paint) {
    const Model front{FrontDoor(paint).At(1.6f, 0, 0), Window(2.7f, 1.2f).At(-0.7f, 1.15f, 0),
                      Awning(4.8f, 1, paint, WHITE).Up(2.4f)};
    // Put together from y = 0 and lifted as a whole later. The tile and the disc each lie 0.01
    // above the surface under them, to keep the planes apart.
    const Model roof{RoundedBox({HOUSE_SIZE.x + 0.3f, 0.4f, HOUSE_SIZE.z + 0.3f}, paint, 0.12f),
                     Tile(HOUSE_SIZE.x - 0.4f, HOUSE_SIZE.z - 0.4f, Lighter(paint, 0.45f)).Up(0.41f),
                     RoundedBox({1.1f, 0.5f, 0.9f}, STEEL, 0.1f).At(-1.1f, 0.4f, -0.6f),
                     Disc(0.3f, SLATE).At(-1.1f, 0.91f, -0.6f)};
    return {Shell(paint), roof.Up(HOUSE_SIZE.y), front.At(0, 0, HOUSE_SIZE.z / 2)};
}

Model HydrantModel() {
    return {Puck(0.2f, 0.1f, WINE), Cylinder(0.14f, 0.5f, RED), Dome(0.17f, 0.16f, RED).Up(0.5f),
            Capsule({-0.18f, 0.36f, 0}, {0.18f, 0.36f, 0}, 0.07f, GOLD)};
}

Model BlossomTreeModel() {
    const auto cloud = [](float radius) { return Sphere(radius, PINK, 10).Faded(Lighter(PINK, 0.6f)); };
    return {Cone(0.22f, 0.13f, 1.3f, WALNUT, 8), cloud(0.8f).Up(2), cloud(0.55f).At(0, 1.55f, 0.6f).Around(5)};
}

Model FlowersModel(Color bloom) {
    const auto flower = [](Color petals) {
        return Model{Cone(0.1f, 0.02f, 0.22f, FOREST, 4), Disc(0.075f, petals, 6).At(0, 0.23f, 0.09f).Around(5),
                     Disc(0.055f, GOLD, 6).Up(0.24f)};
    };
    return {flower(bloom).At(0.15f, 0, 0.4f).Around(3), flower(WHITE).At(0.55f, 0, -0.6f), flower(WHITE)};
}

Model RockModel() {
    const Color stone = Mix(STEEL, SAND, 0.4f);
    return {Dome(0.5f, 0.5f, Darker(stone, 0.15f), 7).Faded(stone).Scaled(1, 1, 0.8f),
            Dome(0.24f, 0.22f, stone, 6).At(0.55f, 0, 0.2f)};
}

Model CactusModel() {
    const Model arm{Capsule({0, 0, 0}, {0.45f, 0, 0}, 0.14f, FOREST),
                    Capsule({0.45f, 0, 0}, {0.45f, 0.45f, 0}, 0.14f, FOREST)};
    // The fade covers trunk and arms as one model; the flower is added outside it and so stays
    // pink.
    return {Model{Capsule({0, 0.1f, 0}, {0, 1.55f, 0}, 0.24f, FOREST), arm.Up(0.9f), arm.Yaw(180).Up(0.6f)}.Faded(LIME),
            Sphere(0.1f, PINK, 6).Up(1.82f)};
}

Model FountainModel(Style style) {
    const Color spray = Lighter(WATER, 0.55f);
    // Both water discs lie 0.01 or 0.02 above the solid below them. The eight falling jets start
    // just outside the upper bowl's rim of 0.75 and end at a radius of 1, well inside the pool.
    return {Cylinder(1.5f, 0.35f, CREAM, 24),
            Torus(1.45f, 0.16f, ThemeOf(style.stageId).primary).Up(0.38f),
            Disc(1.4f, WATER, 24).Up(0.37f),
            Lathe({{0.35f, 0.3f}, {0.2f, 0.6f}, {0.2f, 0.95f}, {0.75f, 1.25f}, {0, 1.25f}}, WHITE, 16),
            Disc(0.66f, WATER, 16).Up(1.26f),
            Capsule({0, 1.3f, 0}, {0, 1.9f, 0}, 0.11f, spray),
            Sphere(0.1f, spray, 6).At(0, 1.8f, 0.33f).Around(6),
            Capsule({0, 1.15f, 0.8f}, {0, 0.42f, 1.0f}, 0.06f, spray).Around(8)};
}

Model StatueModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    // The food is scaled before it is lifted, so its foot lands at 0.95, the top of the gold disc.
    return {Puck(1.3f, 0.3f, CREAM, 20), Cylinder(1, 0.8f, theme.primary, 20), Puck(1.15f, 0.2f, GOLD, 20).Up(0.75f),
            Star(0.2f, 0.06f, GOLD).At(0, 0.52f, 0.98f).Around(8), ItemModel(theme.signature).Scaled(4.4f).Up(0.95f)};
}

Model BalloonsModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Color colors[] = {theme.primary, theme.accent, WHITE, SKY};
    // Odd balloons hang higher and closer in, so the ring of eight doesn't crowd. Adding i / 4
    // shifts the colours by one for the second half: balloon 0 takes colour 0 and balloon 4,
    // opposite, takes colour 1, where i % 4 alone would match them.
    return {Puck(0.3f, 0.25f, GOLD), Each(8, [&](int i) {
                const Vec3 top{0, i % 2 ? 2.5f : 1.9f, i % 2 ? 0.35f : 0.6f};
                return Model{Rod({0, 0.2f, 0}, top, 0.012f, WHITE),
                             Ellipsoid({0.3f, 0.36f, 0.3f}, colors[(i + i / 4) % 4], 10).At(top)}
                    .Yaw(45.0f * i);
            })};
}
