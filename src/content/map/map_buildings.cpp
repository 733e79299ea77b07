/*
 * Builds the world map's models from primitive shapes: plots, restaurants, landmarks and small
 * scenery. Each function composes parts around its own origin, with the ground at y = 0, and
 * returns the result by value. A stage id selects the theme, the roof and the landmark. Transforms
 * apply in the order they are chained, so a part is turned about its own origin first and moved
 * afterwards. Surfaces that would coincide are set a few hundredths apart, which keeps them from
 * flickering.
 */
#include "content/kit/shapes.h"
#include "content/map/map_layout.h"
#include "content/map/map_models.h"
#include "content/models/items/items.h"
#include "content/models/town.h"
#include "game/map/world_map_counters.h"

using namespace palette;

// Everything here is modelled facing +z, and turned to the camera last.
namespace {

constexpr Vec3 SHOP{6, 2.7f, 3.8f};

// A ridge along z.
Model Gable(float width, float height, float depth, Color color) {
    // The base dips 0.01 below zero, so it sinks into the wall it stands on and leaves no gap. The
    // shift by half the depth centres the ridge on the origin.
    return Prism({{-width / 2, -0.01f}, {width / 2, -0.01f}, {0, height}}, depth, color).At(0, 0, -depth / 2);
}

// The glass is 0.2 smaller than the frame, which leaves a rim of 0.1, and its greater depth of
// 0.09 brings it in front of the frame's 0.06.
Model Pane(float width, float height) {
    return {Plate(width, height, WHITE, 0.1f, 0.06f),
            Plate(width - 0.2f, height - 0.2f, SKY, 0.06f, 0.09f).Faded(GLASS)};
}

// A diner's flat roof, a mansard, and battlements.
Model Roof(int region, const Theme& theme) {
    // The eaves reach 0.25 beyond the walls on each side: 6.5 x 4.3 over a shop of 6 x 3.8.
    const Vec3 eaves{SHOP.x + 0.5f, 0.45f, SHOP.z + 0.5f};
    if (region == 0) {
        return {Slab(eaves, theme.primary, 0.6f), Slab({eaves.x + 0.1f, 0.14f, eaves.z + 0.1f}, WHITE, 0.6f).Up(0.12f),
                Slab({SHOP.x - 0.5f, 0.55f, SHOP.z - 0.5f}, Lighter(theme.primary), 0.4f)};
    }
    if (region == 1) {
        return {Box({eaves.x, 0.15f, eaves.z}, WHITE),
                Box({eaves.x, 0.9f, eaves.z}, theme.primary).Tapered(0.8f, 0.7f).Up(0.1f),
                Model{Box({0.7f, 0.65f, 0.7f}, WHITE), Knob(0.22f, SKY).At(0, 0.36f, 0.35f)}
                    .At(1.9f, 0.2f, 1.75f)
                    .Mirrored()};
    }
    const Model merlon = RoundedBox({0.55f, 0.85f, 0.45f}, theme.primary, 0.08f);
    const Model turret{Cylinder(0.45f, 1.1f, theme.light, 10), Cone(0.65f, 0.03f, 1.1f, theme.accent, 10).Up(1.1f)};
    // Seven merlons at steps of 0.99 span 6 x 0.99 + 0.55 = 6.49, just the 6.5 of the eaves. A
    // change to the shop's width needs a new step or count.
    return {Box(eaves, theme.primary), Tile(SHOP.x - 0.4f, SHOP.z - 0.4f, Lighter(theme.primary)).Up(0.46f),
            merlon.Row(7, {0.99f, 0, 0}).At(0, 0, eaves.z / 2 - 0.2f), turret.At(2.75f, 0.3f, -1.65f).Mirrored()};
}

Model ParasolTable(const Theme& theme) {
    return {Cylinder(0.45f, 0.45f, WHITE, 10), Cylinder(0.04f, 1.3f, OAK, 5),
            Cone(0.85f, 0.04f, 0.4f, theme.primary, 8).Striped(WHITE, 8).Up(1.2f)};
}

Model Field(Vec2 size, Color soil, const Model& crop, int columns, int rows) {
    // Each plant stands in the middle of its cell, so the outer ones keep half a step from the
    // edge. The farm's 8 columns over a width of 5 are 0.625 apart. Both counts must be at least
    // 1.
    const Model crops = crop.Row(columns, {size.x / columns, 0, 0}).Row(rows, {0, 0, size.y / rows});
    return {Slab({size.x + 0.4f, 0.1f, size.y + 0.4f}, soil, 0.4f), crops.Up(0.1f)};
}

Model Pond(float radius) {
    const Model duck{Ellipsoid({0.3f, 0.2f, 0.2f}, YELLOW, 8), Sphere(0.15f, YELLOW, 8).At(0.2f, 0.25f, 0),
                     Sphere(0.07f, ORANGE, 5).At(0.37f, 0.23f, 0)};
    // The ducks and the leaf have fixed places that do not follow the radius, so a pond much
    // smaller than the 2 used for the park would leave them ashore.
    return {Model{Disc(radius + 0.4f, SAND, 24).Up(0.03f), Disc(radius, WATER, 24).Up(0.05f)}.Scaled(1.2f, 1, 1),
            duck.At(-0.6f, 0.15f, 0.2f), duck.Scaled(0.6f).At(-1.4f, 0.1f, 0.5f),
            Disc(0.3f, GREEN, 8).At(1.3f, 0.07f, -0.6f)};
}

Model Farm() {
    const Model barn{Box({3, 1.9f, 2.6f}, RED), Gable(3.5f, 1.4f, 3, CREAM).Up(1.9f),
                     Plate(1.3f, 1.4f, WHITE).At(0, 0.7f, 1.3f), Plate(1, 1.2f, WINE, 0.04f, 0.06f).At(0, 0.65f, 1.3f)};
    const Model silo{Cylinder(0.75f, 3, STEEL, 12), Dome(0.8f, 0.7f, RED, 12).Up(3)};
    return {barn.Yaw(-22).At(0.8f, 0, -1.8f), silo.At(-1.7f, 0, -2),
            Field({5, 2.2f}, KRAFT, Cone(0.22f, 0.1f, 0.55f, GOLD, 5).Faded(YELLOW), 8, 3).At(0, 0, 1.8f)};
}

Model MaplePark() {
    return {Pond(2).At(0, 0, 1), MapTreeModel(CORAL).At(-2.3f, 0, -2),
            MapTreeModel(ORANGE).Scaled(1.2f).At(0, 0, -2.6f), MapTreeModel(GOLD).At(2.3f, 0, -1.9f)};
}

Model Mesa() {
    // Each tier starts at the height where the one below ends: 1.3, then 1.3 + 0.5 = 1.8.
    const Model butte{Cone(1.7f, 1.25f, 1.3f, CORAL, 7), Cone(1.2f, 1.1f, 0.5f, CREAM, 7).Up(1.3f),
                      Cone(1.1f, 0.95f, 1, CRUST, 7).Up(1.8f)};
    return {Disc(3.8f, SAND, 20).Up(0.03f),
            butte.At(-0.8f, 0, -1.4f),
            butte.Scaled(0.6f).At(1.7f, 0, -1.6f),
            CactusModel().At(1.8f, 0, 1.6f),
            CactusModel().Scaled(0.7f).At(-1.9f, 0, 1.9f),
            RockModel().At(0, 0, 2)};
}

Model Windmill() {
    // The sails are laid out flat around the y axis, spun by 30 degrees within that plane, and
    // only then tipped up to face the front. Pitching first would make the yaw swing the whole
    // wheel sideways. A sail reaches 1.9 from a hub at 2.7, so it clears the ground.
    const Model sails = Box({0.55f, 0.06f, 1.7f}, WHITE).At(0.15f, 0, 1.05f).Around(4).Yaw(30).Pitch(75);
    const Model mill{Cone(1.2f, 0.8f, 2.8f, CREAM, 10), Cone(1.05f, 0.05f, 1.1f, CORAL, 10).Up(2.8f),
                     Model{sails, Sphere(0.22f, OAK, 8)}.At(0, 2.7f, 1.15f),
                     Plate(0.55f, 0.9f, OAK).At(0, 0.45f, 1.15f)};
    const Model sunflower = Model{Disc(0.3f, YELLOW, 8), Disc(0.13f, COCOA, 6).Up(0.02f)}.Pitch(35).Up(0.5f);
    return {mill.At(0, 0, -2), Field({5.4f, 2.2f}, GREEN, sunflower, 7, 3).At(0, 0, 1.8f)};
}

Model LavenderFarm() {
    // A strip is 3.2 long plus a radius of 0.3 at either end, which is the field's 3.8. The seven
    // strips lie 0.8 apart and are 0.6 wide, so sand shows between them.
    const Model row = Capsule({0, 0.15f, -1.6f}, {0, 0.15f, 1.6f}, 0.3f, PURPLE).Faded(LILAC);
    return {Field({5.6f, 3.8f}, SAND, row, 7, 1).At(0, 0, 1.1f), MapCottageModel(CORAL).Yaw(155).At(0.8f, 0, -2.5f),
            Ellipsoid({0.45f, 1.3f, 0.45f}, FOREST, 8).Faded(GREEN).At(-1.7f, 1.2f, -2.5f).Row(2, {1.1f, 0, 0})};
}

Model IronTower() {
    // One leg in two rods, repeated round the four corners. The rods do not quite meet at 1.8, and
    // the platform from 1.7 to 2 hides the joint. The upper platform, from 3.6, covers the ends at
    // 3.7 in the same way.
    const Model legs{Rod({1.6f, 0, 1.6f}, {0.85f, 1.8f, 0.85f}, 0.26f, OAK),
                     Rod({0.8f, 1.8f, 0.8f}, {0.35f, 3.7f, 0.35f}, 0.2f, OAK)};
    return {Slab({5.4f, 0.06f, 5.4f}, PAVEMENT, 1.2f),
            legs.Around(4),
            Box({2.4f, 0.3f, 2.4f}, WALNUT).Up(1.7f),
            Box({1.3f, 0.25f, 1.3f}, WALNUT).Up(3.6f),
            Box({0.9f, 3.4f, 0.9f}, OAK).Tapered(0.2f, 0.2f).Up(3.8f),
            Sphere(0.26f, GOLD, 8).Up(7.3f),
            Dome(0.45f, 0.5f, PINK, 8).At(2.2f, 0, 2.2f).Around(4)};
}

Model Pasture() {
    const Model sheep{Ellipsoid({0.5f, 0.38f, 0.38f}, WHITE, 8).Up(0.45f),
                      Sphere(0.22f, CHARCOAL, 8).At(0.5f, 0.55f, 0.1f),
                      Cylinder(0.07f, 0.2f, CHARCOAL, 4).At(0.25f, 0, 0.2f).Mirrored()};
    const Model hedge = RoundedBox({5.6f, 0.5f, 0.45f}, FOREST, 0.2f);
    return {MapCottageModel(GOLD).Yaw(205).At(0, 0, -2.4f), hedge.At(0, 0, 3.2f), sheep.At(-1.8f, 0, 0.6f),
            sheep.Yaw(200).At(0.3f, 0, 1.7f), sheep.Yaw(-30).At(1.8f, 0, 0.2f)};
}

Model BigWheel() {
    const Color cabins[] = {RED, YELLOW, SKY, PINK};
    // Built lying flat, then stood up by the pitch of 80 below. Cabins sit every 45 degrees, and
    // as the colours repeat after four, opposite cabins match. With the hub at 3.1 the lowest
    // cabin hangs about 0.4 above the ground.
    const Model wheel{Torus(2.3f, 0.1f, WHITE), Rod({0, 0, 0}, {0, 0, 2.3f}, 0.05f, WHITE).Around(8),
                      Sphere(0.3f, RED, 8),
                      Each(8, [&](int i) { return Sphere(0.4f, cabins[i % 4], 8).At(0, 0, 2.3f).Yaw(45.f * i); })};
    return {Slab({5.4f, 0.06f, 3.4f}, PAVEMENT, 1), wheel.Pitch(80).Up(3.1f),
            Rod({1.4f, 0, -0.5f}, {0, 3.1f, -0.3f}, 0.14f, SLATE).Mirrored()};
}

Model ClockTower() {
    // Both hands start just behind the centre, one going up and the other to the side, and at 0.12
    // they stand out from the dial's 0.08.
    const Model face{Knob(0.62f, WHITE, 0.08f), Plate(0.09f, 0.45f, INK, 0.02f, 0.12f).Up(0.2f),
                     Plate(0.35f, 0.09f, INK, 0.02f, 0.12f).At(0.15f, 0, 0)};
    // The dial's height of 4.6 is the middle of the sand block, 3.8 + 1.6 / 2, and its z of 0.88
    // lies just in front of that block's face at 0.875.
    const Model tower{Box({1.4f, 4, 1.4f}, PINE), Box({1.75f, 1.6f, 1.75f}, SAND).Up(3.8f), face.At(0, 4.6f, 0.88f),
                      Box({2, 1.8f, 2}, NAVY).Tapered(0.05f, 0.05f).Up(5.4f)};
    const Model hall{Box({3.6f, 1.6f, 2}, PINE), Gable(2.3f, 0.9f, 3.8f, NAVY).Yaw(90).Up(1.6f),
                     Pane(0.5f, 0.9f).Row(4, {0.8f, 0, 0}).At(0, 0.85f, 1)};
    return Model{Slab({6.2f, 0.06f, 3.4f}, PAVEMENT, 0.8f), tower.At(1.7f, 0, 0), hall.At(-0.8f, 0, -0.2f)}.Yaw(-18).At(
        0, 0, 1.7f);
}

Model Castle() {
    const Model tower{Cylinder(0.7f, 2.6f, STEEL, 10), Cone(0.9f, 0.03f, 1.4f, ROSE, 10).Up(2.6f)};
    // One corner tower is mirrored across both axes to make four, and the same tower enlarged is
    // the keep. Its tip is at (2.6 + 1.4) x 1.45 = 5.8, just under the star at 6. The bridge runs
    // from the wall at z = 1.7 to 3.9, past the moat's edge at 3.7.
    return {Disc(3.7f, WATER, 24).Up(0.03f),
            Box({4, 1.7f, 3.4f}, STEEL),
            tower.At(1.9f, 0, 1.6f).Mirrored().MirroredZ(),
            tower.Scaled(1.45f),
            Plate(1.1f, 1.3f, WALNUT, 0.4f).At(0, 0.6f, 1.7f),
            Box({1.1f, 0.12f, 2.2f}, OAK).At(0, 0, 2.8f),
            Star(0.4f, 0.1f, GOLD).Up(6)};
}

}  // namespace

