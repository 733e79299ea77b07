/*
 * Builds street and harbour props by joining simple solids, moved, turned and repeated, into one
 * Model returned by value. The two road vehicles share Chassis and WindowBand, sized from their
 * public constants, and the two boats share Hull. Transforms apply in the order written, so a part
 * that is shifted and then turned swings about the model's origin, and many placements lean on
 * that.
 */
#include "content/models/places/streets.h"

#include "content/kit/shapes.h"

using namespace palette;

namespace {

// Wheels, lights and a bumper for a body of this size.
Model Chassis(Vec2 size) {
    const Model wheel = Model{Puck(0.38f, 0.26f, INK), Puck(0.2f, 0.29f, STEEL)}.Roll(-90);
    return {wheel.At(size.x / 2 - 0.2f, 0.38f, size.y * 0.3f).Mirrored().MirroredZ(),
            Knob(0.13f, Lighter(YELLOW), 0.05f).At(size.x * 0.3f, 0.75f, size.y / 2).Mirrored(),
            RoundedBox({size.x, 0.16f, size.y + 0.16f}, STEEL).Up(0.28f)};
}

// A row of windows down both sides, and one at either end.
Model WindowBand(Vec2 size, int count) {
    // The 0.6 stays clear at the corners, and count must be above zero. The bus, 5.2 long with
    // five windows, gets a pitch of 0.92 and panes 0.78 wide.
    const float pitch = (size.y - 0.6f) / count;
    const Model side = Plate(pitch - 0.14f, 0.55f, SKY, 0.08f).Faded(GLASS).Row(count, {pitch, 0, 0});
    // The row is laid out along x and moved half the width along z; the turn then carries it onto
    // the side wall, so the move has to come first.
    return {side.At(0, 0, size.x / 2).Yaw(90).Mirrored(),
            Plate(size.x - 0.5f, 0.55f, SKY, 0.08f).Faded(GLASS).At(0, 0, size.y / 2).MirroredZ()};
}

// Pointed at the bow, towards +z, and flared above the waterline, with a white rail round a planked deck.
Model Hull(float width, float length, Color paint) {
    constexpr float HEIGHT = 0.6f, RAIL = 0.12f;
    // A negative inset widens the outline. With the sailboat's half width of 0.75, the rail's
    // -0.04 gives 0.79 and the deck's 0.12 gives 0.63.
    const auto outline = [&](float inset) {
        const float w = width / 2 - inset, l = length / 2 - inset;
        const std::vector<Vec2> starboard{
            {0, l}, {0.45f * w, 0.75f * l}, {0.85f * w, 0.4f * l}, {w, -0.3f * l}, {0.8f * w, -l}};
        std::vector<Vec2> points = starboard;
        // Walked backwards from stern to bow, so the port side continues the outline without
        // crossing it. The bow lies on the centre line and is skipped, or it would appear twice;
        // five points become nine.
        for (auto side = starboard.rbegin(); side != starboard.rend(); ++side) {
            if (side->x != 0) points.emplace_back(-side->x, side->y);
        }
        return points;
    };
    // Stood up from the outline, whichever way the turn takes it.
    const auto upright = [](const Model& flat) {
        const Model stood = flat.Pitch(90);
        return stood.Up(-stood.Min().y);
    };
    const Model body = upright(Prism(outline(0), HEIGHT, paint)).Tapered(1.18f, 1.08f);
    // Heights count from the keel here: the rail spans 0.54 to 0.66 and the deck's top is at 0.68.
    // The final drop of 0.25 puts the waterline at y = 0 and the deck at 0.43.
    return Model{body, upright(Prism(outline(-0.04f), RAIL, WHITE)).Up(HEIGHT - RAIL / 2),
                 upright(Prism(outline(0.12f), 0.04f, OAK)).Up(HEIGHT + RAIL / 2 - 0.02f)}
        .Up(-0.25f);
}

}  // namespace

Model CamperModel(Color paint) {
    constexpr Vec2 SIZE = CAMPER_SIZE;
    // The painted band is 0.03 wider and longer than the body, so its faces stand 0.015 outside
    // the cream instead of sharing a plane with it.
    return {Chassis(SIZE), RoundedBox({SIZE.x, 1.7f, SIZE.y}, CREAM, 0.25f).Up(0.3f),
            RoundedBox({SIZE.x + 0.03f, 0.8f, SIZE.y + 0.03f}, paint, 0.15f).Up(0.3f), WindowBand(SIZE, 3).Up(1.48f),
            RoundedBox({1, 0.3f, 0.8f}, OAK, 0.08f).Row(2, {0, 0, 0.95f}).At(0, 2, -0.3f)};
}

