/*
 * Builds money, layers of money piles and treasure props. A layer is eight pieces on a grid that
 * PlaceInLayer works out from MONEY_SIZE or, for notes while PlainShapes is active, one solid
 * block with eight painted tops at the same places. The flag is read during the call, so it must
 * be set before a model is built.
 */
#include "content/models/items/currency.h"

#include "content/kit/shapes.h"

using namespace palette;

namespace {

constexpr float BUNDLE_HEIGHT = 0.11f;
constexpr Vec2 BUNDLE_TOP{0.54f, 0.25f};

// The top note of a bundle, and its band.
Model PlainBundleTop(Color color) {
    return {Tile(BUNDLE_TOP.x, BUNDLE_TOP.y, Darker(color, 0.1f)), Tile(0.12f, BUNDLE_TOP.y, color).Up(0.002f)};
}

constexpr int LAYER_PIECES = 8, LAYER_ROWS = 4;

// Pieces fill one column of four, then the other, centred on the origin: piece 5 is column 1, row
// 1 and lands at x 0.34, z -0.19. The 0.5 and 1.5 fit two columns and four rows, and must change
// with those counts.
Vec3 PlaceInLayer(int piece) {
    const int column = piece / LAYER_ROWS, row = piece % LAYER_ROWS;
    return {MONEY_SIZE.x * (column - 0.5f), 0, MONEY_SIZE.z * (row - 1.5f)};
}

// A little askew, so that a tall pile still looks like many bundles and not like one block.
Model MoneyLayer(const Model& piece) {
    // A larger LAYER_PIECES without more angles here would leave the added pieces at yaw 0.
    static constexpr float YAWS[LAYER_PIECES] = {6, -4, 5, -6, 7, -5, 4, -7};
    return Each(LAYER_PIECES, [&](int i) { return piece.Yaw(YAWS[i]).At(PlaceInLayer(i)); });
}

// Each layer's darker foot still tells the layers of a pile apart.
Model BanknoteBlock(Color color) {
    // The space between neighbouring bundles, 0.68 - 0.62, so the block, 1.3 wide, ends where the
    // outer bundles would.
    constexpr float GAP = 0.06f;
    const Model top = PlainBundleTop(color);
    return {
        Box({2 * MONEY_SIZE.x - GAP, BUNDLE_HEIGHT, LAYER_ROWS * MONEY_SIZE.z - GAP}, Darker(color, 0.3f)).Faded(color),
        Each(LAYER_PIECES, [&](int i) { return top.At(PlaceInLayer(i)); }).Up(BUNDLE_HEIGHT + 0.002f)};
}

}  // namespace

Model Banknotes(Color color) {
    const Model bundle = Box({0.62f, BUNDLE_HEIGHT, 0.33f}, Darker(color, 0.3f)).Faded(color);
    if (PlainShapes::Active()) return {bundle, PlainBundleTop(color).Up(BUNDLE_HEIGHT + 0.002f)};
    // The prints step up by 0.002 so that they don't share a plane; the base of the highest, at
    // 0.114, stays under the 0.12 of MONEY_SIZE.
    return {bundle, Tile(BUNDLE_TOP.x, BUNDLE_TOP.y, Darker(color, 0.1f)).Up(BUNDLE_HEIGHT + 0.002f),
            Disc(0.1f, color, 10).Up(BUNDLE_HEIGHT + 0.004f),
            Disc(0.035f, color, 4).At(0.2f, BUNDLE_HEIGHT + 0.004f, 0).Mirrored()};
}

Model BeachCoins(Color color) {
    const Model coin{Cylinder(0.17f, 0.1f, Darker(color, 0.2f), 10).Faded(color),
                     When(!PlainShapes::Active(), Star(0.11f, 0.012f, Darker(color, 0.2f)).Pitch(-90).Up(0.1f))};
    return coin.Row(2, {0.34f, 0, 0});
}

