/*
 * Turns a Style into the paints that the facilities share, and builds the pieces that they have in
 * common. Finish combines the stage's theme with type and grade, and the builders read only the
 * result. Cabinet keeps its top at the requested height whatever the grade, so things can be
 * placed on it by size alone.
 */
#include "content/models/facilities/style.h"

#include <cmath>

#include "content/kit/shapes.h"

using namespace palette;

// The order matters: body and trim are derived from main. A luxury style ignores the theme's two
// colours and, even at grade 0, its wood. The constructor is not explicit, which lets callers pass
// a Style where a Finish is expected.
Finish::Finish(Style style) : grade(style.grade) {
    const Theme& theme = ThemeOf(style.stageId);
    const bool luxury = style.type == 2;
    signature = theme.signature;
    main = luxury ? CHARCOAL : style.type == 1 ? theme.accent : theme.primary;
    accent = luxury ? GOLD : style.type == 1 ? theme.primary : theme.accent;
    body = grade == 0 && !luxury ? theme.wood : grade == 2 ? Darker(main, 0.1f) : main;
    top = grade == 0 ? theme.light : WHITE;
    trim = grade == 2 || luxury ? GOLD : grade == 1 ? STEEL : main;
}

Model Cabinet(const Finish& finish, Vec3 size) {
    constexpr float PLINTH = 0.1f, WORKTOP = 0.1f;
    const Vec3 carcass{size.x - 0.12f, size.y - PLINTH - WORKTOP / 2, size.z - 0.12f};
    // Doors are about 0.8 wide. A size of 2.7 leaves a carcass of 2.58, which rounds to 3 bays of
    // 0.813. At least one bay is kept, so the division below never meets zero.
    const int bays = std::max(1, static_cast<int>(std::round(carcass.x / 0.8f)));
    const float bay = (carcass.x - 0.14f) / bays;
    Model panel;
    switch (finish.grade) {
        case 0:
            panel = Plate(bay / 2 - 0.04f, carcass.y - 0.24f, Darker(finish.body, 0.09f), 0.03f, 0.02f)
                        .Row(2, {bay / 2, 0, 0});
            break;
        case 1:
            panel = {Plate(bay - 0.1f, carcass.y - 0.28f, finish.top, 0.07f, 0.02f),
                     Plate(bay - 0.3f, 0.07f, finish.accent)};
            break;
        // The inner panel needs a carcass taller than 0.32, which means a size.y above 0.47.
        default:
            panel = {Plate(bay - 0.08f, carcass.y - 0.24f, GOLD, 0.08f, 0.02f),
                     Plate(bay - 0.16f, carcass.y - 0.32f, finish.main, 0.06f), Star(0.11f, 0.05f, GOLD)};
            break;
    }
    // For a height of 0.8 the carcass ends at 0.75, the trim covers 0.69 to 0.78 and the top ends
    // at exactly 0.8. The overlaps hide the joints.
    return {Box({carcass.x - 0.08f, PLINTH, carcass.z - 0.08f}, Darker(finish.body, 0.4f)),
            RoundedBox(carcass, finish.body, 0.06f).Up(PLINTH),
            panel.Row(bays, {bay, 0, 0}).At(0, PLINTH + carcass.y / 2 - 0.04f, carcass.z / 2).MirroredZ(),
            Slab({size.x, WORKTOP - 0.01f, size.z}, finish.trim, 0.12f).Up(size.y - WORKTOP - 0.01f),
            Slab({size.x - 0.1f, 0.06f, size.z - 0.1f}, finish.top, 0.09f).Up(size.y - 0.06f)};
}

Model StackMat(const Finish& finish, Vec3 at, float width) {
    // Half of the thickness sinks into the worktop, so `at` is a point on its surface.
    return Slab({width, 0.016f, width}, Lighter(finish.accent, 0.45f), 0.1f).Up(-0.008f).At(at);
}

Model Awning(float width, float depth, Color color, Color alternate) {
    // Four sides still scallop the edge.
    constexpr int SCALLOP_PLAIN_SIDES = 4;
    // An odd count gives both ends the first colour. A width of 2.8 makes 9 stripes, and one below
    // 0.6 makes a single stripe.
    const int stripes = static_cast<int>(width / 0.6f) * 2 + 1;
    const float stripe = width / stripes;
    return Each(stripes, [&](int i) {
        const Color paint = i % 2 ? alternate : color;
        const Model cloth{
            Box({stripe, 0.05f, depth}, paint).At(0, 0, depth / 2),
            Cylinder(stripe / 2, 0.05f, paint, PlainShapes::Active() ? SCALLOP_PLAIN_SIDES : 10).At(0, 0, depth)};
        // Pitched before it is moved, so the stripes all turn about the back edge and stay in one
        // plane.
        return cloth.Pitch(22).At((i + 0.5f) * stripe - width / 2, 0, 0);
    });
}

Model Monitor(float width, float height, Color frame) {
    return {RoundedBox({width, height, 0.08f}, frame, 0.04f),
            Plate(width - 0.09f, height - 0.09f, SKY, 0.02f, 0.008f).Faded(GLASS).At(0, height / 2, 0.04f)};
}

Model PottedFlower(Color pot, Color bloom) {
    return {Cone(0.06f, 0.09f, 0.12f, pot), Sphere(0.1f, GREEN, 6).Up(0.17f),
            Sphere(0.045f, bloom).At(0, 0.25f, 0.05f).Around(3)};
}