Model BusModel() {
    constexpr Vec2 SIZE = BUS_SIZE;
    // Rows are centred, so lifting the two window bands by 1.85 puts them at 1.35 and 2.35, with
    // the cream strip between.
    return {Chassis(SIZE), RoundedBox({SIZE.x, 2.6f, SIZE.y}, RED, 0.25f).Up(0.3f),
            WindowBand(SIZE, 5).Row(2, {0, 1, 0}).Up(1.85f),
            Box({SIZE.x + 0.03f, 0.12f, SIZE.y - 0.4f}, CREAM).Up(1.8f),
            Slab({SIZE.x - 0.4f, 0.1f, SIZE.y - 0.5f}, WHITE, 0.3f).Up(2.88f)};
}

Model FuelPumpModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model face{Plate(0.54f, 0.4f, WHITE).Up(1.15f), Plate(0.4f, 0.1f, INK, 0.02f, 0.05f).Up(1.18f),
                     Star(0.17f, 0.04f, YELLOW).Up(0.6f)};
    return {Slab({1.3f, 0.14f, 0.9f}, CREAM, 0.3f), RoundedBox({0.75f, 1.5f, 0.5f}, theme.primary, 0.14f),
            face.At(0, 0, 0.25f).MirroredZ(), Sphere(0.22f, WHITE).Up(1.68f),
            Torus(0.26f, 0.04f, INK).Pitch(90).Scaled(0.7f, 1.4f, 1).At(0.45f, 0.75f, 0)};
}

Model MarketStallModel(Color awning) {
    constexpr Color WARES[] = {RED, YELLOW, LIME};
    // The index picks both colour and place: x is -0.68, 0 and 0.68. The count must not exceed the
    // number of WARES.
    const Model baskets = Each(3, [&](int i) {
        return Model{Cone(0.22f, 0.3f, 0.18f, KRAFT, 8), Sphere(0.12f, WARES[i], 6).At(0, 0.22f, 0.13f).Around(4)}.At(
            0.68f * (i - 1), 0.75f, 0.15f);
    });
    return {RoundedBox({2.2f, 0.75f, 1}, PINE), baskets,
            Cylinder(0.05f, 2.1f, WHITE, 6).At(1.05f, 0, -0.45f).Mirrored(),
            Awning(2.4f, 0.9f, awning, WHITE).At(0, 2.15f, -0.55f)};
}

Model EaselModel() {
    const Model picture{Plate(0.85f, 0.7f, WHITE), Plate(0.73f, 0.58f, SKY, 0.02f, 0.04f),
                        Plate(0.73f, 0.2f, GREEN, 0.02f, 0.05f).Up(-0.19f),
                        Knob(0.1f, YELLOW, 0.05f).At(0.16f, 0.1f, 0)};
    return {Rod({0, 0, -0.35f}, {0, 1.55f, 0}, 0.03f, OAK).Around(3), picture.Pitch(-10).At(0, 1.05f, 0.12f)};
}

Model PhoneBoxModel() {
    const Model side{Plate(0.26f, 0.26f, GLASS, 0.02f).Row(2, {0.32f, 0, 0}).Row(4, {0, 0.32f, 0}).Up(1.05f),
                     Plate(0.6f, 0.13f, WHITE).Up(1.85f)};
    return {RoundedBox({0.9f, 2.05f, 0.9f}, RED), side.At(0, 0, 0.45f).Around(4),
            RoundedBox({1, 0.26f, 1}, RED, 0.13f).Up(1.97f)};
}

Model BarrelModel() {
    return {Lathe({{0.3f, 0}, {0.39f, 0.28f}, {0.39f, 0.56f}, {0.3f, 0.85f}}, OAK, 12), Disc(0.3f, PINE).Up(0.84f),
            Torus(0.375f, 0.03f, CHARCOAL).Row(2, {0, 0.44f, 0}).Up(0.42f)};
}

