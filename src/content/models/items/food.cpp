/*
 * Builds dishes and drinks from primitive shapes, stacked at fixed heights that start at or near
 * zero. Many layers overlap a little, and flat pieces lie a few thousandths above what they cover,
 * so moving one part usually means moving those above it. Several builders check
 * PlainShapes::Active() and return a simpler form; the flag has to be set when the builder is
 * called.
 */
#include "content/models/items/food.h"

#include "content/kit/shapes.h"

using namespace palette;

namespace {

constexpr Color DOUGH = Color::Hex(0xF8C878);
constexpr Color FRIED = Color::Hex(0xFFD24F);
constexpr Color COFFEE = Color::Hex(0x9B5B34);
constexpr Color SAUSAGE = Color::Hex(0xD9573B);

// The ends lie 0.05 apart sideways, which makes the straw lean. Callers start it inside the drink
// or lid, so its foot stays hidden.
Model Straw(float from, float to, Color color) { return Rod({0.02f, from, 0}, {0.07f, to, 0}, 0.022f, color); }

Model Cherry() { return Sphere(0.05f, RED).Up(0.04f); }

// Piped cream or soft ice.
Model Swirl(float radius, float height, Color color) {
    // The profile is drawn at unit size and scaled afterwards: the cupcake's 0.2 by 0.22 swirl,
    // set at 0.2, ends in a tip at 0.42, where its cherry is centred.
    return Lathe({{0.85f, 0},
                  {1, 0.16f},
                  {0.88f, 0.33f},
                  {0.66f, 0.37f},
                  {0.72f, 0.5f},
                  {0.58f, 0.65f},
                  {0.36f, 0.68f},
                  {0.36f, 0.82f},
                  {0, 1}},
                 color, 10)
        .Scaled(radius, height, radius);
}

Model CupAndSaucer(Color china, Color rim, Color drink) {
    // Both forms keep the drink at 0.255 and the rim at 0.28, since MilkCoffee and Tea lay their
    // decorations at those heights.
    if (PlainShapes::Active()) {
        return {Cone(0.16f, 0.25f, 0.04f, rim, 8),
                Lathe({{0.08f, 0.04f}, {0.18f, 0.18f}, {0.185f, 0.28f}, {0.15f, 0.28f}}, china, 6),
                Disc(0.155f, drink, 6).Up(0.255f), Box({0.05f, 0.1f, 0.03f}, china).At(0.2f, 0.13f, 0)};
    }
    return {Cone(0.16f, 0.25f, 0.04f, rim),
            Lathe({{0.08f, 0.04f}, {0.15f, 0.09f}, {0.18f, 0.18f}, {0.185f, 0.28f}, {0.155f, 0.28f}, {0.15f, 0.24f}},
                  china),
            Disc(0.155f, drink).Up(0.255f), Torus(0.06f, 0.024f, china).Pitch(90).At(0.2f, 0.18f, 0)};
}

Model Chips(int count, float length) {
    return Each(count, [&](int i) {
        // Runs from about -0.44 to 0.44 for nine chips and drives both lean and place: the first
        // chip is rolled by 11.6 degrees and stands at x -0.107.
        const float across = (i - (count - 1) / 2.0f) / count;
        const Color color = i % 3 == 0 ? Lighter(FRIED, 0.25f) : FRIED;
        // Lengths cycle through three steps, such as 0.32, 0.29 and 0.26. Rolling before At leans
        // a chip about its own foot.
        return Box({0.055f, length - 0.03f * (i % 3), 0.055f}, color)
            .Roll(-across * 26)
            .At(across * 0.24f, 0, i % 2 ? 0.045f : -0.045f);
    });
}

}  // namespace