Model MapPlotModel(int stageId) {
    const Theme& theme = ThemeOf(stageId);
    const Vec3 size = MapLayout::PLOT_SIZE;
    // The plot is laid out directly in its final direction, with the path and the table on the -z
    // side, so it gets no half turn at the end.
    return {Slab({size.x + 0.4f, 0.04f, size.z + 0.4f}, theme.accent, 1), Slab(size, theme.floor, 0.8f),
            Tile(1.4f, 3, Lighter(theme.primary, 0.2f)).At(0, size.y + 0.01f, -2.3f),
            ParasolTable(theme).At(-2.9f, 0, -2.4f),
            Dome(0.5f, 0.7f, GREEN, 8).Row(3, {0, 0, 1.3f}).At(3.6f, 0, 1.3f).Mirrored()};
}

Model MapRestaurantModel(int stageId) {
    const Theme& theme = ThemeOf(stageId);
    const int region = WorldMapCounters::RegionOf(stageId);
    const Model front{
        Plate(1.6f, 1.9f, WHITE, 0.1f, 0.05f).Up(0.95f), Plate(1.3f, 1.7f, COCOA, 0.06f, 0.07f).Up(0.85f),
        Model{Pane(1.7f, 1.2f).Up(1.15f), Awning(1.9f, 0.6f, theme.primary, WHITE).Up(2.2f)}.At(1.9f, 0, 0).Mirrored()};
    const Model sign{Puck(1.45f, 0.25f, WHITE, 16), ItemModel(theme.signature).Scaled(5).Up(0.25f)};
    // The accent strip stands out 0.03 at the front, less than the door frame's 0.05, so it does
    // not cover the door. The sign sits higher in region 1, whose roof is flat only at 0.1 + 0.9 =
    // 1 above the walls.
    const Model shop{Box(SHOP, theme.wall), Box({SHOP.x + 0.1f, 0.4f, SHOP.z + 0.06f}, theme.accent),
                     front.At(0, 0, SHOP.z / 2), Roof(region, theme).Up(SHOP.y),
                     sign.Up(SHOP.y + (region == 1 ? 1 : 0.5f))};
    // The half turn comes before the move, so the front wall lands on FRONT_Z and the rest of the
    // shop extends behind it towards +z.
    return shop.Yaw(180).At(0, 0, MapLayout::FRONT_Z + SHOP.z / 2);
}

