/*
 * Builds solids and surfaces, for the most part by sweeping a profile of radius and height along a
 * row of spokes. A shape picks its number of sides, lays out the profile with normals, and hands
 * both to Sweep, or to SweepSolid when the ends need lids. Triangle winding is left to Model,
 * which follows the normals, so these must point outwards. While a PlainShapes scope is open, the
 * same calls give coarser forms of nearly the same size, by way of a counter that belongs to the
 * run.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float QUARTER = TURN / 4;

// A place on a profile that is swept round the y axis, as (radius, height).
struct ProfilePoint {
    Vec2 position;
    // For a hard edge the same position appears twice with different normals. The strip between
    // the two has no area and is dropped.
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

// One position of the sweep: the way that the profile points, and where its axis stands.
struct Spoke {
    Vec3 direction;
    // Zero for round shapes; for rounded rectangles, the centre of the corner being turned.
    Vec3 origin;
};

// Angle 0 points to +z and a quarter turn to +x, the same sense as Model::Yaw.
Vec3 Heading(float angle) { return {std::sin(angle), 0, std::cos(angle)}; }

// Fewer would no longer read as round; shapes given fewer sides than this were meant to be angular.
constexpr int FEWEST_PLAIN_SIDES = 6, FEWEST_PLAINED_SIDES = 8;
// Thinner shapes are a few pixels across at the lowest level, where four sides look as round as more.
constexpr float THIN_RADIUS = 0.05f;
constexpr int THIN_SIDES = 4;

struct ShapeDetail {
    // A count and not a flag, so that nested scopes stay plain until the outermost one ends.
    int plainScopes = 0;
};

// Shapes are also made where no run exists, and then in full.
bool IsPlain() { return Runtime::Exists() && PerRun<ShapeDetail>().plainScopes > 0; }

int FullSidesFor(float radius) {
    return radius < 0.045f ? 6 : radius < 0.12f ? 8 : radius < 0.22f ? 12 : radius < 0.6f ? 16 : 24;
}

// A wanted number overrides the choice by radius, yet is still reduced in the plain form: 16
// becomes 8, 8 becomes 6, and anything below 8 stays as it is.
int SidesFor(float radius, int wanted = 0) {
    const int sides = wanted > 0 ? wanted : FullSidesFor(radius);
    if (!IsPlain() || sides < FEWEST_PLAINED_SIDES) return sides;
    return radius < THIN_RADIUS ? THIN_SIDES : std::max(FEWEST_PLAIN_SIDES, (sides + 1) / 2);
}

int CornerStepsFor(float radius) {
    if (IsPlain()) return 1;
    return radius < 0.07f ? 1 : radius < 0.18f ? 2 : 3;
}

// Adds steps + 1 points, both ends included. Angle 0 points away from the axis, a quarter turn
// points up and a negative one down.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * i / steps;
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({centre + normal * radius, normal});
    }
}

// The side of a closed shape whose lower and upper rims are rounded.
Profile RoundedSide(float radius, float height, float rim, int steps) {
    // Runs from bottom to top, and the straight wall is the gap between the two arcs. Radius 0.5,
    // height 1, rim 0.1 and one step give (0.4, 0), (0.5, 0.1), (0.5, 0.9) and (0.4, 1). The rim
    // may exceed neither the radius nor half the height.
    Profile profile;
    AddArc(profile, {radius - rim, rim}, rim, -QUARTER, 0, steps);
    AddArc(profile, {radius - rim, height - rim}, rim, 0, QUARTER, steps);
    return profile;
}

std::vector<Spoke> Arc(int sides, float angle = TURN) {
    // A part of a turn is centred on +z. In a full turn the last spoke repeats the first and so
    // closes the seam.
    const float start = angle < TURN ? -angle / 2 : 0;
    std::vector<Spoke> spokes;
    for (int i = 0; i <= sides; ++i) spokes.push_back({Heading(start + angle * i / sides), {}});
    return spokes;
}

std::vector<Spoke> RoundedRectangle(float halfX, float halfZ, int steps) {
    const Vec3 corners[] = {{halfX, 0, halfZ}, {halfX, 0, -halfZ}, {-halfX, 0, -halfZ}, {-halfX, 0, halfZ}};
    std::vector<Spoke> spokes;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            // A corner's last heading equals the next one's first while the origin jumps, and that
            // jump forms the flat side. The corners above must therefore stand in the order of
            // rising headings.
            spokes.push_back({Heading(QUARTER * (corner + static_cast<float>(i) / steps)), corners[corner]});
        }
    }
    spokes.push_back(spokes.front());
    return spokes;
}

Model Sweep(const Profile& profile, const std::vector<Spoke>& spokes, Color color) {
    const auto rows = static_cast<uint32_t>(profile.size());
    Model model;
    for (const Spoke& spoke : spokes) {
        // Vertices lie spoke by spoke, so a row's number is spoke * rows + row. The index
        // arithmetic here and in SweepSolid depends on it.
        for (const auto& [position, normal] : profile) {
            model.AddVertex(spoke.origin + spoke.direction * position.x + Vec3{0, position.y, 0},
                            spoke.direction * normal.x + Vec3{0, normal.y, 0}, color);
        }
    }
    for (uint32_t spoke = 0; spoke + 1 < spokes.size(); ++spoke) {
        // Stops one row early, so no quad ties the top of one spoke to the bottom of the next.
        // With 4 rows, spoke 1 starts with the quad 4, 5, 9, 8.
        for (uint32_t i = spoke * rows; i + 1 < (spoke + 1) * rows; ++i)
            model.AddQuad(i, i + 1, i + rows + 1, i + rows);
    }
    return model;
}

// Closes both ends with flat lids, which share the rims' vertices.
Model SweepSolid(const Profile& profile, const std::vector<Spoke>& spokes, Color color) {
    const auto rows = static_cast<uint32_t>(profile.size());
    Model model = Sweep(profile, spokes, color);
    for (uint32_t rim : {0u, rows - 1}) {
        // A fan from the first spoke that leaves out the last, which repeats it: 8 sides give 9
        // spokes and 6 triangles. The outline must be convex and closed, and the profile must
        // begin with a normal pointing down and end with one pointing up.
        for (uint32_t i = 1; i + 2 < spokes.size(); ++i) model.AddTriangle(rim, i * rows + rim, (i + 1) * rows + rim);
    }
    return model;
}

Model Between(const Model& upright, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    const float tilt = std::atan2(std::hypot(span.x, span.z), span.y);
    // Expects a model that rises from the origin along +y. Pitch leans it towards +z, yaw turns
    // that lean to the target, and the move comes last because turns are about the origin. A span
    // along +x gives 90 degrees for both.
    return upright.Pitch(glm::degrees(tilt)).Yaw(glm::degrees(std::atan2(span.x, span.z))).At(from);
}

// Points to the right of the direction of travel, so going up gives a normal away from the axis.
// The two points must differ.
Vec2 Outward(Vec2 from, Vec2 to) { return glm::normalize(Vec2{to.y - from.y, from.x - to.x}); }

}  // namespace

bool PlainShapes::Active() { return IsPlain(); }

// Needs a run, and the scope must end in the same one, so that the count returns to where it was.
PlainShapes::PlainShapes() { ++PerRun<ShapeDetail>().plainScopes; }

PlainShapes::~PlainShapes() { --PerRun<ShapeDetail>().plainScopes; }

Model Box(Vec3 size, Color color) {
    Model box;
    // Each of the six faces gets four corners of its own, which keeps the edges hard.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal, u, v;
            normal[axis] = side;
            u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            const auto corner = [&](Vec3 at) { return box.AddVertex((normal + at) * size / 2.0f, normal, color); };
            const uint32_t corners[] = {corner(u + v), corner(u - v), corner(-u - v), corner(v - u)};
            box.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
    return box.Up(size.y / 2);
}

Model RoundedBox(Vec3 size, Color color, float radius) {
    if (IsPlain()) return Box(size, color);
    // Beyond half the shortest side, opposite roundings would cross.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const int steps = CornerStepsFor(radius);
    // The rectangle is smaller by the radius, which the profile adds back, so the outer size stays
    // as asked.
    return SweepSolid(RoundedSide(radius, size.y, radius, steps),
                      RoundedRectangle(size.x / 2 - radius, size.z / 2 - radius, steps), color);
}

Model Slab(Vec3 size, Color color, float cornerRadius) {
    // Round table tops stay round in the plainer form.
    constexpr float ROUND_RADIUS = 0.18f;
    const float radius = std::min({cornerRadius, size.x / 2, size.z / 2});
    // The comparison counts as 1, so wide corners get two steps in the plain form and others one.
    const int steps = IsPlain() ? 1 + (radius >= ROUND_RADIUS) : CornerStepsFor(radius) + 1;
    return SweepSolid(RoundedSide(radius, size.y, std::min({0.03f, size.y / 2, radius}), 1),
                      RoundedRectangle(size.x / 2 - radius, size.z / 2 - radius, steps), color);
}

Model Cylinder(float radius, float height, Color color, int sides) {
    return Cone(radius, radius, height, color, sides);
}

Model Puck(float radius, float height, Color color, int sides) {
    // A rim of at most half the radius leaves a flat lid, however tall the puck is.
    const float rim = std::min({height / 2, radius / 2});
    return SweepSolid(RoundedSide(radius, height, rim, CornerStepsFor(rim)), Arc(SidesFor(radius, sides)), color);
}

Model Cone(float bottomRadius, float topRadius, float height, Color color, int sides) {
    const Vec2 bottom{bottomRadius, 0};
    const Vec2 top{topRadius, height};
    const Vec2 side = Outward(bottom, top);
    // Both rims appear twice, once for the lid and once for the side. The side normal leans with
    // the slope: a cone as high as its base radius gets equal parts out and up.
    return SweepSolid({{bottom, {0, -1}}, {bottom, side}, {top, side}, {top, {0, 1}}},
                      Arc(SidesFor(std::max(bottomRadius, topRadius), sides)), color);
}

Model Dome(float radius, float height, Color color, int sides) {
    sides = SidesFor(radius, sides);
    // An extra point that faces down, for the lid underneath. The arc begins at the same place but
    // faces outwards.
    Profile profile{{{radius, 0}, {0, -1}}};
    AddArc(profile, {}, radius, 0, QUARTER, std::max(2, sides / 4));
    // Made as a half sphere and then squashed to the height; Scaled corrects the normals.
    return SweepSolid(profile, Arc(sides), color).Scaled(1, height / radius, 1);
}

Model Lathe(const std::vector<Vec2>& outline, Color color, int sides) {
    constexpr float SMOOTH_COSINE = 0.55f;
    Profile profile;
    float widest = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Clamping makes both ends use their one segment twice, so they get a single plain normal.
        // The outline needs at least two points, from bottom to top for normals that face
        // outwards.
        const size_t below = std::max<size_t>(i, 1);
        const size_t above = std::min(i + 1, outline.size() - 1);
        const Vec2 before = Outward(outline[below - 1], outline[below]);
        const Vec2 after = Outward(outline[above - 1], outline[above]);
        // Bends of up to about 57 degrees are shaded smoothly; sharper ones become hard edges with
        // two points.
        if (glm::dot(before, after) > SMOOTH_COSINE) {
            profile.push_back({outline[i], glm::normalize(before + after)});
        } else {
            profile.insert(profile.end(), {{outline[i], before}, {outline[i], after}});
        }
        widest = std::max(widest, outline[i].x);
    }
    return Sweep(profile, Arc(SidesFor(widest, sides)), color);
}

Model Sphere(float radius, Color color, int sides) {
    sides = SidesFor(radius, sides);
    Profile profile;
    AddArc(profile, {}, radius, -QUARTER, QUARTER, std::max(2, sides * 5 / 8));
    return Sweep(profile, Arc(sides), color);
}

Model Ellipsoid(Vec3 radii, Color color, int sides) {
    // Chosen by the largest radius, as the unit sphere below would take 24 sides whatever the
    // final size. Radii up to 0.2 give 12, which Sphere still halves in the plain form.
    const int full = sides > 0 ? sides : FullSidesFor(std::max({radii.x, radii.y, radii.z}));
    return Sphere(1, color, full).Scaled(radii.x, radii.y, radii.z);
}

Model Torus(float radius, float thickness, Color color, float degrees) {
    Profile profile;
    AddArc(profile, {radius, 0}, thickness, 0, TURN, thickness < 0.04f ? 4 : SidesFor(thickness));
    // A partial ring gets its share of the sides: 90 degrees of 16 gives 4, which is also the
    // least. Its ends stay open.
    const int sides = std::max(4, static_cast<int>(SidesFor(radius + thickness) * degrees / 360));
    return Sweep(profile, Arc(sides, degrees < 360 ? glm::radians(degrees) : TURN), color);
}

// Running from the rim to the axis makes the face point up; the other order would turn it down.
Model Disc(float radius, Color color, int sides) { return Lathe({{radius, 0}, {0, 0}}, color, sides); }

Model Tile(float width, float depth, Color color) {
    Model tile;
    for (Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        tile.AddVertex({corner.x * width / 2, 0, corner.y * depth / 2}, {0, 1, 0}, color);
    }
    tile.AddQuad(0, 1, 2, 3);
    return tile;
}

Model Capsule(Vec3 from, Vec3 to, float radius, Color color) {
    const int sides = SidesFor(radius);
    // The caps reach past both points. For points 1 apart and radius 0.1 the profile is 1.2 high,
    // and lowering it by 0.1 puts the centres of the caps on the points.
    const Profile profile = RoundedSide(radius, glm::distance(from, to) + 2 * radius, radius, std::max(2, sides / 4));
    return Between(Sweep(profile, Arc(sides), color).Up(-radius), from, to);
}

Model Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Between(Cylinder(radius, glm::distance(from, to), color, sides), from, to);
}

Model Plate(float width, float height, Color color, float cornerRadius, float depth) {
    // Fills the same space as the full form below: centred on the origin, with its back at z = 0
    // and its front at depth.
    if (IsPlain()) return Box({width, height, depth}, color).At(0, -height / 2, depth / 2);
    const float radius = std::min({cornerRadius, width / 2, height / 2});
    const Profile profile{
        {{radius, 0}, {0, -1}}, {{radius, 0}, {1, 0}}, {{radius, depth}, {1, 0}}, {{radius, depth}, {0, 1}}};
    const int steps = radius < 0.05f ? 1 : 3;
    return SweepSolid(profile, RoundedRectangle(width / 2 - radius, height / 2 - radius, steps), color).Pitch(90);
}

Model Knob(float radius, Color color, float depth) { return Cylinder(radius, depth, color).Pitch(90); }

Model Prism(const std::vector<Vec2>& outline, float depth, Color color) {
    Model prism;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        Vec2 side = Outward(from, to);
        // The sum points from the origin to the middle of the edge, so the normal ends up facing
        // away from it whichever way the outline runs.
        if (glm::dot(side, from + to) < 0) side = -side;
        const auto first = static_cast<uint32_t>(prism.Vertices().size());
        for (Vec3 corner : {Vec3{from, 0}, Vec3{to, 0}, Vec3{to, depth}, Vec3{from, depth}}) {
            prism.AddVertex(corner, {side, 0}, color);
        }
        // Front and back are fans about the origin, so the outline must surround it with every
        // edge in plain view from there. An edge adds ten vertices: four for the side, then three
        // for the back and three for the front.
        for (Vec2 corner : {Vec2{}, from, to}) prism.AddVertex({corner, 0}, {0, 0, -1}, color);
        for (Vec2 corner : {Vec2{}, from, to}) prism.AddVertex({corner, depth}, {0, 0, 1}, color);
        prism.AddQuad(first, first + 1, first + 2, first + 3);
        prism.AddTriangle(first + 4, first + 5, first + 6);
        prism.AddTriangle(first + 7, first + 8, first + 9);
    }
    return prism;
}

Model Star(float radius, float depth, Color color) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        // Even points are the five tips and odd ones the notches between. The first heading is +z,
        // which becomes y in the outline, so one tip points up.
        const Vec3 heading = Heading(TURN * i / 10) * (i % 2 == 0 ? radius : radius * 0.53f);
        outline.emplace_back(heading.x, heading.z);
    }
    return Prism(outline, depth, color);
}

Model Heart(float radius, float depth, Color color) {
    std::vector<Vec2> outline{{0, 0.5f},     {0.25f, 0.8f},  {0.6f, 0.85f}, {0.92f, 0.6f},
                              {0.97f, 0.2f}, {0.7f, -0.28f}, {0, -0.9f}};
    // Mirrors the right half from the bottom back up. It skips the first and last points, which
    // lie on the middle line and would otherwise appear twice.
    for (size_t i = outline.size() - 2; i > 0; --i) outline.push_back({-outline[i].x, outline[i].y});
    for (Vec2& point : outline) point *= radius;
    return Prism(outline, depth, color);
}

Model Strewn(const Model& bit, int count, float radius, float height, const std::vector<Color>& colors) {
    constexpr float GOLDEN_ANGLE = 137.5f;
    constexpr float COVERED = 0.85f;
    if (IsPlain()) count = (count + 1) / 2;
    return Each(count, [&](int i) {
        // The square root spreads the pieces evenly over the area instead of crowding them in the
        // middle. The result stays below 0.85, so the rim remains bare.
        const float out = COVERED * std::sqrt((i + 0.5f) / count);
        const float up = std::sqrt(1 - out * out);
        // The lean of the surface of a dome with this radius and height, so that pieces lie flat
        // on it.
        const float slope = glm::degrees(std::atan2(out * height, up * radius));
        // Colours are taken in turn and start over, so the list must not be empty when there are
        // pieces.
        const Model piece = bit.Painted(colors.at(i % colors.size())).Yaw(i * 67.0f);
        // The piece leans and moves out along +z first; only then does the last yaw carry it round
        // the axis.
        return piece.Pitch(slope).At(0, up * height, out * radius).Yaw(i * GOLDEN_ANGLE);
    });
}
