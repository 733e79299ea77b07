/*
 * Builds small props from coloured primitive shapes, each builder returning a new Model. Most
 * paired parts are made for one side and mirrored, so an edit reaches both. Nothing mutable is
 * shared, so calls can come in any order.
 */
#include "content/models/gadgets.h"

#include <algorithm>

#include "content/kit/shapes.h"

using namespace palette;

// Three cues follow the charge together: the glow colour, the eyes, which shrink from 0.14 tall to
// a 0.035 slit, and the head, which tips up by 10 degrees or droops by 14.
Model CleanerRobotModel(bool charged) {
    const Color glow = charged ? MINT : CORAL;
    const Model eye = Plate(0.1f, charged ? 0.14f : 0.035f, glow, 0.05f, 0.01f).At(0.12f, 0, 0.06f);
    const Model head{RoundedBox({0.66f, 0.46f, 0.52f}, WHITE, 0.17f),
                     Model{Plate(0.5f, 0.28f, INK, 0.11f, 0.06f), eye.Mirrored()}.At(0, 0.23f, 0.21f),
                     Cylinder(0.02f, 0.16f, SLATE).Up(0.45f), Sphere(0.06f, glow).Up(0.63f),
                     Puck(0.1f, 0.06f, SKY).Roll(-90).At(0.32f, 0.23f, 0).Mirrored()};
    const Model arm{Capsule({0.3f, 0.5f, 0}, {0.38f, 0.36f, 0.18f}, 0.055f, SLATE),
                    Sphere(0.08f, YELLOW).At(0.39f, 0.34f, 0.22f)};
    return {Cone(0.45f, 0.38f, 0.08f, YELLOW).Striped(GOLD, 16),
            Puck(0.42f, 0.16f, SKY).Up(0.07f),
            Puck(0.3f, 0.42f, WHITE).Up(0.18f),
            Knob(0.08f, glow).At(0, 0.4f, 0.29f),
            arm.Mirrored(),
            head.Pitch(charged ? -10 : 14).Up(0.58f)};
}

Model ScooterModel(Color paint) {
    const Model wheel{Puck(0.27f, 0.17f, INK, 12), Puck(0.15f, 0.21f, paint).Up(-0.02f)};
    // Subtracting the board's own 0.14 puts its top at exactly RIDE_DECK_HEIGHT; a new thickness
    // must go into both numbers.
    return {RoundedBox({0.74f, 0.14f, 0.56f}, paint, 0.07f).Up(RIDE_DECK_HEIGHT - 0.14f),
            wheel.Roll(-90).At(0.36f, 0.27f, 0).Mirrored(), Rod({0, 0.2f, 0.24f}, {0, 1.0f, 0.38f}, 0.05f, WHITE),
            Capsule({-0.28f, 1.0f, 0.38f}, {0.28f, 1.0f, 0.38f}, 0.045f, CHARCOAL),
            Sphere(0.09f, YELLOW).At(0, 0.92f, 0.43f)};
}

Model RideDuckModel(Color feathers) {
    const Model side{Ellipsoid({0.08f, 0.16f, 0.3f}, Darker(feathers, 0.08f)).At(0.41f, 0.3f, -0.1f),
                     Sphere(0.04f, INK).At(0.12f, 0.78f, 0.73f)};
    return {Ellipsoid({0.43f, 0.29f, 0.6f}, feathers).Up(0.29f), Sphere(0.26f, feathers).At(0, 0.68f, 0.55f),
            Ellipsoid({0.14f, 0.055f, 0.15f}, ORANGE).At(0, 0.63f, 0.81f),
            Cone(0.18f, 0.03f, 0.32f, feathers).Pitch(-45).At(0, 0.38f, -0.46f), side.Mirrored()};
}

Model ResumeModel(Color gradeColor) {
    const Model print{
        Plate(0.26f, 0.3f, gradeColor).At(-0.15f, 0.24f, 0), Knob(0.06f, WHITE, 0.035f).At(-0.15f, 0.28f, 0),
        Plate(0.17f, 0.09f, WHITE, 0.04f, 0.035f).At(-0.15f, 0.16f, 0), Star(0.11f, 0.03f, GOLD).At(0.16f, 0.24f, 0),
        Plate(0.54f, 0.045f, STEEL).Row(3, {0, 0.13f, 0}).Up(-0.19f)};
    // The sheet is centred on the origin, so MirroredZ gives it a printed back and the lift by 0.5
    // sets its foot at zero.
    return Model{Plate(0.78f, 1, gradeColor, 0.06f, 0.015f), Plate(0.68f, 0.9f, WHITE, 0.03f, 0.022f), print}
        .MirroredZ()
        .Up(0.5f);
}

Color GradeColor(int grade) {
    static constexpr Color COLORS[] = {SLATE, GREEN, BLUE, PURPLE, GOLD};
    // The conversion to size_t comes before the clamp, so -1 turns into a huge number and yields
    // GOLD, as 5 and above do.
    return COLORS[std::clamp<size_t>(grade, 0, std::size(COLORS) - 1)];
}

Model SkateboardModel() {
    const Model wheel = Puck(0.06f, 0.08f, YELLOW).Roll(-90).At(0.2f, 0.06f, 0.3f);
    return {Slab({0.5f, 0.06f, 1.15f}, TEAL, 0.24f).Up(0.09f), Tile(0.12f, 0.9f, WHITE).Up(0.153f),
            wheel.Mirrored().MirroredZ()};
}

Model BackpackModel(Color cloth) {
    // The origin is not the foot here: the bag reaches from 0.28 below it to 0.43 above, and lies
    // mostly behind it.
    return {RoundedBox({0.52f, 0.58f, 0.32f}, cloth, 0.12f).At(0, -0.28f, -0.13f),
            RoundedBox({0.36f, 0.24f, 0.12f}, Lighter(cloth), 0.05f).At(0, -0.22f, -0.31f),
            Capsule({-0.24f, 0.33f, -0.2f}, {0.24f, 0.33f, -0.2f}, 0.1f, CREAM)};
}
