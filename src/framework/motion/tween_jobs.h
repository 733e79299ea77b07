#pragma once

#include <optional>

#include "engine/tween/property.h"
#include "framework/motion/tween_util.h"

class Graphic;
class Material;
class SpriteRenderer;

// The utility kit's ready-made tweens. Each takes a target, the way to go and its timing:
//
//   TweenPosition(door, Vec3(0, 2, 0), Params(false, 0.5), done);
//   LoopScale(icon, Way<Vec3>(Vec3(1), Vec3(1.2f)), Params(true, 1));
namespace TweenUtil {

// Without a start, the way begins at the target's value at the call.
template <class T>
struct Way {
    Way(T end) : end(end) {}
    Way(T start, T end) : start(start), end(end) {}

    std::optional<T> start;
    T end;
};

enum class Space { World, Local };

template <Space SPACE>
struct PositionJobs {
    static JobPtr Make(const Ref<Component>& to, Way<Vec3> way);
    // To where `from` is now.
    static JobPtr Make(const Ref<Component>& to, const Ref<Component>& from);
};

// The difference between the angles is not wrapped: from 350 to 10 degrees is the long way round.
template <Space SPACE>
struct RotationJobs {
    static JobPtr Make(const Ref<Component>& to, Way<Vec3> degrees);
    static JobPtr Make(const Ref<Component>& to, Way<Quat> way);
};

template <Space SPACE>
struct LookAtJobs {
    static JobPtr Make(const Ref<Component>& to, Vec3 from);
    static JobPtr Make(const Ref<Component>& to, const Ref<Component>& from);
};

struct ScaleJobs {
    static JobPtr Make(const Ref<Component>& to, Way<Vec3> way);
};

struct ColorJobs {
    static JobPtr Make(const Ref<Material>& to, Way<Color> way);
    static JobPtr Make(const Ref<SpriteRenderer>& to, Way<Color> way);
    static JobPtr Make(const Ref<Graphic>& to, Way<Color> way);
};

template <class Jobs>
inline constexpr auto ONCE = [](const auto& to, const auto& way, Params args, Done doneCallback = {}) {
    return TweenManual(Jobs::Make(to, way), std::move(args), std::move(doneCallback));
};

template <class Jobs>
inline constexpr auto LOOPED =
    [](const auto& to, const auto& way, Params args) { return LoopManual(Jobs::Make(to, way), std::move(args)); };

inline constexpr auto TweenPosition = ONCE<PositionJobs<Space::World>>;
inline constexpr auto TweenLocalPosition = ONCE<PositionJobs<Space::Local>>;
inline constexpr auto TweenRotation = ONCE<RotationJobs<Space::World>>;
inline constexpr auto TweenLocalRotation = ONCE<RotationJobs<Space::Local>>;
inline constexpr auto TweenLookAt = ONCE<LookAtJobs<Space::World>>;
inline constexpr auto TweenLocalLookAt = ONCE<LookAtJobs<Space::Local>>;
inline constexpr auto TweenScale = ONCE<ScaleJobs>;
inline constexpr auto TweenColor = ONCE<ColorJobs>;

inline constexpr auto LoopPosition = LOOPED<PositionJobs<Space::World>>;
inline constexpr auto LoopLocalPosition = LOOPED<PositionJobs<Space::Local>>;
inline constexpr auto LoopRotation = LOOPED<RotationJobs<Space::World>>;
inline constexpr auto LoopLocalRotation = LOOPED<RotationJobs<Space::Local>>;
inline constexpr auto LoopLookAt = LOOPED<LookAtJobs<Space::World>>;
inline constexpr auto LoopLocalLookAt = LOOPED<LookAtJobs<Space::Local>>;
inline constexpr auto LoopScale = LOOPED<ScaleJobs>;
inline constexpr auto LoopColor = LOOPED<ColorJobs>;

}  // namespace TweenUtil
