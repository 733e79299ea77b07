#include "world/zones/camera_side_reach.h"

#include <optional>

#include "game/singletons.h"
#include "world/zones/area.h"

namespace {

constexpr float SQUARE = 1e-4f;
// A chef heads onto a pad or a spot where his way on meets it within its reach towards the camera, at up to this slant
// off straight at it, in degrees.
constexpr float HEADING_SLANT = 45;
// A station's mark takes a chef who has stopped within that reach at a wider slant off straight at it: players came up
// to a machine's mark along its front or slid off the bin towards it, stopped with it ahead of them, half behind their
// body and a step to one side, and nothing was taken. One who stops as far off passing by along its near side faces
// square past it.
constexpr float MARK_HEADING_SLANT = 70;

// The point of the solid's core, the box that its radius rounds, nearest to `point`.
Vec3 NearestOfTheCore(const Solid& solid, Vec3 point) {
    const Vec3 local = glm::transpose(solid.axes) * (point - solid.center);
    return solid.center + solid.axes * glm::clamp(local, -solid.extents, solid.extents);
}

// The visitor swept along `sweep`, where a solid describes it: one that reaches out along the sweep's way, or square
// to it along no more than one axis, as an upright body or a walk along the sweep does.
std::optional<Solid> Swept(const Solid& visitor, Vec3 sweep) {
    const float length = glm::length(sweep);
    const Vec3 way = sweep / length;
    Solid swept = visitor;
    swept.center += sweep / 2.f;
    int along = -1, square = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float slant = std::abs(glm::dot(visitor.axes[axis], way));
        if (slant > 1 - SQUARE) {
            along = axis;
        } else if (visitor.extents[axis] > 0) {
            if (square >= 0 || slant > SQUARE) return std::nullopt;
            square = axis;
        }
    }
    if (along >= 0) {
        swept.extents[along] += length / 2;
        return swept;
    }
    const Vec3 stick = square >= 0 ? visitor.axes[square] : glm::abs(way.y) < 1 - SQUARE ? Vec::UP : Vec3(1, 0, 0);
    const Vec3 beside = glm::normalize(glm::cross(way, stick));
    swept.axes = glm::mat3(way, glm::cross(beside, way), beside);
    swept.extents = {length / 2, square >= 0 ? visitor.extents[square] : 0, 0};
    return swept;
}

}  // namespace

float CameraSideReach::HiddenBehind(float height, float pitch) { return height / std::tan(glm::radians(pitch)); }

Solid CameraSideReach::Stretched(Solid own) const {
    const Vec3 sweep = towardsCamera * reach;
    own.center += sweep / 2.f;
    for (int axis = 0; axis < 3; ++axis) own.extents[axis] += std::abs(glm::dot(own.axes[axis], sweep)) / 2;
    return own;
}

// The shape swept towards the camera meets the visitor wherever the visitor swept away from it meets the shape.
bool CameraSideReach::Touches(const Solid& own, const Solid& visitor) const {
    if (reach <= 0) return visitor.Touches(own);
    if (const std::optional<Solid> swept = Swept(visitor, -towardsCamera * reach)) return swept->Touches(own);
    return visitor.Touches(Stretched(own));
}

bool HeadsOnto(const CameraSideReach& headedFor, const Solid& own, const Solid& body, Vec3 heading) {
    const Vec3 way = WithY(heading, 0);
    if (glm::length(way) < SQUARE || !headedFor.Touches(own, body)) return false;
    Solid ahead = body;
    ahead.center += glm::normalize(way) * headedFor.reach / std::cos(glm::radians(HEADING_SLANT));
    return ahead.Touches(own);
}

bool HeadsOntoAMark(const CameraSideReach& headedFor, const Solid& own, const Solid& body, Vec3 heading) {
    if (HeadsOnto(headedFor, own, body, heading)) return true;
    const Vec3 way = WithY(heading, 0);
    if (glm::length(way) < SQUARE || !headedFor.Touches(own, body)) return false;
    const Vec3 towards = WithY(NearestOfTheCore(own, body.center) - body.center, 0);
    return glm::length(towards) < SQUARE ||
           glm::dot(glm::normalize(way), glm::normalize(towards)) >= std::cos(glm::radians(MARK_HEADING_SLANT));
}

bool PadTrigger::Takes(const Solid& body, Vec3 heading) const {
    return TakesAnyway(body) || HeadsOnto(headedFor, ShapeSolid(), body, heading);
}

Vec3 HeadingAtRest(Vec3 facing) { return !Singletons::joystick() || Area::HasLetGo() ? facing : Vec3(0); }

// Upright however the spot lies, at the height of its middle, swept along the floor from one point to the other: a spot
// that lies along two marks, as the counter's storing does, takes in the floor by one of them.
std::optional<Solid> SpotTrigger::BesideSolid() const {
    if (besideFrom == besideTo) return std::nullopt;
    const Solid own = ShapeSolid();
    const Vec3 from = transform->TransformPoint(besideFrom);
    const Vec3 along = WithY(transform->TransformPoint(besideTo) - from, 0);
    const Vec3 way = glm::normalize(along);
    const bool isUpright = std::abs(own.axes[1].y) > 1 - SQUARE;
    const Solid upright{.center = WithY(from, own.center.y),
                        .axes = glm::mat3(way, Vec::UP, glm::cross(way, Vec::UP)),
                        .extents = {0, isUpright ? own.extents.y : 0, besideAcross},
                        .radius = besideRadius < 0 ? own.radius : besideRadius};
    return CameraSideReach{.towardsCamera = way, .reach = glm::length(along)}.Stretched(upright);
}

Bounds SpotTrigger::ReachBounds() const {
    Bounds reach =
        headedFor.reach <= cameraSide.reach ? WorldBounds() : headedFor.Stretched(ShapeSolid()).WorldBounds();
    if (const std::optional<Solid> beside = BesideSolid()) {
        const Bounds more = beside->WorldBounds();
        reach.Encapsulate(more.min);
        reach.Encapsulate(more.max);
    }
    return reach;
}

bool SpotTrigger::Touches(const Solid& visitor) const { return Takes(visitor, HeadingAtRest(visitor.axes[2])); }

// The floor beside the mark takes only a chef who stops there, as the longer reach does: one on his way past the
// machine's end, from the counter to the tables, kept walking with his hands filled.
bool SpotTrigger::TakesBeside(const Solid& body, Vec3 heading) const {
    if (glm::length(WithY(heading, 0)) <= 0) return false;
    const std::optional<Solid> beside = BesideSolid();
    return beside && beside->Touches(body);
}

bool SpotTrigger::Takes(const Solid& body, Vec3 heading) const {
    return cameraSide.Touches(ShapeSolid(), body) || TakesBeside(body, heading) ||
           (headedFor.reach > cameraSide.reach && HeadsOntoAMark(headedFor, ShapeSolid(), body, heading));
}

Solid ShapeOf(const Collider& trigger) {
    if (const auto* pad = dynamic_cast<const PadTrigger*>(&trigger)) return pad->ShapeSolid();
    if (const auto* spot = dynamic_cast<const SpotTrigger*>(&trigger)) return spot->ShapeSolid();
    return trigger.WorldSolid();
}

bool TakesHeading(const Collider& trigger, const Solid& body, Vec3 heading) {
    if (const auto* pad = dynamic_cast<const PadTrigger*>(&trigger)) return pad->Takes(body, heading);
    if (const auto* spot = dynamic_cast<const SpotTrigger*>(&trigger)) return spot->Takes(body, heading);
    return trigger.Touches(body);
}
