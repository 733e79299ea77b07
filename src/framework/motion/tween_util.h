#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "framework/motion/update_service.h"

// The utility kit's tweens. Unlike the engine's, they follow a clock of the caller's choice from a given moment, and
// write their first value inside the starting call. Missing arguments throw.
namespace TweenUtil {

enum class TimeType { Scale, Unscale, FixedScale, FixedUnscale, Real };

double Now(TimeType clock);

struct Token {
    bool IsValid() const { return UpdateService::ContainsJob(Value); }
    // Leaves the value as it is and does not call back.
    bool Stop() const { return UpdateService::RemoveJob(Value); }

    int Value = 0;
    TimeType TypeTime = TimeType::Scale;
    double SecBegin = 0;
};

struct Params {
    // In scaled time, from now.
    Params(bool isYoyo, double secDuration) : isYoyo(isYoyo), secBegin(Now(timeType)), secDuration(secDuration) {}
    explicit Params(TimeType timeType) : Params(timeType, Now(timeType)) {}
    Params(TimeType timeType, double secBegin) : timeType(timeType), secBegin(secBegin) {}
    explicit Params(const Token& token, float secOffset = 0)
        : Params(token.TypeTime, Now(token.TypeTime) + secOffset) {}

    std::function<double()> GetTimer() const;
    Params SetBeginNow();
    // The tween then lasts one second for each key of the curve.
    Params SetCurve(const Curve& curve);

    bool isYoyo = false;  // there and back within one duration
    TimeType timeType = TimeType::Scale;
    double secBegin = 0;
    double secDuration = 0;
    std::function<float(float)> timeModular;
};

// What a tween writes.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;

    virtual bool IsInvalid() const = 0;
    virtual void Set(float ratio) = 0;
    virtual void SetStart() { Set(0); }
    virtual void SetEnd() { Set(1); }
};

using JobPtr = std::shared_ptr<ITweenJob>;
using Done = Callback<int>;

Token TweenManual(JobPtr job, Params args, Done doneCallback = {});
// Ends only when its job becomes invalid or it is stopped.
Token LoopManual(JobPtr job, Params args, Done doneCallback = {});

// Throws unless the argument is there.
void Require(bool present, const char* argument);

template <class T>
class ManualJob : public ITweenJob {
public:
    using Interpolate = std::function<void(T&, float)>;

    ManualJob(T to, Interpolate interpolate) : _to(std::move(to)), _interpolate(std::move(interpolate)) {
        Require(!ManualJob::IsInvalid(), "to");
        Require(static_cast<bool>(_interpolate), "interpolate");
    }

    bool IsInvalid() const override {
        if constexpr (requires {
                          *_to;
                          !_to;
                      })
            return !_to;
        else
            return false;
    }
    void Set(float ratio) override { _interpolate(_to, ratio); }

private:
    T _to;
    Interpolate _interpolate;
};

template <class T>
Token TweenManual(T to, Params args, typename ManualJob<T>::Interpolate interpolate, Done doneCallback = {}) {
    return TweenManual(std::make_shared<ManualJob<T>>(std::move(to), std::move(interpolate)), std::move(args),
                       doneCallback);
}

template <class T>
Token LoopManual(T to, Params args, typename ManualJob<T>::Interpolate interpolate, Done doneCallback = {}) {
    return LoopManual(std::make_shared<ManualJob<T>>(std::move(to), std::move(interpolate)), std::move(args),
                      doneCallback);
}

}  // namespace TweenUtil
