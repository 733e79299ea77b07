#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/transform.h"

// Marks its object's world position, world rotation and local scale as a named pose.
class SimpleTransformInfo : public Component {
public:
    std::string Key;
};

// Moves any object between named poses along named curves. A refused request is logged and still calls back.
class SimpleTransformer2 : public Component {
public:
    enum EOption { Position = 1, Rotation = 2, Scale = 4 };
    enum class EUpdateOption { Update, FixedUpdate };

    struct CurveInfo {
        std::string Key;
        ::Curve Curve;
    };

    // Of two entries with one key, the later holds.
    std::vector<Ref<SimpleTransformInfo>> infos;
    std::vector<CurveInfo> curves;

    // Empty, or zero, for an unknown key.
    Ref<Transform> GetTransform(std::string_view key) const;
    Vec3 GetPosition(std::string_view key) const;
    Vec3 GetRotation(std::string_view key) const;
    Vec3 GetScale(std::string_view key) const;
    const Curve* GetCurve(std::string_view key) const;

    // `option` is a sum of EOption flags.
    void ChangeImmediate(Ref<Transform> target, int option, std::string_view endKey);
    // Follows the end pose if that moves. Unless `clamped`, a curve may overshoot it.
    RoutineHandle Change(Ref<Transform> target, int option, float duration, std::string_view endKey,
                         std::string_view curveKey, Callback<> done, bool clamped);
    RoutineHandle Change(Ref<Transform> target, int option, float duration, std::string_view beginKey,
                         std::string_view endKey, std::string_view curveKey, Callback<> done, bool clamped);

    RoutineHandle ChangePositionBezier(Ref<Transform> target, EUpdateOption update, float duration,
                                       std::string_view middleKey, std::string_view endKey, std::string_view curveKey,
                                       Callback<> done);
    // The middle and the end lie anywhere in a box of the spread's size about their poses.
    RoutineHandle ChangeRangePositionBezier(Ref<Transform> target, EUpdateOption update, float duration,
                                            std::string_view middleKey, Vec3 middleSpread, std::string_view endKey,
                                            Vec3 endSpread, std::string_view curveKey, Callback<> done);

    // Wanders about the target's place and comes back; the range shrinks by `ratio` each time, or grows to the maximum.
    void Shake(Ref<Transform> target, float duration, int count, float maxRange, float ratio, bool toSmall);

private:
    struct Request {
        const char* operation;
        Ref<Transform> target;
        const char* viaRole;  // what the pose before the end is called in the log
        std::optional<std::string_view> viaKey;
        std::string_view endKey;
        std::string_view curveKey;
    };

    bool Accepts(const Request& request) const;
    RoutineHandle StartChange(const Request& request, int option, float duration, Callback<> done, bool clamped);
};
