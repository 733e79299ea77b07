#include "content/models/places/landmarks.h"

#include "content/kit/shapes.h"

using namespace palette;

namespace {

constexpr Color BAUBLES[] = {RED, YELLOW, SKY, PINK};

Model Plinth(float radius, Color color) {
    return {Puck(radius, 0.25f, CREAM, 20), Puck(radius - 0.2f, 0.55f, color, 20)};
}

// Alternate bands up a cone.
Model Banded(float bottom, float top, float height, int bands, Color even, Color odd) {
    return Each(bands, [&](int i) {
        const auto radius = [&](int edge) { return bottom + (top - bottom) * edge / bands; };
        return Cone(radius(i), radius(i + 1), height / bands, i % 2 ? odd : even, 16).Up(height * i / bands);
    });
}

// Copies of something upright, spread round the z axis like spokes.
Model Spoked(const Model& spoke, int count) { return spoke.Pitch(90).Around(count).Pitch(-90); }

}  // namespace

Model RocketModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model fin = Prism({{-0.4f, -0.3f}, {0.5f, -0.9f}, {0.45f, 0.1f}, {-0.4f, 0.8f}}, 0.14f, theme.primary);
    const Model porthole{Knob(0.34f, theme.accent, 0.12f), Knob(0.24f, GLASS, 0.15f)};
    return {Plinth(1.5f, theme.accent),
            Lathe({{0, 0.8f}, {0.5f, 0.8f}, {0.78f, 1.7f}, {0.82f, 2.7f}, {0.64f, 3.7f}}, WHITE, 16),
            Lathe({{0.66f, 3.7f}, {0.4f, 4.35f}, {0, 4.9f}}, theme.primary, 16),
            fin.At(0.9f, 1.45f, -0.07f).Yaw(45).Around(4), porthole.At(0, 2.8f, 0.72f).Around(4)};
}

Model TelescopeModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model tube{Cone(0.25f, 0.4f, 2, WHITE, 12), Puck(0.45f, 0.3f, theme.primary, 12).Up(1.8f),
                     Disc(0.34f, SKY).Up(2.11f)};
    return {Cylinder(1.35f, 1.3f, CREAM, 20), Torus(1.35f, 0.1f, theme.primary).Up(1.3f),
            Dome(1.3f, 1.25f, theme.accent, 20).Faded(BLUE).Up(1.3f), tube.Pitch(48).Up(1.6f),
            Star(0.22f, 0.06f, GOLD).At(0, 0.7f, 1.33f).Around(8)};
}

Model IronTowerModel() {
    const Color iron = Mix(OAK, SLATE, 0.35f);
    const auto stage = [&](Vec2 from, Vec2 to, float girder) {
        const Vec3 foot{from.x, from.y, from.x}, head{to.x, to.y, to.x};
        return Model{Rod(foot, head, girder, iron), Rod(foot, {-to.x, to.y, to.x}, 0.04f, iron).Mirrored()}.Around(4);
    };
    const auto deck = [](float width, float height) { return RoundedBox({width, 0.2f, width}, GOLD).Up(height); };
    return {Slab({3.2f, 0.15f, 3.2f}, CREAM, 0.3f),
            stage({1.25f, 0.1f}, {0.7f, 1.5f}, 0.18f),
            deck(1.9f, 1.45f),
            stage({0.65f, 1.6f}, {0.33f, 3}, 0.12f),
            deck(1.1f, 2.95f),
            stage({0.3f, 3.1f}, {0.08f, 5.4f}, 0.08f),
            deck(0.5f, 5.35f),
            Cone(0.12f, 0.02f, 0.8f, iron, 6).Up(5.5f)};
}

Model CarouselModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model horse{Capsule({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.16f, WHITE),
                      Capsule({0.25f, 0.05f, 0}, {0.36f, 0.36f, 0}, 0.09f, WHITE),
                      Capsule({0.36f, 0.38f, 0}, {0.54f, 0.3f, 0}, 0.09f, WHITE),
                      Capsule({0.2f, 0, 0}, {0.34f, -0.36f, 0}, 0.05f, WHITE).Mirrored(),
                      Puck(0.18f, 0.1f, ROSE).Up(0.1f)};
    return {Plinth(1.7f, theme.accent),
            Cylinder(0.35f, 2.4f, theme.primary),
            Model{Cylinder(0.035f, 2.4f, GOLD, 6), horse.Up(1.1f)}.At(0, 0, 1.15f).Around(5),
            Cone(1.75f, 0.05f, 0.9f, ROSE, 20).Striped(WHITE, 10).Up(2.5f),
            Torus(1.7f, 0.12f, GOLD).Up(2.46f),
            Sphere(0.18f, GOLD).Up(3.45f)};
}

