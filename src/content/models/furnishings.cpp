/*
 * Builds loose furniture and kitchen pieces for decoration, each standing on the floor around the
 * origin. Most read the theme directly, so only stageId changes them. The sink and the worktop are
 * built on a Cabinet and follow grade and type as well. Thin surfaces are set slightly apart in
 * height or thickness so that the upper one shows.
 */
#include "content/models/furnishings.h"

#include "content/kit/shapes.h"

using namespace palette;

Model PlanterModel(Style style, Color bloom) {
    const Model tuft{Sphere(0.3f, FOREST, 8).Faded(LIME),
                     Strewn(Sphere(0.06f, bloom, 5), 4, 0.3f, 0.3f, {bloom, WHITE})};
    const Color wood = ThemeOf(style.stageId).wood;
    // The rim is wider than the trough and overlaps its top. Four tufts at 0.45 apart reach from x
    // = -0.675 to 0.675, and their centres lie just above the rim.
    return {RoundedBox({1.9f, 0.45f, 0.5f}, wood), RoundedBox({2, 0.1f, 0.6f}, Darker(wood, 0.12f)).Up(0.38f),
            tuft.Row(4, {0.45f, 0, 0}).Up(0.55f)};
}

Model FridgeModel(Style style) {
    const Color paint = Lighter(ThemeOf(style.stageId).primary, 0.2f);
    // The doors cover 0.145 to 0.995 and 1.05 to 1.55. The handles are centred at 0.77 and 1.29,
    // which gives one to each door.
    const Model doors{Plate(0.84f, 0.5f, WHITE, 0.08f).Up(1.3f), Plate(0.84f, 0.85f, WHITE, 0.08f).Up(0.57f),
                      Plate(0.06f, 0.3f, SLATE, 0.03f, 0.08f).Row(2, {0, 0.52f, 0}).At(0.3f, 1.03f, 0)};
    return {RoundedBox({1, 1.65f, 0.75f}, paint, 0.12f), doors.At(0, 0, 0.375f)};
}

Model SinkModel(Style style) {
    // The water is 0.01 thicker than the slate around it, or it would be hidden inside. The two
    // parts of the tap share an end point, which makes the bend.
    const Model basin{Slab({0.9f, 0.03f, 0.55f}, SLATE, 0.12f), Slab({0.76f, 0.04f, 0.42f}, WATER, 0.1f),
                      Capsule({0, 0, -0.3f}, {0, 0.3f, -0.3f}, 0.035f, STEEL),
                      Capsule({0, 0.3f, -0.3f}, {0, 0.26f, -0.08f}, 0.035f, STEEL)};
    const Model plates = Each(4, [](int i) { return Puck(0.22f, 0.05f, i % 2 ? SKY : WHITE).Up(0.05f * i); });
    // The Style turns into a Finish in this call. The other parts are placed at 0.8, the height
    // given to the cabinet.
    return {Cabinet(style, {2, 0.8f, 0.8f}), basin.At(-0.4f, 0.8f, 0.02f), plates.At(0.55f, 0.8f, 0)};
}

Model ShelvesModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Color labels[] = {theme.primary, theme.accent, LIME, CREAM};
    const Model jars = Each(4, [&](int i) {
        return Model{Cylinder(0.15f, 0.26f, labels[i], 8), Cylinder(0.12f, 0.32f, WHITE, 8)}.At(0.45f * i - 0.68f, 0,
                                                                                                0);
    });
    // The row of two is centred on 0.55, so the boards lie at 0.2 and 0.9. Adding their thickness
    // of 0.06 gives 0.26 for the boxes and 0.96 for the jars. Mirroring one post both ways makes
    // the four corners.
    return {Cylinder(0.04f, 1.05f, SLATE, 6).At(0.93f, 0, 0.24f).Mirrored().MirroredZ(),
            RoundedBox({2, 0.06f, 0.6f}, STEEL, 0.03f).Row(2, {0, 0.7f, 0}).Up(0.55f), jars.Up(0.96f),
            RoundedBox({0.52f, 0.36f, 0.46f}, KRAFT, 0.03f).Row(3, {0.6f, 0, 0}).Up(0.26f)};
}

