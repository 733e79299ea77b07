/*
 * Builds the stations where customers order, pay, collect and browse. They follow one pattern: a
 * Cabinet of the station's size, a StackMat at each stock position and the equipment on top.
 * Grades add or replace equipment but leave the positions alone. Most positions come from the
 * header and already include the worktop's height, so they are used as they are, while parts laid
 * out from 0 have to be raised.
 */
#include "content/models/facilities/service.h"

#include "content/kit/shapes.h"
#include "content/models/items/items.h"

using namespace palette;

namespace {

// Its keys face the cashier at -z.
Model Till(const Finish& finish) {
    // Grade 0 takes the theme's colour and a small display, grade 1 a dark shell and grade 2 a
    // gold one, both with a full monitor. The displays are mirrored so that customer and cashier
    // each see one.
    const Color shell = finish.grade == 0 ? finish.main : finish.grade == 1 ? CHARCOAL : GOLD;
    const Model keys = Box({0.07f, 0.03f, 0.06f}, WHITE).Row(4, {0.1f, 0, 0}).Row(2, {0, 0, 0.09f});
    const Model display = finish.grade == 0
                              ? Model{RoundedBox({0.36f, 0.2f, 0.1f}, shell),
                                      Plate(0.27f, 0.1f, MINT, 0.02f, 0.01f).At(0, 0.11f, 0.05f).MirroredZ()}
                              : Monitor(0.52f, 0.36f, shell).MirroredZ();
    // The keys sink 0.005 into the body, whose top is at 0.24. The tallest display ends at 0.23 +
    // 0.36 = 0.59, within the 0.6 of TILL_SIZE, which has to follow if the till grows.
    return {RoundedBox({0.62f, 0.13f, 0.54f}, Darker(shell, 0.15f)), RoundedBox({0.54f, 0.14f, 0.46f}, shell).Up(0.1f),
            keys.At(0, 0.235f, -0.1f), display.At(0, 0.23f, 0.13f)};
}

Model Bell() {
    return {Cylinder(0.09f, 0.02f, CHARCOAL), Dome(0.075f, 0.08f, GOLD).Up(0.02f), Sphere(0.02f, GOLD).Up(0.11f)};
}

Model OrderScreen(const Finish& finish) {
    const Color colors[] = {RED, YELLOW, GREEN, ORANGE};
    // Lays out two rows of two: 0 and 1 at the top, 2 and 3 below, with even numbers on the left.
    // There is one colour for each tile, so a larger count needs more colours.
    const Model menu = Each(4, [&](int i) {
        return Plate(0.2f, 0.2f, colors[i], 0.04f, 0.01f).At(i % 2 ? 0.13f : -0.13f, i < 2 ? 0.68f : 0.43f, 0.05f);
    });
    const Model screen{Monitor(0.72f, 0.92f, WHITE), menu,
                       Plate(0.44f, 0.11f, finish.main, 0.05f, 0.01f).At(0, 0.2f, 0.05f),
                       RoundedBox({0.78f, 0.98f, 0.1f}, finish.main).At(0, -0.03f, -0.05f)};
    return {RoundedBox({0.3f, 0.3f, 0.2f}, SLATE).At(0, 0, -0.05f), screen.Pitch(-16).At(0, 0.1f, 0.14f)};
}

}  // namespace

Model CounterModel(Style style) {
    const Finish finish(style);
    // The bell at x = -0.5 fits between the till, which ends at -0.69, and the first mat, which
    // starts at -0.28.
    Model counter{Cabinet(finish, COUNTER_SIZE), Till(finish).At(COUNTER_TILL),
                  When(finish.grade >= 1, Bell().At(-0.5f, WORKTOP_HEIGHT, 0.28f)),
                  When(finish.grade == 2, PottedFlower(GOLD, ROSE).At(-1.5f, WORKTOP_HEIGHT, 0.25f))};
    // Reads the positions from the same array that the header offers, so a stack added there gets
    // its mat here.
    for (Vec3 stack : COUNTER_STACKS) counter += StackMat(finish, stack);
    return counter;
}

