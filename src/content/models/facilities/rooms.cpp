/*
 * Builds the entrance, the office furniture and the washroom and drink fittings. Most functions
 * turn the Style into a Finish, make small parts around their own origin, then move or mirror them
 * into place. Both desks go through one helper and differ in wood and in the things on top. Doors
 * are shifted so that their hinge is at x = 0, which lets a caller swing them by turning the model
 * about its origin. Sizes shared with other code come from the header.
 */
#include "content/models/facilities/rooms.h"

#include "content/kit/shapes.h"
#include "content/models/facilities/dining.h"
#include "content/models/items/food.h"
#include "content/models/items/items.h"

using namespace palette;

namespace {

// The clutter is given relative to the desk's top and is raised here, so callers start from height
// 0. The two drawer blocks leave a gap of 0.77 between them for the chair, which is 0.6 wide.
Model Desk(Color wood, Color upholstery, const Model& clutter) {
    // MirroredZ applies to the drawer fronts alone and puts them on both faces, at z = 0.39 and
    // -0.39, half the block's depth.
    const Model drawers{RoundedBox({0.55f, 0.64f, 0.78f}, Darker(wood, 0.12f)),
                        Plate(0.42f, 0.2f, wood).Row(2, {0, 0.26f, 0}).At(0, 0.32f, 0.39f).MirroredZ()};
    const Model chair{Capsule({0, 0.06f, 0}, {0, 0.04f, 0.28f}, 0.035f, CHARCOAL).Around(5),
                      Cylinder(0.05f, 0.32f, SLATE),
                      RoundedBox({0.6f, 0.14f, 0.58f}, upholstery, 0.07f).Up(SEAT_HEIGHT - 0.14f),
                      RoundedBox({0.58f, 0.65f, 0.15f}, upholstery, 0.075f).Pitch(-8).At(0, 0.42f, -0.32f)};
    return {drawers.At(0.66f, 0, 0).Mirrored(),
            Slab({DESK_SIZE.x, 0.1f, DESK_SIZE.z}, wood, 0.1f).Up(DESK_SIZE.y - 0.1f), clutter.Up(DESK_SIZE.y),
            chair.At(DESK_SEAT)};
}

// Turned by 180 so that the screen faces the clerk at -z, where the keyboard lies too. The knob
// decorates the back, which visitors see.
Model Computer() {
    return {Puck(0.13f, 0.03f, SLATE), Cylinder(0.035f, 0.15f, SLATE), Monitor(0.62f, 0.42f, WHITE).Yaw(180).Up(0.12f),
            Knob(0.05f, SKY, 0.01f).At(0, 0.34f, 0.04f), Slab({0.48f, 0.03f, 0.17f}, STEEL, 0.03f).At(0, 0, -0.3f)};
}

Model Papers(int count) {
    return Each(count, [](int i) {
        // The angle looks random but depends only on i, so the pile is the same each time. The
        // first sheets turn by -12, 1, -10 and 3 degrees, and the range is -12 to 11. Each sheet
        // is raised by its own thickness of 0.025.
        return Box({0.3f, 0.025f, 0.38f}, i % 2 ? CREAM : WHITE).Yaw(i * 37 % 24 - 12.0f).Up(i * 0.025f);
    });
}

}  // namespace

Model DoorFrameModel(Style style) {
    const Finish finish(style);
    const Model post{RoundedBox({0.3f, DOOR_HEIGHT, 0.36f}, WHITE), RoundedBox({0.38f, 0.3f, 0.44f}, finish.main)};
    const Model crest{Puck(0.45f, 0.1f, finish.accent), ItemModel(finish.signature).Scaled(1.6f).Up(0.08f)};
    // A post is 0.3 wide, so moving it out by 0.15 puts its inner face on the edge of the opening.
    // The lintel starts 0.05 below the posts' tops to hide the joint.
    return {post.At(DOOR_WIDTH / 2 + 0.15f, 0, 0).Mirrored(),
            RoundedBox({DOOR_WIDTH + 0.8f, 0.3f, 0.46f}, finish.main, 0.1f).Up(DOOR_HEIGHT - 0.05f),
            Awning(DOOR_WIDTH + 0.6f, 0.35f, finish.main, WHITE).At(0, DOOR_HEIGHT + 0.1f, 0.2f),
            crest.Up(DOOR_HEIGHT + 0.23f),
            Slab({DOOR_WIDTH - 0.3f, 0.025f, 0.9f}, Darker(finish.main, 0.12f), 0.15f).At(0, 0, 0.7f)};
}