Model SailboatModel(Color paint) {
    constexpr float MAST = 3.6f, BOOM = 1.7f;
    // The mast edge is drawn at x = 0. The quarter turn sends +x astern, so this sail follows the
    // boom, while the jib's negative x points to the bow.
    const Model mainsail = Prism({{0, 0}, {0, MAST - 0.8f}, {BOOM, 0}}, 0.05f, WHITE).Yaw(90).At(0, 1.05f, 0.4f);
    const Model jib =
        Prism({{0, 0}, {0, MAST - 1.3f}, {-1.2f, 0}}, 0.05f, Lighter(paint, 0.3f)).Yaw(90).At(0, 0.8f, 0.5f);
    // The mainsail's extra 8 degrees turn about the boat's middle, not the mast at z = 0.4, so its
    // front edge shifts sideways by about 0.056, just under the mast's radius.
    return {Hull(1.5f, 3.6f, paint),
            RoundedBox({0.8f, 0.4f, 0.9f}, CREAM, 0.12f).At(0, 0.35f, -0.5f),
            Plate(0.5f, 0.16f, SKY, 0.06f).At(0, 0.47f, -0.05f),
            Cylinder(0.06f, MAST, OAK, 6).At(0, 0.3f, 0.4f),
            Rod({0, 1, 0.4f}, {0, 1, 0.4f - BOOM}, 0.05f, OAK),
            mainsail.Yaw(8),
            jib,
            Plate(0.4f, 0.26f, paint, 0.02f).Yaw(90).At(0, MAST + 0.02f, 0.2f)};
}

Model BargeModel(Color paint) {
    const Model portholes = Model{Knob(0.17f, GOLD), Knob(0.12f, GLASS, 0.05f)}.Row(3, {0.8f, 0, 0});
    return {Hull(2, 5.4f, NAVY),
            RoundedBox({1.2f, 0.8f, 2.8f}, paint, 0.12f).Up(0.4f),
            portholes.At(0, 0.85f, 0.6f).Yaw(90).Mirrored(),
            Slab({1.4f, 0.1f, 3}, CREAM, 0.2f).Up(1.18f),
            Model{Cylinder(0.18f, 0.6f, RED), Puck(0.21f, 0.14f, INK).Up(0.55f)}.At(0, 1.25f, -0.8f),
            Torus(0.22f, 0.08f, RED).Striped(WHITE, 8).At(0, 1.35f, 0.6f)};
}

Model BollardModel() {
    return {Cylinder(0.15f, 0.45f, NAVY, 8), Puck(0.22f, 0.14f, NAVY, 8).Up(0.42f), Torus(0.18f, 0.05f, SAND).Up(0.2f)};
}

Model SurfboardModel(Color paint) {
    return Model{Ellipsoid({0.32f, 1.1f, 0.06f}, paint, 12), Ellipsoid({0.08f, 1.05f, 0.075f}, WHITE, 8)}
        .Up(0.8f)
        .Pitch(-8);
}

Model LoungerModel(Color cloth) {
    const auto canvas = [&](float length) {
        // Five strips 0.14 wide, centred on i = 2, cover 0.7; the even ones take the cloth's
        // colour, so both edges match.
        return Each(
            5, [&](int i) { return Box({0.14f, 0.07f, length}, i % 2 ? WHITE : cloth).At(0.14f * (i - 2), 0, 0); });
    };
    return {RoundedBox({0.78f, 0.24f, 0.1f}, PINE).Row(2, {0, 0, 1}).At(0, 0, 0.25f), canvas(1.2f).At(0, 0.24f, 0.25f),
            canvas(0.75f).Pitch(42).At(0, 0.48f, -0.6f)};
}

Model LifeguardChairModel() {
    // The legs lean in by 0.22 over a height of 1.5, so a rung 0.38 higher must sit about 0.055
    // further back. The rungs' step follows that slope and has to change with the legs.
    return {Rod({0.6f, 0, 0.6f}, {0.38f, 1.5f, 0.38f}, 0.06f, WHITE).Around(4),
            Box({0.95f, 0.07f, 0.07f}, WHITE).Row(3, {0, 0.38f, -0.055f}).At(0, 0.75f, 0.5f),
            RoundedBox({1.05f, 0.14f, 1.05f}, RED).Up(1.5f),
            RoundedBox({1.05f, 0.7f, 0.12f}, RED).At(0, 1.55f, -0.46f),
            Torus(0.26f, 0.09f, RED).Striped(WHITE, 8).Roll(90).At(0.56f, 1, 0).Mirrored(),
            Model{Cylinder(0.03f, 1.5f, WHITE, 5), Cone(0.9f, 0.03f, 0.35f, YELLOW, 16).Striped(RED, 8).Up(1.3f)}.At(
                0, 1.6f, -0.4f)};
}

Model TorchModel() {
    return {Cylinder(0.05f, 1.4f, KRAFT, 6), Cone(0.07f, 0.16f, 0.3f, OAK, 8).Up(1.3f),
            Lathe({{0, 1.55f}, {0.14f, 1.7f}, {0, 2.05f}}, ORANGE, 7).Faded(YELLOW)};
}