Model BanknoteLayer(Color color) { return PlainShapes::Active() ? BanknoteBlock(color) : MoneyLayer(Banknotes(color)); }

Model CoinLayer(Color color) { return MoneyLayer(BeachCoins(color)); }

Model JewelModel() {
    const Color gem = Color::Hex(0xFF6BD2);
    return {Cone(0, 0.5f, 0.56f, gem, 8).Striped(Lighter(gem, 0.3f), 8),
            Cone(0.5f, 0.3f, 0.26f, Lighter(gem, 0.15f), 8).Striped(Lighter(gem, 0.42f), 8).Up(0.56f),
            Disc(0.3f, Lighter(gem, 0.62f), 8).Up(0.823f)};
}

Model TokenModel() {
    const Model face{Torus(0.43f, 0.07f, YELLOW).Pitch(90), Knob(0.43f, PURPLE, 0.03f), Star(0.3f, 0.09f, WHITE)};
    return face.At(0, 0.5f, 0.03f).MirroredZ();
}

Model Sack(Color cloth, Color emblem) {
    // The profile runs from the foot up as radius and height; ending at 0.93, below the 0.98 rim,
    // sinks the mouth.
    return {Lathe({{0, 0},
                   {0.34f, 0.02f},
                   {0.48f, 0.16f},
                   {0.5f, 0.36f},
                   {0.38f, 0.6f},
                   {0.17f, 0.76f},
                   {0.2f, 0.86f},
                   {0.3f, 0.98f},
                   {0, 0.93f}},
                  cloth),
            Torus(0.18f, 0.05f, Darker(emblem)).Up(0.77f),
            Model{Knob(0.22f, emblem, 0.07f), Star(0.15f, 0.09f, WHITE)}.Pitch(-12).At(0, 0.36f, 0.44f)};
}

Model Chest(Color wood) {
    const auto banded = [wood](float height) {
        return Model{RoundedBox({1.1f, height, 0.75f}, wood, 0.08f),
                     RoundedBox({0.13f, height + 0.03f, 0.79f}, GOLD).At(0.36f, -0.015f, 0).Mirrored()};
    };
    // The lid first moves forward by half its depth, which puts its back edge on the origin, then
    // swings open about that edge, and last goes to the top rear of the 0.5 tall base. Pitched
    // before the first move, it would turn about its middle.
    return {banded(0.5f), Plate(0.2f, 0.22f, GOLD, 0.06f, 0.05f).At(0, 0.38f, 0.37f),
            banded(0.2f).At(0, 0, 0.375f).Pitch(-100).At(0, 0.5f, -0.375f)};
}

Model OpenGiftBox(Color paper, Color ribbon) {
    const Model band = Box({0.2f, 0.64f, 0.9f}, ribbon);
    const Model lid = Model{RoundedBox({0.96f, 0.22f, 0.96f}, paper), Box({0.2f, 0.24f, 0.98f}, ribbon)};
    return {RoundedBox({0.86f, 0.65f, 0.86f}, Darker(paper, 0.1f)), band, band.Yaw(90),
            Sphere(0.3f, Color::Hex(0xFFE9A0)).Up(0.62f), lid.Roll(38).At(-0.62f, 0.92f, 0)};
}

Model GiftBox(Color paper, Color ribbon) {
    // The band tops out at 0.84, just over the lid's 0.82, and stands 0.01 proud of the lid at
    // front and back.
    const Model band = Box({0.2f, 0.84f, 0.98f}, ribbon);
    return {RoundedBox({0.86f, 0.65f, 0.86f}, Darker(paper, 0.1f)), RoundedBox({0.96f, 0.22f, 0.96f}, paper).Up(0.6f),
            band, band.Yaw(90),
            Torus(0.13f, 0.06f, ribbon).Pitch(90).Scaled(1.2f, 0.85f, 1.6f).Roll(20).At(0.19f, 0.97f, 0).Mirrored()};
}