Model DoorLeafModel(Style style) {
    // Each leaf gives up 0.01, which leaves a gap of 0.02 where two of them meet.
    constexpr float WIDTH = DOOR_WIDTH / 2 - 0.01f;
    const Finish finish(style);
    const Model face{Plate(WIDTH - 0.26f, 1.15f, SKY, 0.1f, 0.01f).Faded(GLASS).Up(1.25f),
                     Plate(0.09f, 0.5f, WHITE, 0.04f, 0.015f).Roll(-30).At(-0.1f, 1.42f, 0),
                     Capsule({0.4f, 0.75f, 0.05f}, {0.4f, 1.1f, 0.05f}, 0.035f, GOLD)};
    // The leaf is built around its middle and then moved by half its width, which brings the hinge
    // edge to x = 0. Its top ends at 2.04, just under the lintel at 2.05. The window and handle
    // are mirrored to show on both faces.
    return Model{RoundedBox({WIDTH, DOOR_HEIGHT - 0.08f, 0.1f}, finish.main, 0.03f), face.At(0, 0, 0.05f).MirroredZ()}
        .At(WIDTH / 2, 0.02f, 0);
}

Model DoorRibbonModel() {
    // The triangle's tip lands on x = 0, so the mirrored halves of the bow meet under the round
    // knot.
    const Model half{Prism({{-0.2f, 0}, {0.2f, 0.2f}, {0.2f, -0.2f}}, 0.08f, YELLOW).At(0.2f, 0, 0),
                     Plate(0.13f, 0.45f, GOLD).Roll(22).At(0.13f, -0.25f, 0)};
    // Wider than the opening by 0.3 and set at z = 0.2, so the ends lie in front of the posts,
    // whose faces are at 0.18.
    return Model{Plate(DOOR_WIDTH + 0.3f, 0.16f, YELLOW), half.Mirrored(), Sphere(0.1f, ORANGE).At(0, 0, 0.05f)}.At(
        0, 1.0f, 0.2f);
}

Model HiringDeskModel(Style style) {
    const Finish finish(style);
    return Desk(PINE, finish.main,
                {Computer().At(0.1f, 0, 0.12f), Papers(6).At(-0.65f, 0, 0),
                 PottedFlower(finish.main, YELLOW).At(0.75f, 0, 0.15f)});
}

Model ManagerDeskModel(Style style) {
    // The profile gives pairs of radius and height. Its last point, at 0.34, is below the rim at
    // 0.38, which makes the cup hollow.
    const Model trophy{Box({0.18f, 0.08f, 0.18f}, INK),
                       Lathe({{0.07f, 0.08f}, {0.025f, 0.14f}, {0.1f, 0.22f}, {0.13f, 0.38f}, {0, 0.34f}}, GOLD),
                       Torus(0.055f, 0.016f, GOLD).Pitch(90).At(0.14f, 0.29f, 0).Mirrored()};
    return Desk(WALNUT, Finish(style).main,
                {Computer().At(0, 0, 0.12f), trophy.At(-0.7f, 0, 0.1f), Papers(2).At(0.62f, 0, -0.1f),
                 food::CoffeeToGo().Scaled(0.55f).At(0.78f, 0, 0.25f)});
}

Model BookshelfModel(Style style) {
    const Color wood = ThemeOf(style.stageId).wood;
    // Called for levels 0 to 3, at heights 0, 0.45, 0.9 and 1.35. The last is the top board and
    // stays empty.
    const auto shelf = [wood](int level) {
        const Model books = Each(7, [level](int i) {
            const Color covers[] = {RED, TEAL, YELLOW, BLUE, PINK};
            // Height and colour follow from i and level, so rows differ but never change between
            // calls. Book 3 on level 1 is 0.27 tall and RED, as (3 + 2) % 5 is 0. The remainder
            // also keeps the index inside the five covers.
            return Box({0.12f, 0.3f - 0.03f * ((i + level) % 3), 0.28f}, covers[(i + 2 * level) % 5])
                .At(-0.48f + i * 0.14f, 0.06f, 0.04f);
        });
        return Model{Box({1.2f, 0.06f, 0.42f}, wood), When(level < 3, books)}.Up(level * 0.45f);
    };
    return {Each(4, shelf), Box({1.2f, 1.4f, 0.04f}, Darker(wood)).At(0, 0, -0.19f),
            RoundedBox({0.08f, 1.43f, 0.46f}, wood, 0.03f).At(0.62f, 0, 0).Mirrored()};
}

Model ToiletModel() {
    // The bowl's profile closes flat at 0.36, and the water lies at 0.365 so that it isn't hidden
    // in that surface.
    return {Lathe({{0.2f, 0}, {0.16f, 0.12f}, {0.27f, 0.28f}, {0.28f, 0.36f}, {0, 0.36f}}, WHITE),
            Disc(0.19f, SKY).Up(0.365f), Torus(0.23f, 0.055f, WHITE).Up(SEAT_HEIGHT - 0.05f),
            RoundedBox({0.56f, 0.55f, 0.24f}, WHITE, 0.08f).At(0, 0.3f, -0.4f),
            Puck(0.05f, 0.03f, SLATE).At(0, 0.85f, -0.4f)};
}

