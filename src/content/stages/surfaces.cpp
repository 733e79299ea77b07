/*
 * Builds floors and outdoor surfaces as stacks of thin coloured sheets. PatchModel picks a recipe
 * for the patch's surface, then lowers the result to that surface's depth; the recipes fill the
 * patch through Grid, EachSquare or Along, and let a darker or wider sheet show from below as
 * joints or edging. Shades come from Speckle, which depends on the place alone, so a rebuilt patch
 * looks the same. Several recipes ask PlainShapes::Active while building and then lay fewer
 * pieces.
 */
#include "content/stages/surfaces.h"

#include <optional>

#include "content/kit/shapes.h"

using namespace palette;

namespace {

// Sheets at one height would flicker against each other, so each goes a step lower. Even the
// deepest, 14 steps down under the ground's pattern, is just 0.07 below the floor.
constexpr float LAYER = 0.005f;

Model Sheet(Vec2 min, Vec2 max, Color color) {
    return Tile(max.x - min.x, max.y - min.y, color).At((min.x + max.x) / 2, 0, (min.y + max.y) / 2);
}

Model Sheet(const StageFile::Patch& patch, float margin, Color color) {
    return Sheet(patch.min - margin, patch.max + margin, color);
}

// Pieces on a grid that all patches share, so that neighbours line up. Every second row is shifted along x. A cell
// without a colour is left out.
Model Grid(const StageFile::Patch& patch, Vec2 size, float joint, float shift,
           const std::function<std::optional<Color>(Vec2)>& color) {
    Model pieces;
    for (float row = std::floor(patch.min.y / size.y); row * size.y < patch.max.y; ++row) {
        // std::fmod keeps the sign, so row -1 gives -1; the absolute value shifts it like row 1.
        const float offset = std::abs(std::fmod(row, 2.0f)) * shift;
        // Starts a column early because a shifted row would otherwise begin with a hole: with
        // pieces 2 long, a shift of 1 and a patch from x = 0, column 0 of an odd row starts at 1,
        // and column -1 fills 0 to 1.
        for (float column = std::floor(patch.min.x / size.x) - 1; column * size.x < patch.max.x; ++column) {
            const Vec2 corner = Vec2{column, row} * size + Vec2{offset, 0};
            // Half a joint comes off each side, so neighbours lie a whole joint apart. Clipping to
            // the patch can leave a piece with no area, which the test below drops.
            const Vec2 min = glm::max(corner + joint / 2, patch.min),
                       max = glm::min(corner + size - joint / 2, patch.max);
            const std::optional<Color> paint = color({column, row});
            if (paint && min.x < max.x && min.y < max.y) pieces += Sheet(min, max, *paint);
        }
    }
    return pieces;
}

// The plainer form lays half the squares on a sheet of the other colour.
Model Chequers(const StageFile::Patch& patch, float size, Color even, Color odd) {
    const bool plain = PlainShapes::Active();
    const Model squares = Grid(patch, Vec2{size}, 0, 0, [&](Vec2 cell) -> std::optional<Color> {
        if (std::fmod(cell.x + cell.y, 2.0f) == 0) return even;
        return plain ? std::nullopt : std::optional(odd);
    });
    return {When(plain, Sheet(patch, 0, odd).Up(-LAYER / 2)), squares};
}

// Boards or flagstones in three shades, with dark joints.
Model Laid(const StageFile::Patch& patch, Vec2 size, float shift, Color color) {
    constexpr float JOINT = 0.05f;
    return {Sheet(patch, 0, Darker(color, 0.11f)).Up(-LAYER),
            Grid(patch, size, JOINT, shift, [&](Vec2 cell) { return Darker(color, 0.02f * Speckle(cell, 3)); })};
}

// One piece in the middle of every square metre of a room; `even` alternates like a chessboard.
Model EachSquare(const StageFile::Patch& patch, const std::function<Model(bool even)>& piece) {
    // Index 0, where x + z is even, holds the even piece; & 1 also gives 0 or 1 for negative sums.
    const Model pieces[] = {piece(true), piece(false)};
    Model all;
    // Pieces are not clipped as in Grid: a patch ending at 2.5 still gets the square from 2 to 3,
    // so corners belong on whole metres.
    for (int x = RoundToInt(patch.min.x); x < patch.max.x; ++x) {
        for (int z = RoundToInt(patch.min.y); z < patch.max.y; ++z)
            all += pieces[(x + z) & 1].At(x + 0.5f, 0, z + 0.5f);
    }
    return all;
}

// Copies of a marking along the middle of the patch's longer side; the marking is drawn for a patch along x.
Model Along(const StageFile::Patch& patch, float spacing, const std::function<Model(float width)>& marking) {
    const Vec2 size = patch.max - patch.min, middle = (patch.min + patch.max) / 2.0f;
    // A copy that does not fit whole is dropped: 10 metres at a spacing of 2.6 give 3.
    const int count = static_cast<int>(std::max(size.x, size.y) / spacing);
    return marking(std::min(size.x, size.y))
        .Row(count, {spacing, 0, 0})
        .Yaw(size.x >= size.y ? 0 : 90)
        .At(middle.x, 0, middle.y);
}

Model Road(const StageFile::Patch& patch) {
    constexpr float TWO_LANES = 4.5f;
    const Model dashes =
        Along(patch, 2.6f, [](float width) { return When(width > TWO_LANES, Tile(1.3f, 0.16f, CREAM)); });
    // The wider sheet makes a kerb of 0.22. Where two roads meet, each kerb lies a layer below the
    // other's asphalt and so does not cross it.
    return {Sheet(patch, 0.22f, Lighter(PAVEMENT)).Up(-2 * LAYER), Sheet(patch, 0, ASPHALT).Up(-LAYER), dashes};
}

// Squares of three boards, turned alternately.
Model Parquet(const StageFile::Patch& patch, Color wood) {
    const Model boards =
        Each(3, [&](int i) { return Tile(0.97f, 0.3f, Darker(wood, 0.03f * i)).At(0, 0, (i - 1) / 3.0f); });
    return {Sheet(patch, 0, Darker(wood, 0.14f)).Up(-LAYER),
            EachSquare(patch, [&](bool even) { return boards.Yaw(even ? 0 : 90); })};
}

// Pale slabs with a coloured lozenge in every second one.
Model Marble(const StageFile::Patch& patch, const Theme& theme) {
    const Model inlay{Tile(0.42f, 0.42f, Lighter(theme.accent, 0.3f)),
                      Tile(0.26f, 0.26f, Lighter(theme.primary)).Up(LAYER / 2)};
    // Both patterns count squares from the world's origin, so the lozenges fall on the slabs of
    // theme.floor.
    return {Chequers(patch, 1, theme.floor, theme.floorAlternate).Up(-LAYER),
            EachSquare(patch, [&](bool even) { return When(even, inlay.Yaw(45)); })};
}

// The plainer form lays stones twice as large each way.
Model Cobbles(const StageFile::Patch& patch) {
    constexpr Color STONES[] = {Mix(PAVEMENT, STEEL, 0.5f), PAVEMENT, Mix(PAVEMENT, SAND, 0.45f),
                                Mix(PAVEMENT, CORAL, 0.13f)};
    const float scale = PlainShapes::Active() ? 2 : 1;
    return {Sheet(patch, 0, Darker(STONES[0], 0.09f)).Up(-LAYER),
            Grid(patch, Vec2{0.8f, 0.55f} * scale, 0.07f * scale, 0.4f * scale,
                 [&](Vec2 cell) { return STONES[Speckle(cell, 4)]; })};
}

// The plainer form leaves out the faint pebbles.
Model Gravel(const StageFile::Patch& patch) {
    constexpr Color GRIT = Mix(SAND, CREAM, 0.55f);
    const auto pebbles = [&] {
        return Grid(patch, {0.7f, 0.6f}, 0.48f, 0.3f,
                    [&](Vec2 cell) { return Darker(GRIT, 0.035f * Speckle(cell, 4)); });
    };
    return {Sheet(patch, 0.12f, Darker(GRIT, 0.1f)).Up(-2 * LAYER), Sheet(patch, 0, GRIT).Up(-LAYER),
            PlainShapes::Active() ? Model{} : pebbles()};
}

Model Pond(const StageFile::Patch& patch) {
    const Vec2 size = patch.max - patch.min;
    const auto oval = [&](float inset, Color color) {
        // The inset comes off the whole width, so half of it shows on each side: 0.9 leaves 0.45
        // of sand. The patch must be more than 2 wide each way, or the innermost oval has no size
        // left.
        return Disc(0.5f, color, 40).Scaled(size.x - inset, 1, size.y - inset);
    };
    return Model{oval(0, SAND).Up(-2 * LAYER), oval(0.9f, Lighter(WATER, 0.3f)).Up(-LAYER), oval(2, WATER)}.At(
        OnGround((patch.min + patch.max) / 2.0f));
}

Color Plain(Surface surface) {
    switch (surface) {
        case Surface::Sand: return SAND;
        case Surface::Snow: return Mix(WHITE, GLASS, 0.45f);
        case Surface::Field: return Mix(KRAFT, SAND, 0.4f);
        case Surface::Water: return WATER;
        case Surface::Pavement: return PAVEMENT;
        default: return GRASS;
    }
}

}  // namespace

