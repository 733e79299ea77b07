/*
 * Brings transforms to poses that are looked up by key, either at once or over time along a keyed
 * curve. The timed calls first check the whole request, then resolve its keys and start one of the
 * routines below, which write to the target step by step. A refused Change or Bezier request logs
 * an error and still calls done, so done means that the request is over, not that the target
 * arrived. Of duplicate keys, the last entry counts.
 */
#include "ui/kit/motion/simple_transformer.h"

#include <ranges>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

using enum SimpleTransformer2::EOption;

// Gives false so that a check can log and fail in one expression.
bool Refuse(std::string_view operation, std::string_view reason) {
    Log::Error(Format("[SimpleTransformer2.{0}] {1}", operation, reason));
    return false;
}

struct Pose {
    static Pose Of(const Transform& transform) {
        return {transform.Position(), transform.Rotation(), transform.LocalScale()};
    }

    Pose Towards(const Pose& end, float k) const {
        // A quaternion and its negative are the same rotation. With a negative dot product the
        // blend would turn the long way round, so the end is negated first.
        const Quat nearEnd = glm::dot(rotation, end.rotation) < 0 ? -end.rotation : end.rotation;
        // A weighted sum of two rotations is in general not of unit length, hence the normalize.
        // The factor k may lie outside 0 to 1 and then carries the pose past either end.
        return {LerpUnclamped(position, end.position, k), glm::normalize(rotation * (1 - k) + nearEnd * k),
                LerpUnclamped(scale, end.scale, k)};
    }

    void ApplyTo(Transform& target, int option) const {
        // The option is a set of bits, and parts whose bit is missing stay untouched. Position and
        // rotation are written through the world setters, scale through the local one.
        if (option & Position) target.SetPosition(position);
        if (option & Rotation) target.SetRotation(rotation);
        if (option & Scale) target.SetLocalScale(scale);
    }

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// Centred on zero: with a spread of 10, a random value of 0.8 gives 3 and 0.2 gives -3. A spread
// of zero adds nothing.
Vec3 Scatter(Vec3 spread) { return (Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * spread; }

Routine ChangePose(Ref<Transform> target, int option, float duration, Pose begin, Ref<Transform> end, Curve curve,
                   Callback<> done, bool clamped) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float k = curve.Evaluate(elapsed / duration);
        // The end is read anew each frame, so a moving end is followed, while begin stays fixed. A
        // curve value of 1.1 overshoots by a tenth unless clamped.
        begin.Towards(Pose::Of(*end), clamped ? Clamp01(k) : k).ApplyTo(*target, option);
        co_await NextFrame();
    }
    // The loop stops short of the full duration, and the curve need not end at 1, so the exact end
    // is written here. A duration of zero comes straight to this line.
    Pose::Of(*end).ApplyTo(*target, option);
    done();
}

Routine Fly(Ref<Transform> target, Wait step, float duration, Vec3 middle, Vec3 end, Curve curve, Callback<> done) {
    const Vec3 start = target->Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float k = curve.Evaluate(elapsed / duration);
        // A quadratic Bezier curve made of three blends. The middle point attracts the path
        // without lying on it: on one axis, start 0, middle 10 and end 0 give 5 at k = 0.5.
        target->SetPosition(LerpUnclamped(LerpUnclamped(start, middle, k), LerpUnclamped(middle, end, k), k));
        co_await step;
    }
    target->SetPosition(end);
    done();
}

Routine Wander(Ref<Transform> target, float interval, int count, float range, float rangeFactor) {
    const Vec3 origin = target->Position();
    for (int leg = 0; leg <= count; ++leg, range *= rangeFactor) {
        const Vec3 begin = target->Position();
        // Each random point lies at distance range from the origin, not from the last point, and
        // at the origin's height. The extra leg numbered count leads home, so the target ends
        // where it began.
        const Vec3 end = leg == count ? origin : origin + Euler(0, Random::Range(0.f, 360.f), 0) * Vec::RIGHT * range;
        for (float elapsed = 0; elapsed < interval; elapsed += Time::Delta()) {
            target->SetPosition(Lerp(begin, end, elapsed / interval));
            co_await NextFrame();
        }
        target->SetPosition(end);
    }
}

}  // namespace

Ref<Transform> SimpleTransformer2::GetTransform(std::string_view key) const {
    // Searched from the back, so that the last of several equal keys wins. Null entries are passed
    // over, and an empty key matches nothing, not even an entry whose key is empty.
    for (const Ref<SimpleTransformInfo>& info : std::views::reverse(infos)) {
        if (info && !key.empty() && info->Key == key) return info->transform;
    }
    return {};
}

Vec3 SimpleTransformer2::GetPosition(std::string_view key) const {
    const Ref<Transform> pose = GetTransform(key);
    // An unknown key gives zero, which a caller cannot tell from a pose that lies at zero.
    return pose ? pose->Position() : Vec::ZERO;
}

Vec3 SimpleTransformer2::GetRotation(std::string_view key) const {
    const Ref<Transform> pose = GetTransform(key);
    return pose ? pose->EulerAngles() : Vec::ZERO;
}

Vec3 SimpleTransformer2::GetScale(std::string_view key) const {
    const Ref<Transform> pose = GetTransform(key);
    return pose ? pose->LocalScale() : Vec::ZERO;
}

