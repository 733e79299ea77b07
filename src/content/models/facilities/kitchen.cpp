/*
 * Builds the machine that makes a food, the packing table and the trash box from simple shapes. A
 * Style is first turned into a Finish, which the helpers read for colours and for the grade that
 * adds knobs, height or ornaments. The food picks the appliance, which is laid out around its own
 * origin and then set on a cabinet as one piece. Mats take their places from the header's
 * constants. Nothing is kept between calls.
 */
#include "content/models/facilities/kitchen.h"

#include "content/kit/shapes.h"
#include "content/models/items/items.h"

using namespace palette;

namespace {

// An appliance stands on the worktop, 1.25 wide, with the wall side at -z.
constexpr float APPLIANCE_WIDTH = 1.25f;

// Grades 0, 1 and 2 give 2, 3 and 4 knobs. Four at 0.24 apart span about 0.83, well inside the
// 1.25 of an appliance. They face +z, so a caller that wants them on a flat top has to pitch them.
Model Knobs(const Finish& finish) {
    return Model{Knob(0.055f, WHITE, 0.04f), Knob(0.03f, finish.main, 0.06f)}.Row(2 + finish.grade, {0.24f, 0, 0});
}

// The knobs go to z = 0.46, half of the 0.92 depth, which is the front face. The top is at 0.2,
// and the grill and fryer place their parts by that height.
Model Hob(const Finish& finish) {
    return {RoundedBox({APPLIANCE_WIDTH, 0.2f, 0.92f}, STEEL), Knobs(finish).At(0, 0.1f, 0.46f)};
}

// Set well back, so that it hides nothing from above.
Model Hood(const Finish& finish) {
    // One height sizes the back panel and places the canopy, so they stay joined at each grade. At
    // grade 1 it is 0.67: the panel runs from 0.1 to 0.77 and the canopy starts at 0.67, an
    // overlap of 0.1.
    const float height = 0.55f + 0.12f * finish.grade;
    return {RoundedBox({APPLIANCE_WIDTH, height, 0.14f}, STEEL).At(0, 0.1f, -0.4f),
            RoundedBox({APPLIANCE_WIDTH + 0.08f, 0.3f, 0.44f}, finish.main, 0.08f)
                .Tapered(0.75f, 0.7f)
                .At(0, height, -0.3f),
            Slab({APPLIANCE_WIDTH + 0.12f, 0.06f, 0.48f}, finish.grade == 2 ? GOLD : WHITE, 0.08f)
                .At(0, height - 0.02f, -0.3f)};
}

Model Grill(const Finish& finish, ItemType food) {
    // Only two foods are told apart here; whatever else is sent to the grill is drawn as the
    // thicker COCOA puck.
    const Model cooking = food == ItemType::Hotdog
                              ? Capsule({0, 0.05f, -0.15f}, {0, 0.05f, 0.15f}, 0.06f, Darker(CORAL))
                          : food == ItemType::Zerazo2 ? Puck(0.12f, 0.05f, CRUST)
                                                      : Puck(0.12f, 0.06f, COCOA);
    // Heights build on the hob's top at 0.2. The glowing tile lies at 0.203 so that the two flat
    // faces don't flicker, the bars fill 0.2 to 0.225, and the food rests on them at 0.225.
    return {Hob(finish), Tile(1.08f, 0.62f, Darker(ORANGE, 0.1f)).At(0, 0.203f, 0.07f),
            Box({0.075f, 0.025f, 0.64f}, CHARCOAL).Row(10, {0.113f, 0, 0}).At(0, 0.2f, 0.07f),
            cooking.Row(2 + finish.grade, {0.27f, 0, 0}).At(0, 0.225f, 0.14f), Hood(finish)};
}

Model Fryer(const Finish& finish) {
    const Model vat{Slab({0.5f, 0.05f, 0.6f}, SLATE, 0.06f), Tile(0.4f, 0.5f, ORANGE).Up(0.053f),
                    Strewn(Box({0.04f, 0.04f, 0.2f}, YELLOW), 7, 0.16f, 0.03f, {YELLOW}).Up(0.04f),
                    Capsule({0, 0.06f, 0.27f}, {0, 0.17f, 0.46f}, 0.035f, finish.main)};
    // Two vats 0.5 wide at 0.56 apart take up 1.06 of the 1.25 width. At 0.19 they sink 0.01 into
    // the hob, which leaves no gap beneath.
    return {Hob(finish), vat.Row(2, {0.56f, 0, 0}).At(0, 0.19f, 0.06f), Hood(finish)};
}

Model Oven(const Finish& finish) {
    // Only the body grows with the grade, from 0.72 to 0.88. The door stays at 0.3, while the
    // knobs and the flue use this height to stay on top.
    const float height = 0.72f + 0.08f * finish.grade;
    const Model front{Plate(0.98f, 0.46f, CHARCOAL, 0.1f), Plate(0.84f, 0.32f, ORANGE, 0.07f, 0.04f).Faded(YELLOW),
                      Dome(0.09f, 0.09f, OAK).Row(3, {0.24f, 0, 0}).Scaled(1, 1, 0.3f).At(0, -0.12f, 0.04f),
                      Capsule({-0.35f, 0.27f, 0.07f}, {0.35f, 0.27f, 0.07f}, 0.03f, finish.trim)};
    return {RoundedBox({APPLIANCE_WIDTH, height, 0.85f}, finish.grade == 0 ? STEEL : Lighter(finish.main, 0.25f), 0.12f)
                .At(0, 0, -0.05f),
            front.At(0, 0.3f, 0.37f), Knobs(finish).Pitch(-90).At(0, height, 0.2f),
            Model{Cylinder(0.11f, 0.25f, SLATE), Puck(0.15f, 0.07f, finish.trim).Up(0.24f)}.At(-0.42f, height, -0.28f)};
}

// Drinks and ices pour from taps under a head that carries beans or tanks.
Model Dispenser(const Finish& finish, ItemType food, const Model& supply) {
    const Color shell = finish.grade == 0 ? STEEL : Lighter(finish.main, 0.2f);
    // The sample of the food stands at 0.08, the thickness of the tray that it is set on, and
    // moves with its tap when the row is made.
    const Model tap{Cone(0.035f, 0.07f, 0.12f, CHARCOAL).Up(0.4f), Knob(0.05f, finish.accent).At(0, 0.65f, 0.02f),
                    ItemModel(food).Scaled(0.55f).At(0, 0.08f, 0.12f)};
    // The dark column reaches 0.55 and the head starts at 0.5, so they overlap. The head ends at
    // 0.8, where the supply stands.
    return {RoundedBox({APPLIANCE_WIDTH, 0.08f, 0.9f}, SLATE, 0.04f),
            RoundedBox({APPLIANCE_WIDTH - 0.08f, 0.55f, 0.42f}, CHARCOAL).At(0, 0, -0.22f),
            RoundedBox({APPLIANCE_WIDTH, 0.3f, 0.62f}, shell, 0.1f).At(0, 0.5f, -0.16f),
            tap.Row(finish.grade == 0 ? 2 : 3, {0.36f, 0, 0}).At(0, 0, 0.13f),
            supply.Row(2, {0.8f, 0, 0}).At(0, 0.8f, -0.2f)};
}

Model Tank(Color content) {
    return {Cone(0.11f, 0.17f, 0.24f, content).Faded(Lighter(content)), Puck(0.18f, 0.06f, WHITE).Up(0.23f)};
}

Model Appliance(const Finish& finish, ItemType food) {
    using enum ItemType;
    // Chooses by food alone; the grade only changes details within the appliance. Foods that share
    // a dispenser differ in the tank's colour and in the sample under the taps.
    switch (food) {
        case Zerazo1:
        case Zerazo2:
        case Hotdog: return Grill(finish, food);
        case Zerazo3:
        case Zerazo4:
        case Zerazo5:
        case Zerazo6:
        case Zerazo8:
        case Zerazo10:
        case CarrotCake: return Oven(finish);
        case Coffee1:
        case Coffee2:
        case Coffee3:
        case Coffee4: return Dispenser(finish, food, Tank(COCOA));
        case Icecream:
        case Icecream2:
        case Frosty:
        case Shake: return Dispenser(finish, food, Tank(PINK));
        case PineappleJuice:
        case Coke1:
        case Coke2:
        case Coke3:
        case Coke4:
        case Coke5:
        case Coke6:
        case Coke7:
        case Coke8: return Dispenser(finish, food, Tank(ORANGE));
        // A food without a case of its own gets the fryer, so a new ItemType that needs another
        // appliance has to be added above.
        default: return Fryer(finish);
    }
}

}  // namespace