// Nothing spans it, since the camera often looks from the lane and must see the stack and the marks behind.
Model DriveThruModel(Style style) {
    // The post stands on the floor, not on the worktop, and passes up through the cabinet near its
    // left end, clear of the till.
    constexpr Vec3 POST{-1.34f, 0, 0.4f};
    constexpr float POST_HEIGHT = 1.45f;
    const Finish finish(style);
    const Model car{Plate(0.5f, 0.15f, finish.main, 0.06f), Plate(0.28f, 0.2f, finish.main, 0.07f).Up(0.08f),
                    Knob(0.055f, INK, 0.04f).At(0.14f, -0.07f, 0).Mirrored()};
    // The sign is 0.1 thick, so the car goes to z = 0.05, its face, and is mirrored for drivers
    // coming from either side.
    const Model sign{RoundedBox({0.9f, 0.52f, 0.1f}, finish.grade == 2 ? GOLD : WHITE),
                     car.At(0, 0.24f, 0.05f).MirroredZ()};
    // Grade 0 has no lamps, grade 1 has two and grade 2 has three. They sit at 0.58 above the
    // post, just over the sign, which is 0.52 high.
    const Model signpost{
        RoundedBox({0.14f, POST_HEIGHT, 0.14f}, finish.grade == 0 ? finish.body : WHITE), sign.Up(POST_HEIGHT),
        When(finish.grade >= 1,
             Sphere(0.1f, Lighter(YELLOW)).Row(finish.grade + 1, {0.3f, 0, 0}).Up(POST_HEIGHT + 0.58f))};
    return {Cabinet(finish, DRIVE_THRU_SIZE), Till(finish).At(DRIVE_THRU_TILL),
            StackMat(finish, DRIVE_THRU_STACK, 0.72f), signpost.At(POST),
            Awning(DRIVE_THRU_SIZE.x, 0.3f, finish.main, WHITE).At(0, WORKTOP_HEIGHT - 0.04f, DRIVE_THRU_SIZE.z / 2)};
}

Model KioskModel(Style style) {
    const Finish finish(style);
    // A row is spread about its middle, so a step of twice KIOSK_SCREEN_X puts the screens at
    // -1.15 and 1.15. The mats reach out to 0.6, and the screens begin at 0.76.
    return {Cabinet(finish, KIOSK_SIZE), OrderScreen(finish).Row(2, {2 * KIOSK_SCREEN_X, 0, 0}).Up(WORKTOP_HEIGHT),
            StackMat(finish, KIOSK_STACKS[0]), StackMat(finish, KIOSK_STACKS[1])};
}

Model TakeOutTableModel(Style style) {
    const Finish finish(style);
    const Model bag{Plate(0.26f, 0.24f, KRAFT).Up(-0.04f),
                    Torus(0.07f, 0.018f, WALNUT, 180).Pitch(-90).At(0, 0.08f, 0.02f)};
    const Model sign{
        Rod({}, {0, 0.6f, 0}, 0.03f, finish.trim),
        Model{Knob(0.3f, finish.main), Knob(0.25f, WHITE, 0.04f), bag.At(0, 0, 0.03f)}.Up(0.85f).MirroredZ()};
    // Bag mats are 0.48 wide because the slots are only 0.54 apart in depth; the default 0.56
    // would overlap. The six match TakeOutSlot's two rows of three: an index of 6 would land on
    // slot 3 again.
    return {Cabinet(finish, TAKE_OUT_TABLE_SIZE), StackMat(finish, TAKE_OUT_STACKS[0]),
            StackMat(finish, TAKE_OUT_STACKS[1]),
            Each(6, [&](int i) { return StackMat(finish, TakeOutSlot(i), 0.48f); }),
            sign.At(-1.05f, WORKTOP_HEIGHT, -0.42f)};
}

Model ShowCaseModel(Style style) {
    const Finish finish(style);
    // The lower items stand at 0.05, on the base, and the upper ones at 0.58, on top of the glass
    // shelf. The shelf is kept to the back, so the lower row in front stays visible from above.
    const Model display{Slab({1.25f, 0.05f, 0.78f}, GLASS, 0.08f),
                        RoundedBox({1.25f, 0.55f, 0.05f}, GLASS, 0.02f).At(0, 0, -0.37f),
                        Rod({0.6f, 0, 0.02f}, {0.6f, 0.55f, 0.02f}, 0.025f, finish.trim).Mirrored(),
                        Slab({1.3f, 0.05f, 0.45f}, GLASS, 0.06f).At(0, 0.53f, -0.18f),
                        ItemModel(finish.signature).Scaled(0.68f).Row(3, {0.39f, 0, 0}).At(0, 0.05f, 0.17f),
                        ItemModel(finish.signature).Scaled(0.6f).Row(3, {0.39f, 0, 0}).At(0, 0.58f, -0.18f)};
    return {Cabinet(finish, SHOW_CASE_SIZE), display.At(-0.35f, WORKTOP_HEIGHT, 0), StackMat(finish, SHOW_CASE_STACK)};
}

Model GoodsTableModel(Style style, int goodsKind) {
    const Finish finish(style);
    const Model row = GoodsModel(goodsKind).Scaled(0.9f).Row(3, {0.58f, 0, 0});
    // The back row stands on a riser 0.28 high so that it shows over the front one. This table is
    // 0.65 high, so the goods are raised by its own size and not by WORKTOP_HEIGHT.
    return {Cabinet(finish, GOODS_TABLE_SIZE), Model{RoundedBox({1.8f, 0.28f, 0.44f}, finish.accent).At(0, 0, -0.26f),
                                                     row.At(0, 0.28f, -0.26f), row.At(0, 0, 0.24f)}
                                                   .Up(GOODS_TABLE_SIZE.y)};
}
