/*
 * Runs tweens by the clock of the caller's choice. Start wraps the job and its timing in a
 * TweenJob and gives it to UpdateService, which takes the first step within the call and repeats
 * it each frame until it returns false. Each step turns the elapsed time into a ratio, bends it by
 * `timeModular` if there is one, and passes it to the job.
 */
#include "framework/motion/tween_util.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/runtime.h"

namespace TweenUtil {
namespace {

// One step of a tween at each call; false once it has ended.
struct TweenJob {
    bool operator()() {
        // The first step uses the begin time itself, so a tween with a duration starts from ratio
        // 0 whatever the clock says.
        const double now = std::exchange(first, false) ? args.secBegin : Now(args.timeType);
        if (job->IsInvalid()) return false;
        if (!isLoop && now >= args.secBegin + args.secDuration) {
            // A yoyo is back at its start when the duration is over.
            args.isYoyo ? job->SetStart() : job->SetEnd();
            return false;
        }
        // A loop begun at 10 with duration 2 has, at 15, an elapsed time of 1 and a ratio of 0.5,
        // which a yoyo turns into 1, its far end.
        const double elapsed = isLoop ? std::fmod(now - args.secBegin, args.secDuration) : now - args.secBegin;
        // Without a duration, fmod gives NaN for a loop; this test keeps it out of the ratio.
        float ratio = args.secDuration > 0 ? static_cast<float>(elapsed / args.secDuration) : 0;
        if (args.isYoyo) ratio = 1 - std::abs(2 * ratio - 1);
        job->Set(args.timeModular ? args.timeModular(ratio) : ratio);
        return true;
    }

    bool isLoop;
    JobPtr job;
    Params args;
    bool first = true;
};

Token Start(bool isLoop, JobPtr job, const Params& args, Done doneCallback) {
    Require(job != nullptr, "job");
    return {UpdateService::AddJob(TweenJob{isLoop, std::move(job), args}, std::move(doneCallback)), args.timeType,
            args.secBegin};
}

}  // namespace

double Now(TimeType clock) {
    switch (clock) {
        case TimeType::Scale: return Time::Now();
        case TimeType::Unscale: return Time::UnscaledNow();
        case TimeType::FixedScale: return Runtime::Current().Clocks().fixed;
        // Steps like a fixed clock: with a delta of 0.02, a time of 0.05 reads as 0.04.
        case TimeType::FixedUnscale: return std::floor(Time::UnscaledNow() / Time::FIXED_DELTA) * Time::FIXED_DELTA;
        case TimeType::Real: return Time::RealNow();
    }
    return 0;
}

std::function<double()> Params::GetTimer() const {
    return [clock = timeType] { return Now(clock); };
}

Params Params::SetBeginNow() {
    // Changes this object as well as the copy it returns.
    secBegin = Now(timeType);
    return *this;
}

Params Params::SetCurve(const Curve& curve) {
    secDuration = static_cast<double>(curve.Keys().size());
    timeModular = [curve](float time) { return curve.Evaluate(time); };
    return *this;
}

Token TweenManual(JobPtr job, Params args, Done doneCallback) {
    return Start(false, std::move(job), args, std::move(doneCallback));
}

Token LoopManual(JobPtr job, Params args, Done doneCallback) {
    return Start(true, std::move(job), args, std::move(doneCallback));
}

void Require(bool present, const char* argument) {
    if (!present) throw std::invalid_argument(std::string("TweenUtil : ") + argument + " is null");
}

}  // namespace TweenUtil