// Half the width of the restaurant's dark doorway of 1.3 x 1.7: two leaves side by side take up
// 1.28.
Model MapDoorLeafModel() { return Plate(0.64f, 1.66f, SKY, 0.04f, 0.04f).Faded(GLASS).Up(0.85f).Yaw(180); }

Model MapLandmarkModel(int stageId) {
    // The index is the stage id, so the order matters: 0 is the farm and 9 the castle. Only the
    // chosen function runs, and at() throws std::out_of_range for other ids.
    constexpr std::array LANDMARKS{Farm,      MaplePark, Mesa,     Windmill,   LavenderFarm,
                                   IronTower, Pasture,   BigWheel, ClockTower, Castle};
    return LANDMARKS.at(stageId)().Yaw(180);
}

Model MapTreeModel(Color leaves) {
    return {Disc(0.85f, Darker(GRASS, 0.22f), 8).At(0.15f, 0.02f, 0.1f), Cylinder(0.16f, 0.8f, WALNUT, 5),
            Sphere(0.85f, Darker(leaves, 0.15f), 9).Faded(Lighter(leaves, 0.2f)).Up(1.45f)};
}

Model MapFirModel() {
    // The upper cone starts at 1.3, inside the lower one that ends at 1.6, so no gap shows between
    // the tiers.
    return {Cylinder(0.16f, 0.5f, WALNUT, 5), Cone(0.9f, 0.2f, 1.2f, FOREST, 8).Faded(GREEN).Up(0.4f),
            Cone(0.62f, 0.02f, 1.2f, FOREST, 8).Faded(GREEN).Up(1.3f)};
}