namespace food {

Model Burger() {
    // Up to the top bun, a layer starts 0.005 to 0.01 under the top of the one below, so no gap
    // shows. The cheese passes the patty just at its corners: half its side is 0.21, half its
    // diagonal about 0.3, the patty's radius 0.25.
    return {Puck(0.23f, 0.08f, CRUST, 12),
            Puck(0.25f, 0.08f, COCOA, 12).Up(0.07f),
            Box({0.42f, 0.02f, 0.42f}, YELLOW).Yaw(20).Up(0.145f),
            Cone(0.275f, 0.22f, 0.035f, LIME, 9).Up(0.16f),
            Cylinder(0.235f, 0.03f, RED, 12).Up(0.19f),
            Dome(0.24f, 0.15f, CRUST, 12).Faded(Darker(CRUST, 0.1f)).Up(0.215f),
            Strewn(Tile(0.025f, 0.045f, CREAM), 9, 0.24f, 0.15f, {CREAM}).Up(0.22f)};
}

Model Pizza() {
    // The cheese stops at radius 0.185 and leaves a ring of sauce showing. For the green leaf, the
    // first Yaw turns it on the spot, while the second, after At, moves it 36 degrees round the
    // pizza, half the 72 between five copies, and so between the sausage slices.
    return {Cylinder(0.27f, 0.07f, DOUGH),
            Torus(0.25f, 0.05f, CRUST).Up(0.08f),
            Disc(0.23f, RED).Up(0.085f),
            Cylinder(0.185f, 0.1f, Lighter(YELLOW, 0.2f), 10),
            Disc(0.045f, SAUSAGE, 8).At(0, 0.105f, 0.12f).Around(5),
            Disc(0.04f, SAUSAGE, 8).Up(0.105f),
            Tile(0.03f, 0.055f, GREEN).Yaw(30).At(0, 0.108f, 0.1f).Yaw(36).Around(5)};
}

Model Pancakes() {
    const Color syrup = Color::Hex(0xC2692A);
    // The middle pancake is pushed aside by 0.02. The 0.075 step is less than the 0.08 thickness,
    // so the stack has no gaps.
    return {Each(3, [](int i) { return Puck(0.25f, 0.08f, DOUGH, 12).Faded(CRUST).At(i % 2 * 0.02f, i * 0.075f, 0); }),
            Puck(0.16f, 0.03f, syrup).Up(0.215f),
            Ellipsoid({0.06f, 0.03f, 0.08f}, syrup).Pitch(12).At(0, 0.21f, 0.17f).Yaw(20).Around(4),
            Box({0.11f, 0.045f, 0.11f}, Lighter(YELLOW)).Yaw(20).Up(0.24f)};
}

Model Croissant() {
    const bool plain = PlainShapes::Active();
    // Lifts a roll by its own half height, so that all sizes rest on the ground, and sets it 0.19
    // behind the origin before the yaw, which therefore carries it along an arc. Larger angles
    // with smaller sizes form the tapering horns.
    const auto roll = [plain](float angle, float size, Color color) {
        return Ellipsoid({size * 0.75f, size, size * 1.15f}, color, plain ? 5 : 8)
            .Faded(Darker(color, 0.12f))
            .At(0, size, -0.19f)
            .Yaw(angle);
    };
    const Model half =
        plain ? Model{roll(40, 0.095f, DOUGH), roll(80, 0.06f, CRUST)}
              : Model{roll(30, 0.1f, DOUGH), roll(56, 0.08f, CRUST), roll(78, 0.06f, DOUGH), roll(96, 0.042f, CRUST)};
    return Model{roll(0, 0.12f, CRUST), half.Mirrored()}.At(0, 0, 0.11f).Scaled(1.12f);
}

Model Macaron() {
    return {Puck(0.24f, 0.1f, LILAC, 12), Puck(0.215f, 0.08f, WHITE, 12).Up(0.085f),
            Puck(0.245f, 0.045f, Darker(LILAC, 0.1f), 12).Up(0.15f), Dome(0.235f, 0.1f, LILAC, 12).Up(0.18f),
            Heart(0.07f, 0.02f, ROSE).Pitch(-90).Up(0.27f)};
}

Model Donut(Color icing) {
    // The Yaw before At spins a sprinkle in place; the one after it spreads the ten round the
    // ring, 36 degrees apart. Their radii, 0.15 and 0.18, fall on the flat of the icing, between
    // 0.135 and 0.2.
    const Model sprinkles = Each(10, [](int i) {
        const Color colors[] = {WHITE, YELLOW, SKY, MINT};
        return Tile(0.022f, 0.06f, colors[i % 4]).Yaw(i * 70.0f).At(0, 0.207f, 0.15f + 0.03f * (i % 2)).Yaw(i * 36.0f);
    });
    return {
        Torus(0.165f, 0.09f, CRUST).Up(0.09f),
        Lathe({{0.26f, 0.1f}, {0.245f, 0.16f}, {0.2f, 0.2f}, {0.135f, 0.2f}, {0.085f, 0.165f}, {0.07f, 0.11f}}, icing),
        sprinkles};
}

Model Pie() {
    if (PlainShapes::Active()) {
        const Model strip = Tile(0.05f, 0.4f, DOUGH).Row(3, {0.12f, 0, 0});
        return {Cone(0.19f, 0.25f, 0.14f, STEEL, 8), Cylinder(0.25f, 0.06f, CRUST, 8).Up(0.135f),
                Disc(0.2f, WINE, 8).Up(0.197f), Model{strip, strip.Yaw(90).Up(0.002f)}.Up(0.2f)};
    }
    // The outer bars are shorter to stay inside the round crust: their ends, 0.115 aside and 0.17
    // along, are about 0.205 from the centre.
    const Model lattice =
        Model{Box({0.045f, 0.025f, 0.42f}, DOUGH), Box({0.045f, 0.025f, 0.34f}, DOUGH).At(0.115f, 0, 0).Mirrored()}.Up(
            0.17f);
    return {Cone(0.19f, 0.25f, 0.14f, STEEL), Cylinder(0.23f, 0.04f, WINE).Up(0.135f),
            Torus(0.235f, 0.045f, CRUST).Up(0.17f), lattice, lattice.Yaw(90).Up(0.006f)};
}

Model Cupcake() {
    if (PlainShapes::Active()) {
        return {Cone(0.14f, 0.2f, 0.17f, GOLD, 6).Striped(Darker(GOLD, 0.14f), 6),
                Dome(0.215f, 0.1f, COCOA, 6).Up(0.15f), Cone(0.2f, 0.04f, 0.2f, Lighter(SKY, 0.45f), 6).Up(0.2f),
                Cherry().Up(0.38f)};
    }
    return {Cone(0.14f, 0.2f, 0.17f, GOLD, 16).Striped(Darker(GOLD, 0.14f), 16), Puck(0.215f, 0.07f, COCOA).Up(0.15f),
            Swirl(0.2f, 0.22f, Lighter(SKY, 0.45f)).Up(0.2f), Cherry().Up(0.38f)};
}

Model CarrotCake() {
    const Color sponge = Color::Hex(0xD98340);
    const Model carrot{Cone(0.01f, 0.045f, 0.17f, ORANGE), Sphere(0.04f, GREEN).Up(0.19f)};
    if (PlainShapes::Active()) {
        return {Cylinder(0.23f, 0.2f, sponge, 6), Cylinder(0.238f, 0.04f, CREAM, 6).Up(0.08f),
                Cylinder(0.245f, 0.07f, WHITE, 6).Up(0.19f), carrot.Up(-0.1f).Roll(-90).Yaw(25).Up(0.285f)};
    }
    // Up(-0.1) roughly centres the carrot's length on the origin before it is laid down; without
    // it the carrot would hang off to one side.
    return {Cylinder(0.23f, 0.08f, sponge, 12),
            Cylinder(0.238f, 0.04f, CREAM, 12).Up(0.08f),
            Cylinder(0.23f, 0.08f, sponge, 12).Up(0.12f),
            Puck(0.245f, 0.07f, WHITE, 12).Up(0.19f),
            carrot.Up(-0.1f).Roll(-90).Yaw(25).Up(0.285f),
            Dome(0.04f, 0.05f, CREAM).At(0, 0.255f, 0.185f).Around(7)};
}

Model Hotdog() {
    // Alternating turns of 42 degrees make a zigzag from x -0.16 to 0.16 along the sausage.
    const Model mustard = Each(6, [](int i) {
        return Box({0.1f, 0.02f, 0.028f}, YELLOW).Yaw(i % 2 ? 42 : -42).At(-0.16f + i * 0.064f, 0.205f, 0);
    });
    if (PlainShapes::Active()) {
        return {Rod({-0.24f, 0.085f, 0.07f}, {0.24f, 0.085f, 0.07f}, 0.085f, CRUST, 6).MirroredZ(),
                Rod({-0.29f, 0.145f, 0}, {0.29f, 0.145f, 0}, 0.068f, SAUSAGE, 6),
                Box({0.38f, 0.02f, 0.04f}, YELLOW).Up(0.205f)};
    }
    return {Capsule({-0.16f, 0.085f, 0.07f}, {0.16f, 0.085f, 0.07f}, 0.085f, CRUST).MirroredZ(),
            Capsule({-0.22f, 0.145f, 0}, {0.22f, 0.145f, 0}, 0.068f, SAUSAGE), mustard};
}

Model Fries(Color carton) {
    return {RoundedBox({0.28f, 0.26f, 0.2f}, carton, 0.03f).Tapered(1.35f, 1.15f), Chips(9, 0.32f).Up(0.13f),
            Star(0.07f, 0.02f, YELLOW).At(0, 0.13f, 0.1f).MirroredZ()};
}

Model LoadedFries() {
    const Model chip = Box({0.055f, 0.05f, 0.26f}, FRIED);
    return {RoundedBox({0.42f, 0.13f, 0.32f}, TEAL, 0.03f).Tapered(1.25f, 1.3f),
            Strewn(chip, 14, 0.19f, 0.08f, {FRIED, Lighter(FRIED, 0.25f), GOLD}).Scaled(1.1f, 1, 0.8f).Up(0.12f),
            Dome(0.13f, 0.07f, ORANGE, 8).Up(0.235f),
            Strewn(Box({0.04f, 0.02f, 0.04f}, RED), 6, 0.13f, 0.07f, {RED, GREEN, WHITE}).Up(0.235f)};
}

Model Drumstick() {
    return {Ellipsoid({0.18f, 0.13f, 0.14f}, Darker(CRUST, 0.12f)).At(-0.08f, 0.13f, 0),
            Rod({0, 0.13f, 0}, {0.22f, 0.13f, 0}, 0.035f, CREAM),
            Sphere(0.045f, CREAM).At(0.23f, 0.13f, 0.03f).MirroredZ()};
}

Model SoftIce() {
    return {Cone(0.06f, 0.13f, 0.2f, DOUGH, 12).Striped(CRUST, 12), Puck(0.15f, 0.05f, DOUGH).Up(0.18f),
            Swirl(0.16f, 0.27f, Lighter(PINK, 0.3f)).Up(0.22f)};
}

Model Sundae() {
    const Color scoops[] = {PINK, MINT, COFFEE};
    // The glass profile returns to radius 0 at 0.23, which closes it with a flat top; the scoops,
    // centred at 0.27, sink into that.
    return {Lathe({{0.13f, 0}, {0.04f, 0.04f}, {0.04f, 0.08f}, {0.17f, 0.13f}, {0.23f, 0.23f}, {0, 0.23f}}, SKY, 12),
            Each(3, [&](int i) { return Sphere(0.11f, scoops[i]).At(0, 0.27f, 0.1f).Yaw(i * 120.0f + 40); }),
            Sphere(0.09f, WHITE).Up(0.35f), Cherry().Up(0.41f),
            Rod({0.05f, 0.28f, -0.05f}, {0.17f, 0.48f, -0.1f}, 0.024f, DOUGH)};
}

Model Soda(Color cup) {
    // The label follows the cup's slope just outside it: at height 0.11 the cup's radius is 0.135
    // and the label's 0.14. A new cup shape needs new label radii.
    return {Cone(0.12f, 0.165f, 0.33f, cup), Cone(0.14f, 0.154f, 0.1f, WHITE).Up(0.11f),
            Puck(0.18f, 0.045f, WHITE).Up(0.32f), Straw(0.35f, 0.5f, YELLOW)};
}

Model CoffeeToGo() {
    // The marks sit at radius 0.157 because the sleeve has that radius at their height, 0.165.
    return {Cone(0.125f, 0.175f, 0.34f, WHITE), Cone(0.146f, 0.168f, 0.15f, KRAFT).Up(0.09f),
            Puck(0.19f, 0.045f, COCOA).Up(0.33f), Cone(0.15f, 0.13f, 0.04f, COFFEE).Up(0.37f),
            Ellipsoid({0.04f, 0.052f, 0.015f}, COCOA).At(0, 0.165f, 0.157f).Around(3)};
}

Model Milkshake(Color flavour) {
    return {Cone(0.12f, 0.17f, 0.29f, flavour, 12).Striped(WHITE, 12), Swirl(0.175f, 0.16f, WHITE).Up(0.28f),
            Cherry().Up(0.41f), Straw(0.3f, 0.5f, TEAL).At(0.06f, 0, 0)};
}

Model MilkCoffee() { return {CupAndSaucer(WHITE, BLUE, COFFEE), Heart(0.08f, 0.006f, CREAM).Pitch(-90).Up(0.256f)}; }

Model IcedCoffee() {
    return {Cone(0.125f, 0.17f, 0.33f, CREAM).Faded(COFFEE), Torus(0.17f, 0.02f, GLASS).Up(0.33f),
            Box({0.08f, 0.08f, 0.08f}, GLASS).Roll(20).At(0, 0.3f, 0.075f).Around(3), Straw(0.3f, 0.5f, ROSE)};
}

Model Tea() {
    return {CupAndSaucer(MINT, GOLD, Darker(ORANGE, 0.15f)), Torus(0.175f, 0.016f, GOLD).Up(0.28f),
            Knob(0.07f, YELLOW, 0.02f).Yaw(20).At(-0.15f, 0.28f, 0)};
}

Model PineappleDrink() {
    if (PlainShapes::Active()) {
        return {Lathe({{0, 0}, {0.12f, 0}, {0.19f, 0.12f}, {0.14f, 0.33f}, {0, 0.33f}}, GOLD, 6)
                    .Striped(Darker(GOLD, 0.12f), 6),
                Cone(0.08f, 0, 0.16f, GREEN, 4).At(-0.04f, 0.32f, -0.03f), Straw(0.3f, 0.5f, ROSE).At(0.05f, 0, 0.03f)};
    }
    // The leaf's foot is brought near the origin before the pitch, so that five copies splay from
    // one point as a crown; the offset after Around then moves the crown as a whole.
    const Model leaf = Ellipsoid({0.035f, 0.1f, 0.02f}, GREEN, 6).Up(0.08f).Pitch(30);
    return {Lathe({{0, 0}, {0.12f, 0}, {0.18f, 0.09f}, {0.19f, 0.2f}, {0.14f, 0.33f}, {0, 0.33f}}, GOLD, 12)
                .Striped(Darker(GOLD, 0.12f), 12),
            Disc(0.115f, Lighter(YELLOW)).Up(0.335f), leaf.Around(5).At(-0.04f, 0.32f, -0.03f),
            Straw(0.3f, 0.5f, ROSE).At(0.05f, 0, 0.03f)};
}

}  // namespace food