Model PatchModel(const StageFile::Patch& patch, const Theme& theme) {
    switch (patch.surface) {
        case Surface::Tiles: return Chequers(patch, 1, theme.floor, theme.floorAlternate);
        case Surface::Kitchen: return Chequers(patch, 1, Mix(WHITE, STEEL, 0.3f), theme.kitchen);
        case Surface::Planks: return Laid(patch, {2, 0.5f}, 1, Lighter(PINE, 0.3f));
        case Surface::Carpet: return Chequers(patch, 1, theme.carpet, Mix(theme.carpet, theme.primary, 0.1f));
        case Surface::Parquet: return Parquet(patch, Mix(Mix(theme.wood, CRUST, 0.4f), CREAM, 0.6f));
        case Surface::Marble: return Marble(patch, theme);
        case Surface::Terrace: return Laid(patch, {3, 0.5f}, 1.5f, Mix(PINE, OAK, 0.3f));
        case Surface::Pavement: return Laid(patch, {1, 1}, 0.5f, PAVEMENT).Up(-2 * LAYER);
        case Surface::Cobbles: return Cobbles(patch).Up(-2 * LAYER);
        case Surface::Gravel: return Gravel(patch).Up(-2 * LAYER);
        case Surface::Pier:
            return Model{Sheet(patch, 0.15f, WALNUT).Up(-2 * LAYER),
                         Laid(patch, {2.5f, 0.4f}, 1.25f, Mix(CREAM, KRAFT, 0.3f))}
                .Up(-LAYER / 2);
        case Surface::Garden: return Chequers(patch, 1, Lighter(GRASS, 0.25f), Lighter(GRASS, 0.12f)).Up(-5 * LAYER);
        case Surface::Yard: return Sheet(patch, 0, Lighter(ASPHALT, 0.12f)).Up(-4 * LAYER);
        // Its asphalt lands at -6 layers and a road's dashes at -7, so a crossing laid over a road
        // hides them.
        case Surface::Crossing:
            return Model{Sheet(patch, 0, ASPHALT).Up(-LAYER),
                         Along(patch, 0.9f, [](float width) { return Tile(0.5f, width - 0.3f, WHITE); })}
                .Up(-5 * LAYER);
        case Surface::Road: return Road(patch).Up(-7 * LAYER);
        case Surface::Pond: return Pond(patch).Up(-9 * LAYER);
        // The white sheet, at -11 layers and 0.3 wider, makes a line of foam on a beach at -12.
        case Surface::Water:
            return Model{Sheet(patch, 0.3f, WHITE).Up(-LAYER), Chequers(patch, 2, WATER, Lighter(WATER, 0.08f))}.Up(
                -10 * LAYER);
        default: return Sheet(patch, 0, Plain(patch.surface)).Up(-12 * LAYER);
    }
}

Model GroundModel(const StageFile::Patch& ground) {
    constexpr float HORIZON = 200;
    const Color color = Plain(ground.surface);
    // So faint a pattern is left out of the plainer form.
    return Model{Sheet(ground, HORIZON, color).Up(-LAYER),
                 When(!PlainShapes::Active(), Chequers(ground, 3, color, Darker(color, 0.025f)))}
        .Up(-13 * LAYER);
}

// Snaps the place to quarter units, so tiny float errors in a grid index do not change the result,
// then mixes the bits. The arithmetic is unsigned, so negative places wrap and the result cannot
// be negative. The count must be above 0.
int Speckle(Vec2 place, int count, int salt) {
    const glm::uvec2 cell(glm::ivec2(glm::round(place * 4.0f)));
    uint32_t hash = cell.x * 0x9E3779B1u ^ cell.y * 0x85EBCA77u ^ static_cast<uint32_t>(salt) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return static_cast<int>((hash ^ hash >> 15) % static_cast<uint32_t>(count));
}