// Already turned to the camera when it returns. A landmark, which is turned once more as a whole,
// has to undo that: yaws of 155 and 205 leave its cottages 25 degrees to either side of the
// landmark's front.
Model MapCottageModel(Color roof) {
    const Model front{Plate(0.5f, 0.9f, roof).At(-0.5f, 0.45f, 0), Plate(0.6f, 0.5f, SKY).At(0.45f, 0.75f, 0)};
    return Model{Box({2.2f, 1.4f, 1.8f}, CREAM), Gable(2.2f, 1, 2.6f, roof).Yaw(90).Up(1.4f), front.At(0, 0, 0.9f),
                 Box({0.35f, 0.9f, 0.35f}, WHITE).At(0.6f, 1.7f, -0.2f)}
        .Yaw(180);
}

Model MapBoatModel(Color sail) {
    const Model canvas = Prism({{-0.5f, -0.5f}, {0.7f, -0.5f}, {-0.5f, 1.5f}}, 0.06f, sail);
    // The small sail is the large one flipped by the negative x scale. Their feet line up at 1.2 -
    // 0.5 = 1.05 - 0.35 = 0.7, and a gap of 0.1 between their upright edges stands for the mast.
    return {Disc(1.7f, Lighter(MAP_SEA_COLOR, 0.3f), 12).Scaled(1, 1, 0.55f).Up(0.02f),
            Slab({2.4f, 0.4f, 1}, WHITE, 0.5f), Slab({2, 0.44f, 0.7f}, OAK, 0.35f), canvas.At(0.3f, 1.2f, 0),
            canvas.Painted(WHITE).Scaled(-0.7f, 0.7f, 1).At(-0.65f, 1.05f, 0)};
}

Model MapAirplaneModel() {
    const Model wing{Slab({5, 0.16f, 1.1f}, RED, 0.5f),
                     Capsule({1.3f, -0.15f, 0}, {1.3f, -0.15f, 0.6f}, 0.22f, STEEL).Mirrored()};
    // The nose points to +z, with no half turn at the end. Parts are placed around the fuselage's
    // axis, and the final lift of 0.8 leaves its belly, of radius 0.55, 0.25 above the ground.
    return Model{Capsule({0, 0, -1.5f}, {0, 0, 1.4f}, 0.55f, WHITE),
                 Sphere(0.3f, RED, 8).At(0, 0, 1.8f),
                 Ellipsoid({0.38f, 0.3f, 0.55f}, SKY).At(0, 0.38f, 0.95f),
                 wing.At(0, -0.1f, 0.1f),
                 Slab({2.1f, 0.12f, 0.6f}, RED, 0.28f).At(0, 0.15f, -1.65f),
                 RoundedBox({0.14f, 0.9f, 0.65f}, YELLOW).At(0, 0.3f, -1.65f)}
        .Up(0.8f);
}
