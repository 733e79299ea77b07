/*
 * Builds the jobs that move, turn, scale and colour a target. A Make settles the start and end
 * values at the call, reading the target where the way has no start, and stores them in a
 * PropertyJob for the tween to step. Positions, scales and colours go through Straight; rotations
 * add an angle difference, and look-at jobs turn a point into a rotation and hand it to
 * RotationJobs.
 */
#include "framework/motion/tween_jobs.h"

#include "engine/tween/render_tweens.h"
#include "engine/tween/ui_tweens.h"

namespace TweenUtil {
namespace {

// Writes one property: along a straight line, or for a rotation by turning through `angles`.
class PropertyJob : public ITweenJob {
public:
    PropertyJob(Ref<Object> to, const Property& property, AnimValue start, AnimValue end,
                std::optional<Vec3> angles = {})
        : _to(to), _property(property), _start(start), _end(end), _angles(angles) {}

    // TweenJob asks this before each write, so the setters can dereference `_to` without a check
    // of their own.
    bool IsInvalid() const override { return !_to; }
    void SetStart() override { _property.write(*_to, _start); }
    // Writes the stored end itself, as Set(1) can miss it by rounding or, when several axes turn,
    // by the order of rotations.
    void SetEnd() override { _property.write(*_to, _end); }
    void Set(float ratio) override {
        // Scaling the angles keeps the direction and length of the turn: from 350 to 10 degrees
        // the difference is -340, so a ratio of 0.5 gives 350 - 170 = 180.
        if (_angles)
            _property.write(*_to, _start.As<Quat>() * Euler(*_angles * ratio));
        else
            _property.write(*_to, LerpUnclamped(_start.lanes, _end.lanes, ratio));
    }

private:
    Ref<Object> _to;
    // Held by reference, so the property must outlive the job.
    const Property& _property;
    AnimValue _start;
    AnimValue _end;
    std::optional<Vec3> _angles;
};

const Property& PositionIn(Space space) {
    return space == Space::World ? Properties::POSITION : Properties::LOCAL_POSITION;
}

const Property& RotationIn(Space space) {
    return space == Space::World ? Properties::ROTATION : Properties::LOCAL_ROTATION;
}

Transform& Target(const Ref<Component>& to) {
    Require(static_cast<bool>(to), "to");
    return *to->transform;
}

// `to` is only checked here, so that a missing target is reported before a missing source. The
// position is read once, and later moves of `from` do not shift the goal.
Vec3 Goal(const Ref<Component>& to, const Ref<Component>& from, Space space) {
    Require(static_cast<bool>(to), "to");
    Require(static_cast<bool>(from), "form");
    return PositionIn(space).read(*from->transform).As<Vec3>();
}

template <class T>
JobPtr Straight(const Ref<Object>& to, const Property& property, const Way<T>& way) {
    // For colours this is the only check of the target; the transform jobs have already passed
    // Target.
    Require(static_cast<bool>(to), "to");
    return std::make_shared<PropertyJob>(to, property, way.start ? *way.start : property.read(*to), way.end);
}

}  // namespace

template <Space SPACE>
JobPtr PositionJobs<SPACE>::Make(const Ref<Component>& to, Way<Vec3> way) {
    return Straight(Target(to), PositionIn(SPACE), way);
}

template <Space SPACE>
JobPtr PositionJobs<SPACE>::Make(const Ref<Component>& to, const Ref<Component>& from) {
    return Make(to, Goal(to, from, SPACE));
}

template <Space SPACE>
JobPtr RotationJobs<SPACE>::Make(const Ref<Component>& to, Way<Vec3> degrees) {
    const Property& rotation = RotationIn(SPACE);
    const Vec3 start = degrees.start.value_or(EulerAngles(rotation.read(Target(to)).As<Quat>()));
    // The difference is taken from the raw degrees, as the quaternions cannot hold full turns: 0
    // to 720 turns twice although both ends are the same rotation.
    return std::make_shared<PropertyJob>(Target(to), rotation, Euler(start), Euler(degrees.end), degrees.end - start);
}

template <Space SPACE>
JobPtr RotationJobs<SPACE>::Make(const Ref<Component>& to, Way<Quat> way) {
    const Property& rotation = RotationIn(SPACE);
    const Quat start = way.start.value_or(rotation.read(Target(to)).As<Quat>());
    return std::make_shared<PropertyJob>(Target(to), rotation, start, way.end,
                                         EulerAngles(way.end) - EulerAngles(start));
}

template <Space SPACE>
JobPtr LookAtJobs<SPACE>::Make(const Ref<Component>& to, Vec3 from) {
    const Property& position = PositionIn(SPACE);
    // The point and the target's position must be in the same space, SPACE, for their difference
    // to be a direction. It is measured once, and the turn starts from the current rotation.
    return RotationJobs<SPACE>::Make(to, Way<Quat>(LookRotation(from - position.read(Target(to)).As<Vec3>())));
}

template <Space SPACE>
JobPtr LookAtJobs<SPACE>::Make(const Ref<Component>& to, const Ref<Component>& from) {
    return Make(to, Goal(to, from, SPACE));
}

// The member templates are defined in this file, so other files can link only to the spaces
// instantiated here.
template struct PositionJobs<Space::World>;
template struct PositionJobs<Space::Local>;
template struct RotationJobs<Space::World>;
template struct RotationJobs<Space::Local>;
template struct LookAtJobs<Space::World>;
template struct LookAtJobs<Space::Local>;

JobPtr ScaleJobs::Make(const Ref<Component>& to, Way<Vec3> way) { return Straight(Target(to), Properties::SCALE, way); }

JobPtr ColorJobs::Make(const Ref<Material>& to, Way<Color> way) {
    return Straight(to, Properties::MATERIAL_COLOR, way);
}

JobPtr ColorJobs::Make(const Ref<SpriteRenderer>& to, Way<Color> way) {
    return Straight(to, Properties::SPRITE_COLOR, way);
}

JobPtr ColorJobs::Make(const Ref<Graphic>& to, Way<Color> way) { return Straight(to, Properties::GRAPHIC_COLOR, way); }

}  // namespace TweenUtil