Model WindmillModel(Style style) {
    const Color paint = ThemeOf(style.stageId).primary;
    const Model sail{Box({0.1f, 2.3f, 0.1f}, WALNUT), Box({0.62f, 1.7f, 0.04f}, WHITE).At(0.3f, 0.55f, 0),
                     Box({0.64f, 0.05f, 0.08f}, OAK).Row(4, {0, 0.55f, 0}).At(0.3f, 1.38f, 0)};
    return {Cone(1.35f, 0.9f, 3.2f, SAND, 16).Faded(CREAM), Cone(1.15f, 0.05f, 1.2f, paint, 16).Up(3.2f),
            Plate(0.7f, 1.2f, paint, 0.3f, 0.2f).At(0, 0.55f, 1.18f),
            Model{Spoked(sail, 4).Roll(30), Sphere(0.22f, paint)}.At(0, 3.1f, 1.35f)};
}

Model GazeboModel(Style style) {
    const Color paint = ThemeOf(style.stageId).primary;
    return {Puck(1.55f, 0.25f, CREAM, 20),
            Cylinder(0.09f, 2.1f, WHITE, 8).At(0, 0, 1.3f).Around(6),
            Torus(1.3f, 0.05f, WHITE, 240).Yaw(180).Row(2, {0, 0.3f, 0}).Up(0.7f),
            Lathe({{1.65f, 2}, {0.9f, 2.45f}, {0.35f, 2.95f}, {0, 3.4f}}, paint, 12).Striped(Lighter(paint), 12),
            Sphere(0.16f, PINK, 6).At(0, 2, 1.58f).Around(12),
            Sphere(0.14f, GOLD).Up(3.4f)};
}

Model BigWheelModel(Style style) {
    constexpr float RADIUS = 2.3f, HUB = 3.2f;
    constexpr int CABINS = 8;
    const Color paint = ThemeOf(style.stageId).primary;
    const Model cabins = Each(CABINS, [](int i) {
        const float angle = glm::radians(360.0f * i / CABINS);
        return Model{Cone(0.25f, 0.38f, 0.35f, BAUBLES[i % 4], 10).Up(-0.65f),
                     Dome(0.38f, 0.2f, BAUBLES[i % 4], 10).Up(-0.1f), Cylinder(0.26f, 0.2f, GLASS, 10).Up(-0.3f)}
            .At(RADIUS * std::sin(angle), RADIUS * std::cos(angle), 0.3f);
    });
    const Model wheel{Torus(RADIUS, 0.08f, WHITE).Pitch(90), Torus(RADIUS / 2, 0.06f, paint).Pitch(90),
                      Spoked(Cylinder(0.04f, RADIUS, WHITE, 6), CABINS), Star(0.45f, 0.3f, GOLD), cabins};
    return {Slab({3.6f, 0.2f, 2}, CREAM, 0.3f), Rod({1.4f, 0, -0.6f}, {0, HUB, -0.15f}, 0.12f, paint).Mirrored(),
            wheel.Up(HUB)};
}

Model LighthouseModel() {
    return {Puck(1.5f, 0.5f, Mix(STEEL, SAND, 0.4f), 9),
            Banded(1.05f, 0.65f, 4, 5, WHITE, RED).Up(0.4f),
            Plate(0.55f, 0.9f, NAVY, 0.25f, 0.15f).At(0, 0.9f, 0.93f),
            Puck(1, 0.16f, NAVY, 16).Up(4.35f),
            Torus(0.92f, 0.04f, NAVY).Up(4.8f),
            Cylinder(0.5f, 0.8f, Lighter(YELLOW), 12).Up(4.5f),
            Cone(0.75f, 0.03f, 0.65f, RED, 12).Up(5.3f)};
}

Model FestiveTreeModel() {
    const Model tiers = Each(4, [](int i) {
        const float radius = 1.5f - 0.3f * i;
        const Model baubles = Each(8, [&](int n) {
            return Sphere(0.13f, BAUBLES[(n + i) % 4], 7).At(0, 0.14f, radius - 0.06f).Yaw(45.0f * n + 20 * i);
        });
        return Model{Cone(radius, 0.1f, 1.4f, FOREST, 12).Faded(GREEN), baubles}.Up(0.6f + 0.8f * i);
    });
    const Model gift{RoundedBox(Vec3(0.45f), RED), Box({0.1f, 0.47f, 0.47f}, GOLD).Around(4)};
    return {Cylinder(0.3f, 0.7f, WALNUT, 8), tiers, gift.At(0, 0, 1.25f).Around(5),
            Star(0.42f, 0.14f, GOLD).At(0, 4.65f, -0.07f)};
}