Model MachineModel(Style style, ItemType food) {
    const Finish finish(style);

    // The plinth reaches down into the lowest of the appliances.
    const Model showpiece =
        Model{Cone(0.12f, 0.2f, 0.34f, GOLD), ItemModel(food).Scaled(1.15f).Up(0.34f)}.At(0, 0.78f, -0.27f);
    // The dispenser's head is the lowest top at 0.8, and the showpiece starts at 0.78, sunk by
    // 0.02. The mat is made at the origin and scaled before it is moved, since scaling afterwards
    // would shift it too. It becomes 1.148 wide and starts at x = 0.106, just clear of the hood's
    // edge at 0.065.
    return {Cabinet(finish, MACHINE_SIZE),
            Model{Appliance(finish, food), When(finish.grade == 2, showpiece)}.At(MACHINE_STEAM.x, WORKTOP_HEIGHT, 0),
            StackMat(finish, {}).Scaled(2.05f, 1, 1.25f).At(MACHINE_OUTPUT)};
}

Model PackagingTableModel(Style style) {
    const Finish finish(style);
    const Model flatBoxes = Each(3, [](int i) {
        return Box({0.5f, 0.42f, 0.025f}, i % 2 ? KRAFT : Lighter(KRAFT)).Pitch(-12).At(0.03f * i, 0, 0.035f * i);
    });
    const Model tape{Box({0.2f, 0.06f, 0.12f}, CHARCOAL), Torus(0.08f, 0.045f, finish.accent).Pitch(90).Up(0.16f)};
    // The outer roller ends at x = 0.655, short of the mats, whose inner edges are at 1.05 - 0.36
    // = 0.69. The row is moved before it is mirrored, which puts a set on either side of the
    // middle.
    const Model rollers =
        Rod({0, 0, -0.3f}, {0, 0, 0.3f}, 0.03f, SLATE).Row(3, {0.075f, 0, 0}).At(0.55f, 0.01f, 0.05f).Mirrored();
    const Model lamp{Capsule({0, 0, 0}, {0, 0.75f, 0}, 0.03f, GOLD),
                     Capsule({0, 0.75f, 0}, {0, 0.85f, 0.15f}, 0.03f, GOLD),
                     Dome(0.14f, 0.14f, finish.main).At(0, 0.74f, 0.2f)};
    const Model tools{flatBoxes.At(-0.1f, 0, -0.46f), tape.At(0.5f, 0, -0.43f), When(finish.grade >= 1, rollers),
                      When(finish.grade == 2, lamp.At(1.4f, 0, -0.45f).Mirrored())};
    // The tools are laid out from height 0 and raised together, but the mats are not, because
    // PACKAGING_INPUT and PACKAGING_OUTPUT already hold the worktop's height.
    return {Cabinet(finish, PACKAGING_TABLE_SIZE), tools.Up(WORKTOP_HEIGHT), StackMat(finish, PACKAGING_INPUT, 0.72f),
            StackMat(finish, PACKAGING_OUTPUT, 0.72f)};
}

Model TrashBoxModel(Style style) {
    const Finish finish(style);
    const Model emblem{Knob(0.21f, WHITE, 0.02f), Plate(0.15f, 0.17f, FOREST).Tapered(1.3f, 1).Up(-0.03f),
                       Plate(0.24f, 0.04f, FOREST).Up(0.095f)};
    // The bin widens from 0.72 to about 0.81, so each wall leans out by 0.043 over 0.86, nearly 3
    // degrees. That is why the emblem is pitched by 3 before it is repeated on the four sides. The
    // dark disc lies 0.005 above the lid's top at 0.97 to stay visible.
    return {RoundedBox({0.72f, 0.86f, 0.72f}, GREEN, 0.1f).Tapered(1.12f, 1.12f),
            emblem.Pitch(3).At(0, 0.42f, 0.38f).Around(4), RoundedBox({0.9f, 0.17f, 0.9f}, FOREST, 0.08f).Up(0.8f),
            Torus(0.28f, 0.04f, finish.top).Up(0.97f), Disc(0.27f, INK).Up(0.975f)};
}
