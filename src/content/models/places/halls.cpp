#include "content/models/places/halls.h"

#include "content/kit/shapes.h"
#include "content/models/places/gardens.h"

using namespace palette;

Model StoveModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model oven{Plate(0.8f, 0.46f, WHITE, 0.08f), Plate(0.6f, 0.26f, ORANGE, 0.05f, 0.05f).Faded(YELLOW),
                     Knob(0.05f, WHITE, 0.06f).Row(3, {0.25f, 0, 0}).Up(0.33f)};
    const Model pot{Cylinder(0.26f, 0.3f, CORAL), Dome(0.27f, 0.1f, STEEL).Up(0.3f), Sphere(0.05f, INK, 5).Up(0.42f)};
    const Model pan{Puck(0.26f, 0.08f, SLATE), Puck(0.15f, 0.1f, WHITE), Dome(0.07f, 0.05f, GOLD).Up(0.1f),
                    Capsule({0.2f, 0.05f, 0.1f}, {0.42f, 0.08f, 0.25f}, 0.03f, WALNUT)};
    return {RoundedBox({2, 0.8f, 0.8f}, Lighter(theme.primary, 0.2f)), Slab({1.9f, 0.84f, 0.7f}, CHARCOAL, 0.08f),
            oven.Row(2, {0.94f, 0, 0}).At(0, 0.36f, 0.4f), pot.At(-0.5f, 0.84f, 0), pan.At(0.4f, 0.84f, 0)};
}

Model SacksModel() {
    const Model sack{RoundedBox({0.56f, 0.62f, 0.5f}, CREAM, 0.2f), Cone(0.08f, 0.18f, 0.18f, CREAM, 7).Up(0.6f),
                     Torus(0.1f, 0.03f, OAK).Up(0.63f), Knob(0.12f, CRUST).At(0, 0.32f, 0.24f)};
    return {sack.Yaw(12).At(-0.3f, 0, 0), sack.Scaled(0.85f).Yaw(-25).At(0.3f, 0, 0.08f)};
}

Model DresserModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model plates = Model{Knob(0.16f, WHITE), Knob(0.09f, theme.primary, 0.04f)}.Row(4, {0.38f, 0, 0});
    const Model shelf{Box({1.7f, 0.05f, 0.25f}, theme.wood), plates.At(0, 0.2f, -0.05f)};
    return {Cabinet(style, {1.8f, 0.75f, 0.6f}), RoundedBox({1.8f, 1.75f, 0.1f}, Lighter(theme.wood)).At(0, 0, -0.25f),
            shelf.Row(2, {0, 0.42f, 0}).At(0, 1.08f, -0.1f)};
}

Model AquariumModel(Style style) {
    const auto fish = [](Color color) {
        return Model{Ellipsoid({0.14f, 0.08f, 0.03f}, color, 7),
                     Cone(0.08f, 0.01f, 0.12f, color, 4).Roll(90).At(0.22f, 0, 0)};
    };
    const Model life{fish(ORANGE).At(-0.5f, 1.05f, 0), fish(YELLOW).Yaw(180).At(0.1f, 0.85f, 0),
                     fish(ROSE).At(0.5f, 1.1f, 0),
                     Ellipsoid({0.06f, 0.2f, 0.03f}, GREEN, 6).Row(3, {0.72f, 0, 0}).At(-0.1f, 0.75f, 0)};
    return {Cabinet(style, {2, 0.55f, 0.7f}), RoundedBox({1.9f, 0.78f, 0.6f}, WATER).Faded(GLASS).Up(0.55f),
            life.At(0, 0, 0.3f).MirroredZ()};
}

Model ThroneModel() {
    return {Slab({1.8f, 0.16f, 1.4f}, WINE, 0.25f), RoundedBox({1.05f, 0.55f, 0.8f}, GOLD),
            RoundedBox({0.8f, 0.2f, 0.7f}, RED, 0.09f).At(0, 0.48f, 0.05f),
            RoundedBox({0.16f, 0.85f, 0.8f}, GOLD).At(0.5f, 0, 0).Mirrored(),
            Model{Plate(1.1f, 1.6f, GOLD, 0.45f, 0.16f), Plate(0.8f, 1.3f, RED, 0.35f, 0.22f),
                  Star(0.22f, 0.12f, GOLD).Up(0.95f)}
                .At(0, 1.1f, -0.45f)};
}

Model PianoModel(Style style) {
    const Color wood = Darker(ThemeOf(style.stageId).wood, 0.25f);
    const Model keys{RoundedBox({1.6f, 0.12f, 0.4f}, wood), Box({1.44f, 0.14f, 0.3f}, WHITE),
                     Box({0.06f, 0.17f, 0.16f}, INK).Row(9, {0.15f, 0, 0}).At(0, 0, -0.05f)};
    return {RoundedBox({1.6f, 1.25f, 0.45f}, wood).At(0, 0, -0.17f), keys.At(0, 0.6f, 0.2f),
            Plate(0.5f, 0.34f, CREAM).At(0, 0.98f, 0.06f), PottedFlower(WHITE, ROSE).At(0.5f, 1.25f, -0.17f)};
}

Model FireplaceModel(Style style) {
    return {RoundedBox({1.8f, 1.25f, 0.5f}, Mix(CORAL, WALNUT, 0.45f)).At(0, 0, -0.15f),
            Plate(1.1f, 1.1f, INK, 0.4f).At(0, 0.42f, 0.1f), CampfireModel().Scaled(0.8f, 0.85f, 0.4f).At(0, 0, 0.2f),
            RoundedBox({2, 0.14f, 0.65f}, ThemeOf(style.stageId).wood).At(0, 1.22f, -0.1f),
            Model{Cylinder(0.05f, 0.25f, CREAM, 6), Sphere(0.05f, YELLOW, 5).Up(0.3f)}.Row(3, {0.6f, 0, 0}).Up(1.36f)};
}

Model ColumnModel() {
    return {RoundedBox({0.6f, 0.2f, 0.6f}, CREAM), Cylinder(0.2f, 1.2f, WHITE, 12).Striped(CREAM, 12),
            RoundedBox({0.55f, 0.14f, 0.55f}, GOLD).Up(1.15f), PottedFlower(GOLD, ROSE).Scaled(1.8f).Up(1.28f)};
}

Model RedCarpetModel() {
    constexpr float CORNER = RED_CARPET_SIZE.x / 2 - 0.1f;
    const Model post{Puck(0.12f, 0.08f, GOLD), Cylinder(0.035f, 0.65f, GOLD, 6), Sphere(0.07f, GOLD, 6).Up(0.68f)};
    const Model rope = Capsule({CORNER, 0.6f, CORNER}, {0, 0.42f, CORNER}, 0.03f, WINE).Mirrored();
    return {Slab({RED_CARPET_SIZE.x, 0.02f, RED_CARPET_SIZE.z}, RED, 0.15f),
            Model{post.At(CORNER, 0, CORNER), rope}.Around(4)};
}
