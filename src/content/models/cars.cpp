/*
 * Models the toy cars from simple shapes, with the wheels on y = 0 and the front towards +z. Body
 * gives the lower half and Cabin the windows and roof; the named cars combine the two, or put open
 * seats on a Body, and add their own details. The public functions at the end turn a kind number
 * into one finished car.
 */
#include "content/models/cars.h"

#include "content/kit/shapes.h"
#include "content/models/people/person_look.h"

using namespace palette;

namespace {

constexpr float WIDTH = 1.44f;
// Body fills the height from SILL to BELT, and cabins, seats and loads are placed relative to
// BELT. Moving it shifts these along, but not details with a fixed height, such as the taxi's
// sign.
constexpr float SILL = 0.2f;
constexpr float BELT = 0.8f;
constexpr Color WINDOW = Color::Hex(0x7CC8F0);

Model Wheels(float length, Color hub) {
    // The hub is 0.03 thicker than the tyre and so shows on the outer side. Raising the wheel by
    // its radius of 0.31 sets it on the ground, and the two mirrorings turn one wheel into four. A
    // length of 2.8 puts the axles at z = 0.84 and -0.84.
    const Model wheel{Puck(0.31f, 0.26f, INK, 12), Puck(0.17f, 0.29f, hub, 10)};
    return wheel.Roll(-90).At(0.51f, 0.31f, length * 0.3f).Mirrored().MirroredZ();
}

// Everything below the windows.
Model Body(Color paint, float length = 2.8f, Color trim = WHITE) {
    // Lamps and plates are placed from the ends, so they follow any length. The pale lamps go to
    // +z and the dark red ones to -z, which fixes the car's front.
    const float end = length / 2;
    return {RoundedBox({WIDTH, BELT - SILL, length}, paint, 0.22f).Up(SILL),
            Wheels(length, trim),
            RoundedBox({1.3f, 0.17f, 0.22f}, trim, 0.08f).At(0, 0.22f, end - 0.04f).MirroredZ(),
            Ellipsoid({0.14f, 0.13f, 0.08f}, Lighter(YELLOW, 0.55f), 10).At(0.44f, 0.58f, end - 0.03f).Mirrored(),
            Plate(0.42f, 0.13f, CHARCOAL, 0.06f).At(0, 0.52f, end - 0.01f),
            RoundedBox({0.26f, 0.13f, 0.1f}, WINE).At(0.42f, 0.5f, 0.02f - end).Mirrored()};
}

// Windows all round under a roof.
Model Cabin(Color paint, Color roof, float length, float z, float height = 0.52f) {
    constexpr float NARROWING = 0.86f;
    // Takes 0.42 off the top length whatever the cabin's size, so front and rear slope equally on
    // all cars: 1.6 gives a factor of 0.7375 and a top of 1.18. The length must stay above 0.42.
    const float shortening = 1 - 0.42f / length;
    const Model pillar = Box({0.12f, height, 0.12f}, paint);
    const Model glazing{RoundedBox({1.26f, height, length}, WINDOW, 0.06f).Faded(GLASS),
                        pillar.At(0.585f, 0, length / 2 - 0.045f).Mirrored().MirroredZ(),
                        pillar.At(0.585f, 0, -0.05f).Mirrored()};
    // Glass and pillars are tapered together so that they stay joined. The roof is 0.1 longer than
    // the tapered top and overhangs it by 0.05 at each end.
    return Model{glazing.Tapered(NARROWING, shortening),
                 RoundedBox({1.18f, 0.15f, length * shortening + 0.1f}, roof, 0.075f).Up(height - 0.06f),
                 Sphere(0.08f, paint).At(0.73f, 0.1f, length / 2 - 0.2f).Mirrored()}
        .At(0, BELT - 0.04f, z);
}

Model Saloon(Color paint) { return {Body(paint), Cabin(paint, Lighter(paint, 0.15f), 1.6f, -0.12f)}; }
Model Hatchback(Color paint) { return {Body(paint, 2.5f), Cabin(paint, WHITE, 1.6f, -0.27f, 0.58f)}; }
Model Van(Color paint) {
    return {Body(paint), Cabin(WHITE, WHITE, 2.3f, -0.12f, 0.66f), Knob(0.12f, WHITE).At(0, 0.68f, 1.37f)};
}

Model Pickup(Color paint) {
    // The short cabin sits forward of the middle and leaves room behind for the load. The dark bed
    // lies 0.005 above the body, as surfaces at the same height would flicker.
    return {Body(paint, 2.9f), Cabin(paint, paint, 1.2f, 0.25f),
            Tile(1.0f, 0.85f, Darker(paint, 0.4f)).At(0, BELT + 0.005f, -0.82f),
            RoundedBox({0.48f, 0.34f, 0.48f}, KRAFT).Yaw(12).At(0.18f, BELT, -0.8f),
            Sphere(0.17f, LIME).At(-0.3f, BELT + 0.14f, -0.95f)};
}

Model Taxi() {
    return {Saloon(YELLOW), RoundedBox({0.5f, 0.17f, 0.22f}, WHITE).At(0, 1.36f, -0.12f),
            Box({WIDTH + 0.01f, 0.1f, 0.12f}, INK).Row(4, {0, 0, 0.25f}).Up(0.47f)};
}

Model Convertible(Color paint, Color trim) {
    const Model seat{RoundedBox({0.44f, 0.36f, 0.16f}, CREAM, 0.08f).Pitch(-10),
                     Slab({0.44f, 0.06f, 0.45f}, CREAM, 0.1f).At(0, 0.02f, 0.25f)};
    const Model driver = Portrait({.top = TEAL, .face = Face::Shades}).Scaled(0.8f);
    // In the windscreen below, the glass is 0.02 thicker than its frame and set back by 0.01, so
    // it shows on both faces.
    return {Body(paint, 2.8f, trim), Slab({1.12f, 0.04f, 1.3f}, Darker(paint, 0.5f), 0.2f).At(0, BELT - 0.02f, -0.2f),
            seat.At(0.27f, BELT - 0.02f, -0.55f).Mirrored(),
            Model{Plate(1.2f, 0.44f, trim, 0.12f, 0.04f), Plate(1.08f, 0.33f, WINDOW, 0.09f, 0.06f).At(0, 0, -0.01f)}
                .Pitch(-28)
                .At(0, BELT + 0.15f, 0.42f),
            driver.At(-0.27f, BELT, -0.25f)};
}

Model Surfboard(Color color) {
    return {Ellipsoid({0.26f, 0.045f, 1.05f}, color, 12), Ellipsoid({0.07f, 0.052f, 1.0f}, WHITE, 12)};
}

Model Limousine() {
    return {Body(PURPLE, 3.1f, GOLD), Cabin(GOLD, Darker(PURPLE), 1.9f, -0.2f, 0.48f),
            Box({WIDTH + 0.02f, 0.05f, 1.1f}, GOLD).Up(0.52f),
            HatModel(Hat::Crown, GOLD, WINE).Pitch(24).Scaled(1.3f).At(0, 0.58f, -0.38f),
            Sphere(0.08f, GOLD).At(0, BELT + 0.05f, 1.25f)};
}

Model GoldenRacer() {
    return {Convertible(GOLD, WHITE), Tile(0.14f, 0.7f, WINE).At(0.12f, BELT + 0.004f, 0.85f).Mirrored(),
            Box({0.07f, 0.22f, 0.12f}, WINE).At(0.4f, BELT - 0.05f, -1.2f).Mirrored(),
            Slab({1.4f, 0.07f, 0.32f}, WINE, 0.1f).At(0, BELT + 0.16f, -1.24f)};
}

}  // namespace

Model DriveCarModel(int kind) {
    switch (kind) {
        case 0: return Saloon(RED);
        case 1: return Hatchback(SKY);
        case 2: return Taxi();
        case 3: return Pickup(GREEN);
        case 4: return Van(PURPLE);
        // The van's roof ends at 0.76 + 0.66 - 0.06 + 0.15 = 1.51, so the board lies just on top
        // at 1.56. The hatchback's roof ends at 1.43, hence 1.48 below. A change of cabin height
        // needs new values here.
        case 5: return {Van(TEAL), Surfboard(CORAL).At(0, 1.56f, -0.1f)};
        case 6: return Convertible(PINK, WHITE);
        // Also catches any number outside the known kinds, so a car is returned for every input.
        default: return {Hatchback(ORANGE), Surfboard(LIME).At(0, 1.48f, -0.2f)};
    }
}

Model VipCarModel(int kind) { return kind == 0 ? Limousine() : GoldenRacer(); }

Model ParkingCarModel(int kind) {
    switch (kind) {
        case 0: return Saloon(BLUE);
        case 1: return Hatchback(ROSE);
        case 2: return Van(ORANGE);
        case 3: return Pickup(CORAL);
        default: return Hatchback(LIME);
    }
}