Model SnowmanModel() {
    const auto ball = [](float radius) { return Sphere(radius, Lighter(GLASS, 0.5f), 12).Faded(WHITE); };
    return {ball(0.6f).Up(0.45f),
            ball(0.44f).Up(1.15f),
            ball(0.32f).Up(1.75f),
            Torus(0.3f, 0.09f, RED).Up(1.5f),
            Cone(0.07f, 0.01f, 0.34f, ORANGE, 6).Pitch(90).At(0, 1.75f, 0.28f),
            Sphere(0.04f, INK, 5).At(0.11f, 1.85f, 0.28f).Mirrored(),
            Rod({0.35f, 1.25f, 0}, {0.58f, 1.6f, 0}, 0.03f, WALNUT).Mirrored(),
            Model{Puck(0.34f, 0.05f, CHARCOAL), Cylinder(0.21f, 0.34f, CHARCOAL)}.Up(2)};
}

Model ClockTowerModel(Style style) {
    const Color paint = ThemeOf(style.stageId).primary;
    const Model hand = Plate(0.08f, 0.5f, INK, 0.03f, 0.12f).Up(0.2f);
    const Model dial{Knob(0.82f, GOLD, 0.06f), Knob(0.7f, WHITE, 0.09f), hand, hand.Scaled(1, 0.75f, 1).Roll(120),
                     Spoked(Plate(0.06f, 0.12f, NAVY, 0.02f, 0.11f).Up(0.58f), 12)};
    return {RoundedBox({2.4f, 0.6f, 2.4f}, CREAM),
            Box({1.7f, 3.8f, 1.7f}, KRAFT).Faded(SAND),
            Plate(0.24f, 2.2f, OAK, 0.12f).Row(3, {0.46f, 0, 0}).At(0, 2.1f, 0.85f).Around(4),
            RoundedBox({2.1f, 2, 2.1f}, SAND).Up(3.6f),
            dial.At(0, 4.6f, 1.05f).Around(4),
            Box({2.3f, 1.8f, 2.3f}, paint).Tapered(0.04f, 0.04f).Up(5.6f),
            Cone(0.16f, 0.02f, 0.7f, GOLD, 6).At(1.02f, 5.6f, 1.02f).Around(4),
            Sphere(0.15f, GOLD).Up(7.45f)};
}

Model TeapotModel(Style style) {
    const Color paint = ThemeOf(style.stageId).primary;
    const Model pot{Ellipsoid({0.95f, 0.8f, 0.95f}, WHITE, 18),
                    Heart(0.2f, 0.08f, paint).At(0, 0, 0.9f).Around(8),
                    Dome(0.52f, 0.26f, paint).Up(0.66f),
                    Sphere(0.14f, GOLD).Up(1),
                    Cone(0.3f, 0.13f, 1.05f, WHITE, 10).Roll(-48).At(0.7f, -0.2f, 0),
                    Torus(0.42f, 0.09f, paint).Pitch(90).At(-1.02f, 0.08f, 0)};
    return {Plinth(1.35f, paint), pot.Up(1.3f)};
}

Model CrownModel(Style style) {
    const Model point{Cone(0.26f, 0.04f, 0.7f, GOLD, 6).Up(0.4f), Sphere(0.12f, WHITE, 8).Up(1.14f),
                      Sphere(0.12f, TEAL, 6).At(0, 0.26f, 0.12f)};
    const Model crown{Cylinder(0.9f, 0.5f, GOLD, 20), Torus(0.9f, 0.13f, WHITE), Dome(0.75f, 0.7f, WINE).Up(0.5f),
                      point.At(0, 0, 0.78f).Around(8), Star(0.26f, 0.1f, GOLD).At(0, 1.4f, -0.05f)};
    return {Plinth(1.35f, ThemeOf(style.stageId).primary), RoundedBox({1.9f, 0.4f, 1.9f}, WINE, 0.2f).Up(0.55f),
            crown.Up(1.05f)};
}

Model SandcastleModel() {
    const Color wet = Darker(SAND, 0.12f);
    const auto tower = [&](float radius, float height) {
        return Model{Cone(radius * 1.2f, radius, height, wet, 10).Faded(SAND),
                     Box(Vec3(radius / 2), SAND).At(0, height, radius * 0.7f).Around(5)};
    };
    return {Box({1.6f, 0.6f, 1.6f}, wet),
            tower(0.32f, 0.95f).At(0.8f, 0, 0.8f).Around(4),
            tower(0.45f, 1.6f),
            Plate(0.4f, 0.7f, OAK, 0.2f).At(0, 0.15f, 0.8f),
            Cylinder(0.025f, 2.4f, WHITE, 5),
            Plate(0.45f, 0.28f, RED).At(0.24f, 2.24f, 0)};
}
