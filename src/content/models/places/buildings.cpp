#include "content/models/places/buildings.h"

#include "content/kit/shapes.h"
#include "content/models/facilities/style.h"

using namespace palette;

namespace {

constexpr Color BRICK = Mix(CORAL, WALNUT, 0.45f);
constexpr Color STONE = Mix(CREAM, STEEL, 0.45f);

// The plainer form has one light.
Model Pane(float width, float height, Color glass) {
    if (PlainShapes::Active())
        return {Plate(width, height, WHITE, 0.08f, 0.05f), Plate(width - 0.14f, height - 0.14f, glass, 0.02f, 0.07f)};
    return {Plate(width, height, WHITE, 0.08f, 0.05f), Plate(width / 2 - 0.09f, height / 2 - 0.09f, glass, 0.02f, 0.07f)
                                                           .Row(2, {width / 2 - 0.04f, 0, 0})
                                                           .Row(2, {0, height / 2 - 0.04f, 0})};
}

Model ChimneyStack(Color color) {
    return {Box({0.9f, 1, 0.5f}, color), Cylinder(0.13f, 0.3f, CORAL, 8).Row(2, {0.42f, 0, 0}).Up(1)};
}

}  // namespace

Model GableRoof(float width, float height, float depth, Color color) {
    return Prism({{-width / 2, -height / 3}, {width / 2, -height / 3}, {0, 2 * height / 3}}, depth, color)
        .At(0, height / 3, -depth / 2);
}

Model TownhouseModel(Color paint) {
    constexpr Vec3 SIZE = TOWNHOUSE_SIZE;
    // The plainer shutters are one board behind the window, and the flowers one bed.
    const Model shutters =
        PlainShapes::Active() ? Plate(1.26f, 1.1f, paint) : Plate(0.26f, 1.1f, paint).At(0.5f, 0, 0).Mirrored();
    const Model window{Pane(0.7f, 1.1f, SKY), shutters, RoundedBox({0.95f, 0.2f, 0.3f}, CHARCOAL).At(0, -0.72f, 0.12f),
                       PlainShapes::Active() ? Box({0.8f, 0.16f, 0.2f}, ROSE).At(0, -0.56f, 0.16f)
                                             : Sphere(0.12f, ROSE, 6).Row(3, {0.28f, 0, 0}).At(0, -0.48f, 0.16f)};
    const Model storey = window.Row(2, {1.8f, 0, 0}).At(0, 3.3f, SIZE.z / 2);
    const Model shop{Pane(1.9f, 1.2f, GLASS).At(-0.65f, 1.1f, 0), Plate(0.85f, 1.7f, paint, 0.1f).At(1.15f, 0.85f, 0),
                     Awning(3.7f, 0.8f, paint, WHITE).Up(2.2f)};
    const Model dormer{RoundedBox({0.8f, 0.85f, 0.7f}, CREAM, 0.12f), Knob(0.24f, SKY).At(0, 0.48f, 0.35f)};
    const Model roof{Box({SIZE.x + 0.2f, 0.15f, SIZE.z + 0.2f}, WHITE),
                     Box({SIZE.x, 1.4f, SIZE.z}, Mix(SLATE, NAVY, 0.3f)).Tapered(0.7f, 0.7f).Faded(SLATE),
                     dormer.At(0, 0.15f, 1.6f).Around(4), ChimneyStack(CREAM).At(0.7f, 1.1f, -0.6f)};
    return {Box(SIZE, Mix(CREAM, paint, 0.22f)), storey.Around(4), storey.Up(-2).Yaw(90).Mirrored(),
            shop.At(0, 0, SIZE.z / 2), roof.Up(SIZE.y)};
}

