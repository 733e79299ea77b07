#include "content/models/places/gardens.h"

#include "content/kit/shapes.h"
#include "content/models/places/buildings.h"

using namespace palette;

Model CypressModel() {
    return {Cylinder(0.12f, 0.5f, WALNUT, 6),
            Lathe({{0, 0.3f}, {0.4f, 0.5f}, {0.52f, 1.2f}, {0.38f, 2.3f}, {0, 3.3f}}, FOREST, 9).Faded(GREEN)};
}

Model SnowyPineModel() {
    return {Cylinder(0.17f, 0.7f, WALNUT, 8), Each(3, [](int i) {
                const float radius = 1.0f - 0.23f * i;
                return Model{Cone(radius, 0.06f, 1.1f, Mix(FOREST, TEAL, 0.3f), 10),
                             When(i == 2, Cone(radius * 0.75f, 0.02f, 0.85f, WHITE, 10).Up(0.34f)),
                             Ellipsoid({0.3f * radius, 0.12f, 0.24f * radius}, WHITE, 6)
                                 .Pitch(45)
                                 .At(0, 0.3f, 0.72f * radius)
                                 .Around(4)
                                 .Yaw(40.0f * i)}
                    .Up(0.55f + 0.66f * i);
            })};
}

Model TopiaryModel(Color pot) {
    return {RoundedBox({0.55f, 0.45f, 0.55f}, pot), Cylinder(0.05f, 1.3f, WALNUT, 6),
            Sphere(0.38f, FOREST, 10).Faded(GREEN).Up(0.9f), Sphere(0.25f, GREEN, 8).Faded(LIME).Up(1.48f)};
}

Model LavenderModel() {
    const Model spike = Cone(0.075f, 0.03f, 0.36f, PURPLE, 4).Faded(LILAC).Up(0.26f);
    const Model clump{Dome(0.38f, 0.42f, Mix(GREEN, LILAC, 0.5f), 7).Faded(Lighter(PURPLE, 0.2f)),
                      spike.Pitch(36).Around(5), spike.Up(0.08f)};
    return clump.Row(3, {0.66f, 0, 0});
}

Model HedgeModel(Color blossom) {
    const Model roses = Sphere(0.09f, blossom, 5).Row(3, {0.62f, 0, 0});
    return {RoundedBox({2, 0.8f, 0.7f}, FOREST, 0.16f).Faded(GREEN), roses.At(0.1f, 0.8f, 0.05f),
            roses.At(-0.12f, 0.5f, 0.34f).MirroredZ()};
}

Model SunflowersModel() {
    const Model head{Disc(0.11f, YELLOW, 6).At(0, 0, 0.19f).Around(8), Puck(0.15f, 0.05f, COCOA, 8)};
    const Model flower{Cylinder(0.03f, 1, FOREST, 4), Ellipsoid({0.26f, 0.03f, 0.1f}, GREEN, 6).Up(0.5f),
                       head.Pitch(25).Up(1.03f)};
    return {flower.At(0.35f, 0, 0), flower.Scaled(0.8f).At(-0.35f, 0, 0.25f), flower.Scaled(1.15f).At(-0.1f, 0, -0.4f)};
}

Model BeehiveModel() {
    return {
        RoundedBox({0.8f, 0.25f, 0.8f}, OAK),
        Each(4, [](int i) { return Puck(0.4f - 0.018f * i * i, 0.2f, i % 2 ? GOLD : CRUST).Up(0.25f + 0.17f * i); }),
        Knob(0.08f, COCOA).At(0, 0.38f, 0.39f)};
}

Model SheepModel() {
    const Model head{Ellipsoid({0.15f, 0.17f, 0.2f}, CHARCOAL, 8), Sphere(0.13f, WHITE, 6).Up(0.14f),
                     Ellipsoid({0.11f, 0.04f, 0.05f}, CHARCOAL, 5).At(0.2f, 0.05f, -0.04f).Mirrored()};
    return {Cylinder(0.05f, 0.3f, CHARCOAL, 5).At(0.16f, 0, 0.22f).Mirrored().MirroredZ(),
            Sphere(0.27f, WHITE, 8).At(0.1f, 0.52f, 0.18f).Mirrored().MirroredZ(), head.At(0, 0.62f, 0.52f)};
}

Model SwanModel() {
    return {Ellipsoid({0.26f, 0.2f, 0.42f}, WHITE, 10).Up(0.06f),
            Ellipsoid({0.07f, 0.16f, 0.32f}, WHITE, 8).Pitch(20).At(0.22f, 0.2f, -0.1f).Mirrored(),
            Capsule({0, 0.15f, 0.32f}, {0, 0.62f, 0.26f}, 0.06f, WHITE), Sphere(0.1f, WHITE, 8).At(0, 0.66f, 0.3f),
            Cone(0.05f, 0.01f, 0.16f, ORANGE, 5).Pitch(100).At(0, 0.65f, 0.37f)};
}

Model TentModel(Color cloth) {
    return {GableRoof(2.2f, 1.5f, 2.4f, cloth).Faded(Lighter(cloth)), GableRoof(1, 1.1f, 2.44f, NAVY),
            Capsule({0, 1.5f, -1.3f}, {0, 1.5f, 1.3f}, 0.05f, CREAM)};
}

Model CampfireModel() {
    return {Dome(0.16f, 0.16f, STEEL, 6).At(0, 0, 0.5f).Around(8),
            Rod({0, 0.06f, 0.38f}, {0, 0.3f, 0}, 0.07f, WALNUT).Around(5),
            Lathe({{0, 0.15f}, {0.24f, 0.35f}, {0.14f, 0.62f}, {0, 0.9f}}, RED, 7).Faded(YELLOW)};
}