Model ToiletStallModel(Style style) {
    const Color panel = Lighter(Finish(style).accent, 0.45f);
    const Model roll = Rod({0, 0, -0.08f}, {0, 0, 0.08f}, 0.08f, WHITE).At(-0.65f, 0.65f, -0.1f);
    // The panels are moved in by half their thickness, so their outer faces match STALL_SIZE.
    // There is none at +z, where the separate door goes.
    return {Slab({STALL_SIZE.x, 0.02f, STALL_SIZE.z}, GLASS, 0.04f),
            RoundedBox({0.08f, STALL_SIZE.y, STALL_SIZE.z}, panel, 0.04f).At(STALL_SIZE.x / 2 - 0.04f, 0, 0).Mirrored(),
            RoundedBox({STALL_SIZE.x, STALL_SIZE.y, 0.08f}, panel, 0.04f).At(0, 0, 0.04f - STALL_SIZE.z / 2),
            ToiletModel().At(STALL_SEAT), roll};
}

Model StallDoorModel(Style style) {
    // Twice the hinge's distance from the middle, 1.44. That equals the space between the side
    // panels, so moving STALL_HINGE in x also resizes the door.
    constexpr float WIDTH = -2 * STALL_HINGE.x;
    const Finish finish(style);
    const Model sign{Knob(0.22f, WHITE, 0.015f), Knob(0.05f, finish.main).Up(0.1f),
                     Plate(0.13f, 0.19f, finish.main).Up(-0.06f)};
    return Model{RoundedBox({WIDTH, STALL_SIZE.y - 0.2f, 0.07f}, finish.main, 0.035f), sign.At(0, 0.62f, 0.035f),
                 Sphere(0.055f, GOLD).At(0.56f, 0.5f, 0.07f).MirroredZ()}
        .At(WIDTH / 2, 0.15f, 0);
}

Model WasteBasketModel() {
    // The profile climbs the outside, turns in at the rim and comes back down to 0.15, leaving an
    // open basket with a raised floor.
    return Lathe({{0.13f, 0}, {0.18f, 0.36f}, {0.15f, 0.36f}, {0.13f, 0.15f}, {0, 0.15f}}, SLATE);
}

Model WashbasinModel(Style style) {
    const Finish finish(style);
    // Laid out from the top of the cabinet, which is 0.7 high. The glass is thicker than its
    // frame, 0.06 against 0.05, and so shows in front of it.
    const Model basin{Torus(0.24f, 0.05f, WHITE).Up(0.02f), Disc(0.23f, SKY).Up(0.01f),
                      Capsule({0, 0, -0.3f}, {0, 0.2f, -0.28f}, 0.03f, SLATE),
                      Capsule({0, 0.2f, -0.28f}, {0, 0.17f, -0.12f}, 0.03f, SLATE),
                      Model{Plate(0.66f, 0.78f, finish.trim, 0.25f, 0.05f), Plate(0.54f, 0.66f, GLASS, 0.2f, 0.06f)}.At(
                          0, 0.42f, -0.42f)};
    return {Cabinet(finish, {1.1f, 0.7f, 0.85f}), basin.Up(0.7f)};
}

Model DrinkBarModel(Style style) {
    const Finish finish(style);
    const Color drinks[] = {ORANGE, LIME, ROSE};
    // Here i picks both the drink and the place: 0, 1 and 2 stand at x = -1.35, 0 and 1.35. The
    // count passed to Each has to match the colours, and the (i - 1) keeps three of them centred.
    const auto fountain = [&](int i) {
        return Model{RoundedBox({0.62f, 0.3f, 0.5f}, STEEL, 0.08f),
                     Cylinder(0.25f, 0.36f, drinks[i]).Faded(Lighter(drinks[i], 0.2f)).Up(0.3f),
                     Cylinder(0.25f, 0.1f, GLASS).Up(0.66f),
                     Dome(0.28f, 0.12f, WHITE).Up(0.75f),
                     Sphere(0.06f, drinks[i]).Up(0.9f),
                     Capsule({0, 0.26f, 0.22f}, {0, 0.22f, 0.35f}, 0.04f, CHARCOAL),
                     Slab({0.4f, 0.03f, 0.26f}, SLATE, 0.06f).At(0, 0, 0.38f)}
            .At((i - 1) * DRINK_BAR_SPACING, DRINK_BAR_SIZE.y, -0.12f);
    };
    return {Cabinet(finish, DRINK_BAR_SIZE), Each(3, fountain)};
}