Model BrickHouseModel(Color door, Color roof) {
    constexpr Vec3 SIZE{TOWNHOUSE_SIZE.x, 3.6f, TOWNHOUSE_SIZE.z};
    const Color lit = Lighter(YELLOW, 0.4f);
    const Model storey = Pane(0.8f, 0.95f, lit).Row(2, {1.8f, 0, 0}).At(0, 2.8f, SIZE.z / 2);
    const Model bay{RoundedBox({1.7f, 1.7f, 0.8f}, CREAM), Pane(1.3f, 1, lit).At(0, 1, 0.4f),
                    RoundedBox({1.9f, 0.16f, 1}, roof).Up(1.7f)};
    const Model entrance{Plate(1.05f, 1.85f, WHITE, 0.2f).Up(0.92f), Plate(0.8f, 1.6f, door, 0.15f, 0.06f).Up(0.82f),
                         Knob(0.06f, GOLD, 0.1f).At(0.24f, 0.85f, 0)};
    const Model slope = RoundedBox({2.9f, 0.24f, SIZE.z + 0.5f}, roof, 0.1f).Roll(-37).At(1.05f, 0.66f, 0);
    return {Box(SIZE, BRICK),
            Box({SIZE.x + 0.06f, 0.12f, SIZE.z + 0.06f}, CREAM).Up(2.05f),
            storey.Around(4),
            storey.Up(-1.6f).Yaw(90).Mirrored(),
            Model{bay.At(-0.8f, 0, 0), entrance.At(1.1f, 0, 0), Knob(0.28f, CREAM).Up(4.15f)}.At(0, 0, SIZE.z / 2),
            Model{GableRoof(SIZE.x, 1.5f, SIZE.z, BRICK), slope.Mirrored()}.Up(SIZE.y),
            ChimneyStack(BRICK).At(1, 4.4f, -0.9f)};
}

Model BeachHutModel(Color paint) {
    const Model boards =
        Each(7, [&](int i) { return Box({0.28f, 1.7f, 1.9f}, i % 2 ? WHITE : paint).At(0.28f * (i - 3), 0, 0); });
    const Model slope = RoundedBox({1.5f, 0.12f, 2.3f}, Darker(paint, 0.1f)).Roll(-35).At(0.55f, 0.28f, 0);
    return {boards, Model{GableRoof(1.96f, 0.7f, 1.9f, WHITE), slope.Mirrored()}.Up(1.7f),
            Model{Plate(0.8f, 1.4f, PINE, 0.1f).Up(0.7f), Knob(0.16f, GLASS, 0.05f).Up(1.05f)}.At(0, 0, 0.95f)};
}

Model RampartModel() {
    const Model banner{Plate(0.8f, 1.4f, WINE, 0.1f), Star(0.24f, 0.06f, GOLD).Up(0.1f)};
    return {Box({RAMPART_LENGTH, 2.8f, 1.2f}, Darker(STONE, 0.08f)).Faded(STONE),
            RoundedBox({0.7f, 0.55f, 1.3f}, STONE).Row(5, {1.2f, 0, 0}).Up(2.75f),
            banner.Row(2, {2.4f, 0, 0}).At(0, 1.8f, 0.6f).MirroredZ()};
}

Model TurretModel(Color roof, Color flag) {
    return {Cylinder(1.3f, 4.2f, Darker(STONE, 0.08f), 16).Faded(STONE),
            Puck(1.55f, 0.5f, STONE, 16).Up(3.9f),
            Plate(0.4f, 0.85f, NAVY, 0.2f, 0.08f).At(0, 2.9f, 1.25f).Around(6),
            Cone(1.6f, 0.04f, 2.2f, roof, 16).Faded(Lighter(roof)).Up(4.35f),
            Cylinder(0.04f, 1, GOLD, 6).Up(6.4f),
            Plate(0.8f, 0.45f, flag).At(0.42f, 7.12f, 0)};
}

Model SentryBoxModel(Color paint) {
    const Model guard{Capsule({0.1f, 0.1f, 0}, {0.1f, 0.45f, 0}, 0.1f, INK).Mirrored(),
                      RoundedBox({0.5f, 0.5f, 0.32f}, RED, 0.14f).Up(0.45f),
                      Knob(0.03f, GOLD).Row(3, {0, 0.12f, 0}).At(0, 0.72f, 0.16f),
                      Sphere(0.24f, Mix(SAND, CORAL, 0.3f)).Up(1.12f),
                      Sphere(0.03f, INK, 5).At(0.08f, 1.1f, 0.22f).Mirrored(),
                      Ellipsoid({0.27f, 0.34f, 0.27f}, INK).At(0, 1.48f, -0.03f)};
    return {Box({1.1f, 2, 0.6f}, paint).At(0, 0, -0.3f), Plate(0.8f, 1.8f, WHITE, 0.35f).Up(0.95f),
            GableRoof(1.4f, 0.55f, 0.9f, GOLD).At(0, 2, -0.3f), guard.At(0, 0, 0.3f)};
}
