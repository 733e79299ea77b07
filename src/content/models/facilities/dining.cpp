/*
 * Builds tables, seats and parasols from a Style, which Finish turns into colours and a grade. The
 * grade picks the shapes as well as the colours: higher ones get fuller backs, gold parts and
 * table decoration. Sizes and seat places come from the header's constants and functions, so that
 * tables, seats and the people on them fit together. DiningSetModel joins the table and seat
 * models into a whole set.
 */
#include "content/models/facilities/dining.h"

#include "content/kit/shapes.h"

using namespace palette;

namespace {

Color FrameColor(const Finish& finish) { return finish.grade == 0 ? Darker(finish.body, 0.15f) : finish.trim; }

Model Pedestal(float footRadius, float height, Color color) {
    return Lathe({{footRadius, 0}, {footRadius, 0.04f}, {0.07f, 0.1f}, {0.06f, height}}, color, 12);
}

Model Chair(const Finish& finish) {
    const Color frame = FrameColor(finish);
    // The legs end 0.08 below the seat's top, inside the cushion, which is 0.13 thick, so their
    // ends are hidden.
    const Model legs = Rod({0.24f, 0, 0.24f}, {0.2f, SEAT_HEIGHT - 0.08f, 0.2f}, 0.04f, frame).Around(4);
    const Model posts = Rod({0.21f, 0.35f, -0.26f}, {0.21f, 0.85f, -0.33f}, 0.035f, frame).Mirrored();
    const Model seat = RoundedBox({0.58f, 0.13f, 0.58f}, finish.main, 0.06f).Up(SEAT_HEIGHT - 0.13f);
    switch (finish.grade) {
        case 0:
            return {legs, posts, seat,
                    RoundedBox({0.58f, 0.22f, 0.08f}, finish.body, 0.04f).Pitch(-8).At(0, 0.68f, -0.3f)};
        case 1:
            return {legs, posts, seat,
                    RoundedBox({0.6f, 0.38f, 0.15f}, finish.main, 0.075f).Pitch(-8).At(0, 0.55f, -0.3f)};
        // The top grade leaves out the posts, as the large gold back and the armrests take their
        // place.
        default:
            return {legs, seat,
                    Model{Plate(0.66f, 0.72f, GOLD, 0.24f, 0.08f),
                          Plate(0.53f, 0.59f, finish.main, 0.2f, 0.15f).At(0, 0, -0.03f)}
                        .Pitch(-8)
                        .At(0, 0.72f, -0.38f),
                    Capsule({0.32f, 0.56f, -0.3f}, {0.32f, 0.56f, 0.14f}, 0.045f, GOLD).Mirrored(),
                    Rod({0.29f, 0.33f, 0.14f}, {0.32f, 0.56f, 0.14f}, 0.03f, GOLD).Mirrored()};
    }
}

Model Sofa(const Finish& finish) {
    return {RoundedBox({1.0f, 0.28f, 0.74f}, finish.grade == 2 ? GOLD : Darker(finish.body)).At(0, 0, -0.08f),
            RoundedBox({0.98f, 0.2f, 0.66f}, finish.main, 0.09f).Up(SEAT_HEIGHT - 0.2f),
            RoundedBox({1.0f, 0.68f + 0.06f * finish.grade, 0.24f}, finish.main, 0.11f).At(0, 0.22f, -0.4f),
            When(finish.grade >= 1, Plate(0.3f, 0.42f, WHITE, 0.06f).At(0, 0.64f, -0.29f))};
}

}  // namespace

Model TableModel(Style style, int seats, Seating seating) {
    const Finish finish(style);
    const Vec3 size = TableSize(seats, seating);
    // Half the width as corner radius makes the table round: 1.25 / 2 = 0.625 for two seats above
    // the lowest grade. Tables for four keep rounded corners instead.
    const float corner = seats > 2 ? 0.25f : finish.grade == 0 ? 0.15f : size.x / 2;
    const Color rim = finish.grade == 0 ? Darker(finish.body, 0.1f) : finish.grade == 1 ? finish.main : GOLD;
    const Color surface = finish.grade == 0 ? Lighter(finish.body, 0.2f) : WHITE;
    const Model cloth = Slab({seats > 2 ? 1.4f : 0.7f, 0.012f, 0.7f}, Lighter(finish.main, 0.2f), 0.05f)
                            .Yaw(seats > 2 ? 0 : 45)
                            .Up(size.y - 0.006f);
    return {Pedestal(0.3f, size.y - 0.08f, FrameColor(finish)).Row(seats > 2 ? 2 : 1, {1.0f, 0, 0}),
            Slab({size.x, 0.1f, size.z}, rim, corner).Up(size.y - 0.115f),
            Slab({size.x - 0.14f, 0.06f, size.z - 0.14f}, surface, corner - 0.06f).Up(size.y - 0.06f),
            When(finish.grade == 2, {cloth, PottedFlower(GOLD, ROSE).Scaled(0.85f).At(size.x / 2 - 0.15f, size.y, 0)})};
}

Model SeatModel(Style style, Seating seating) {
    const Finish finish(style);
    switch (seating) {
        case Seating::Chairs: return Chair(finish);
        case Seating::Sofas: return Sofa(finish);
        case Seating::Bar:
            // The post goes up to 0.1 below the seat height and the cushion starts 0.15 below it,
            // so the two overlap by 0.05.
            return {Pedestal(0.24f, BAR_SEAT_HEIGHT - 0.1f, FrameColor(finish)),
                    Torus(0.17f, 0.025f, FrameColor(finish)).Up(0.28f),
                    Puck(0.29f, 0.15f, finish.main).Up(BAR_SEAT_HEIGHT - 0.15f)};
        case Seating::Ground:
            return {Puck(0.38f, CUSHION_HEIGHT, finish.main),
                    Disc(0.22f, Lighter(finish.main, 0.5f)).Up(CUSHION_HEIGHT + 0.003f),
                    When(finish.grade >= 1, Torus(0.38f, 0.03f, finish.trim).Up(0.05f))};
    }
    // Reached only by a value outside the enum, which gives an empty model.
    return {};
}

Model DiningSetModel(Style style, int seats, Seating seating) {
    const Model seat = SeatModel(style, seating);
    return {TableModel(style, seats, seating),
            Each(seats, [&](int i) { return seat.Yaw(SeatYaw(i)).At(SeatPosition(seats, i)); })};
}

Model ParasolModel(Style style) {
    const Finish finish(style);
    return {Pedestal(0.25f, 0.2f, WHITE), Cylinder(0.035f, 2.5f, WHITE),
            Lathe({{0, 2.2f}, {1.1f, 2.05f}, {1.08f, 2.16f}, {0.6f, 2.42f}, {0, 2.56f}}, finish.main, 12)
                .Striped(WHITE, 12),
            Sphere(0.07f, finish.accent).Up(2.6f)};
}