Model WorktopModel(Style style) {
    const Model board{Slab({0.8f, 0.04f, 0.5f}, OAK, 0.08f), Sphere(0.1f, RED, 7).Row(2, {0.22f, 0, 0.08f}).Up(0.12f)};
    const Model pot{Cylinder(0.24f, 0.26f, SLATE), Disc(0.2f, ORANGE).Up(0.265f)};
    return {Cabinet(style, {2, 0.8f, 0.8f}), board.At(0.4f, 0.8f, 0), pot.At(-0.55f, 0.8f, 0)};
}

Model CratesModel() {
    // Two rows of two make four pieces of produce, sunk partly into the crate.
    const auto crate = [](Color produce) {
        return Model{RoundedBox({0.64f, 0.36f, 0.7f}, PINE, 0.03f), Box({0.66f, 0.06f, 0.72f}, OAK).Up(0.15f),
                     Sphere(0.14f, produce, 7).Row(2, {0.28f, 0, 0}).Row(2, {0, 0, 0.3f}).Up(0.4f)};
    };
    // The second crate stands on the carton, which is 0.36 high. It is turned before it is moved,
    // so it twists on the spot.
    return {crate(RED).At(-0.36f, 0, 0), RoundedBox({0.66f, 0.36f, 0.74f}, KRAFT, 0.03f).At(0.36f, 0, 0),
            crate(LIME).Yaw(8).At(0.36f, 0.36f, 0)};
}

Model JukeboxModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model face{Plate(0.84f, 1.24f, theme.accent, 0.4f).Up(0.72f),
                     Plate(0.64f, 1.04f, CREAM, 0.3f, 0.05f).Up(0.72f), Knob(0.22f, CHARCOAL, 0.07f).Up(0.92f),
                     Knob(0.07f, PINK, 0.09f).Up(0.92f),
                     Plate(0.06f, 0.3f, TEAL, 0.03f, 0.07f).Row(4, {0.11f, 0, 0}).Up(0.48f)};
    // A cylinder of radius 0.5 lies along z at the top of the box, which is 1 wide. Its upper half
    // forms the arch, up to 1.45.
    return {Box({1, 0.95f, 0.55f}, theme.primary), Rod({0, 0.95f, -0.275f}, {0, 0.95f, 0.275f}, 0.5f, theme.primary),
            face.At(0, 0, 0.275f)};
}

Model CouchModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    // Two cushions of 0.72 fill 1.44, while the arms leave 1.42 between them, so no gap shows. The
    // pillow rests at 0.42, the top of the cushions.
    return {RoundedBox({1.8f, 0.85f, 0.26f}, theme.primary, 0.12f).At(0, 0, -0.27f),
            RoundedBox({0.24f, 0.6f, 0.8f}, theme.primary, 0.1f).At(0.83f, 0, 0).Mirrored(),
            RoundedBox({0.72f, 0.42f, 0.7f}, Lighter(theme.primary, 0.25f), 0.1f).Row(2, {0.72f, 0, 0}),
            RoundedBox({0.36f, 0.34f, 0.14f}, theme.accent, 0.07f).Pitch(-15).At(0.45f, 0.42f, -0.05f)};
}

Model RugModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    // The layers are 0.002 apart, since flat tiles at one height would flicker. What shows of the
    // accent is a band 0.08 wide.
    return {Tile(2.2f, 1.2f, theme.primary).Up(0.002f), Tile(1.96f, 0.96f, theme.accent).Up(0.004f),
            Tile(1.8f, 0.8f, theme.primary).Up(0.006f)};
}

Model MenuBoardModel(Style style) {
    const Model board{Plate(0.8f, 1.1f, OAK, 0.06f, 0.05f).Up(0.55f),
                      Plate(0.64f, 0.8f, CHARCOAL, 0.04f, 0.06f).Up(0.62f),
                      Plate(0.44f, 0.05f, CREAM, 0.02f, 0.07f).Row(3, {0, 0.13f, 0}).Up(0.48f),
                      Star(0.12f, 0.08f, ThemeOf(style.stageId).accent).Up(0.84f)};
    // The top of a board 1.1 high leans back by about 0.247, so at z = 0.25 it nearly reaches the
    // middle. Mirroring then adds the other half of the stand.
    return board.Pitch(-13).At(0, 0, 0.25f).MirroredZ();
}