const Curve* SimpleTransformer2::GetCurve(std::string_view key) const {
    for (const CurveInfo& info : std::views::reverse(curves)) {
        // The pointer leads into the curves list and holds only while that list is unchanged. The
        // routines take their own copy of the curve when they start.
        if (!key.empty() && info.Key == key) return &info.Curve;
    }
    return nullptr;
}

void SimpleTransformer2::ChangeImmediate(Ref<Transform> target, int option, std::string_view endKey) {
    const Ref<Transform> end = GetTransform(endKey);
    if (!target)
        Refuse("ChangeImmediate", "타겟을 찾을 수 없습니다.");
    else if (endKey.empty())
        Refuse("ChangeImmediate", "변경할 정보의 키가 없습니다.");
    else if (!end)
        Refuse("ChangeImmediate", Format("해당 키의 정보를 찾을 수 없습니다. key: {0}", endKey));
    else
        Pose::Of(*end).ApplyTo(*target, option);
}

RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, int option, float duration, std::string_view endKey,
                                         std::string_view curveKey, Callback<> done, bool clamped) {
    // No begin key means that the change starts from the target's present pose, and Accepts then
    // skips the check of that key.
    return StartChange({"Change", target, "시작", std::nullopt, endKey, curveKey}, option, duration, done, clamped);
}

RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, int option, float duration, std::string_view beginKey,
                                         std::string_view endKey, std::string_view curveKey, Callback<> done,
                                         bool clamped) {
    return StartChange({"Change", target, "시작", beginKey, endKey, curveKey}, option, duration, done, clamped);
}

RoutineHandle SimpleTransformer2::StartChange(const Request& request, int option, float duration, Callback<> done,
                                              bool clamped) {
    const bool accepted =
        Accepts(request) && ((option & (Position | Rotation | Scale)) != 0 ||
                             Refuse("Change", Format("해당 옵션을 실행할 수 없습니다. option: {0}", option)));
    if (!accepted) {
        done();
        return {};
    }
    // Accepts has found the keys, which is why the lookups here and below are dereferenced without
    // a test.
    const Pose begin = Pose::Of(request.viaKey ? *GetTransform(*request.viaKey) : *request.target);
    return StartRoutine(ChangePose(request.target, option, duration, begin, GetTransform(request.endKey),
                                   *GetCurve(request.curveKey), done, clamped));
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Ref<Transform> target, EUpdateOption update, float duration,
                                                       std::string_view middleKey, std::string_view endKey,
                                                       std::string_view curveKey, Callback<> done) {
    return ChangeRangePositionBezier(target, update, duration, middleKey, Vec::ZERO, endKey, Vec::ZERO, curveKey, done);
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Ref<Transform> target, EUpdateOption update, float duration,
                                                            std::string_view middleKey, Vec3 middleSpread,
                                                            std::string_view endKey, Vec3 endSpread,
                                                            std::string_view curveKey, Callback<> done) {
    if (!Accepts({"ChangeBezier", target, "중간", middleKey, endKey, curveKey})) {
        done();
        return {};
    }
    // The scatter is drawn once per call, so one flight keeps its path while several with the same
    // keys spread out.
    const Vec3 middle = GetPosition(middleKey) + Scatter(middleSpread);
    const Vec3 end = GetPosition(endKey) + Scatter(endSpread);
    const Wait step = update == EUpdateOption::FixedUpdate ? WaitForFixedUpdate() : NextFrame();
    return StartRoutine(Fly(target, step, duration, middle, end, *GetCurve(curveKey), done));
}

void SimpleTransformer2::Shake(Ref<Transform> target, float duration, int count, float maxRange, float ratio,
                               bool toSmall) {
    // A count of zero must not get past here, as the duration is divided by it.
    if (!target || count <= 0) return;
    const float legs = static_cast<float>(count);
    // A growing shake starts small and divides by the ratio after each leg. With maxRange 8, ratio
    // 0.5 and count 3 the legs reach 1, 2 and 4; a shrinking one reaches 8, 4 and 2. The test for
    // a ratio of zero avoids a division by zero.
    const float firstRange = toSmall ? maxRange : maxRange * std::pow(ratio, legs);
    StartRoutine(Wander(target, duration / legs, count, firstRange, toSmall || ratio == 0 ? ratio : 1 / ratio));
}

bool SimpleTransformer2::Accepts(const Request& request) const {
    const auto& [operation, target, viaRole, viaKey, endKey, curveKey] = request;
    const auto noKey = [&](const char* role) {
        return Refuse(request.operation, Format("{0} 정보의 키가 없습니다.", role));
    };
    const auto unknown = [&](const char* role, std::string_view key) {
        return Refuse(request.operation, Format("{0} 정보를 찾을 수 없습니다. key: {1}", role, key));
    };
    if (!target) return Refuse(operation, "타겟을 찾을 수 없습니다.");
    // Empty keys are reported before any lookup, so that the log tells a forgotten key from an
    // unknown one. Only the first problem is logged.
    if (viaKey && viaKey->empty()) return noKey(viaRole);
    if (endKey.empty()) return noKey("끝");
    if (curveKey.empty()) return noKey("커브");
    if (viaKey && !GetTransform(*viaKey)) return unknown(viaRole, *viaKey);
    if (!GetTransform(endKey)) return unknown("끝", endKey);
    return GetCurve(curveKey) || unknown("커브", curveKey);
}
