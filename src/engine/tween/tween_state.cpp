/*
 * Maps a tween's running time to a value on its target. Advance and Finish, and Rewind once the
 * tween has begun, come down to Seek, which turns a time into a lap and a position, has MoveTo
 * apply it and then calls back. MoveTo writes an eased value or, for a sequence, lets MoveSteps
 * seek the steps through this same code. Callbacks may kill or rewind the tween midway, so alive
 * and rewinds are checked again along the way.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float BEFORE_START = -1;

Quat AsQuat(Vec4 lanes) { return AnimValue(lanes).As<Quat>(); }

}  // namespace

void TweenState::Clear() {
    // Resets the settings part alone: index and generation must survive, or old handles could
    // match the slot's next use.
    static_cast<TweenSettings&>(*this) = {};
    id.clear();
    points.clear();
    steps.clear();
}

double TweenState::Length() const {
    return loops == Tween::FOREVER ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed >= delay) Seek(elapsed - delay);
}

void TweenState::Rewind() {
    ++rewinds;
    elapsed = 0;
    // Before Begin there is no start value to go back to, unless From gave one.
    if (begun)
        Seek(BEFORE_START);
    else if (hasStart)
        Write(start);
}

void TweenState::Finish() {
    if (!complete && loops != Tween::FOREVER) Seek(Length());
}

void TweenState::Seek(double time) {
    // Steps that add up to the length in decimals may fall short of it in binary.
    constexpr double TOLERANCE = 1e-6;
    if (!alive || !target) return;
    const uint32_t run = rewinds;
    // A restart from a callback has already placed the tween, and going on with the old time would
    // undo that.
    const auto interrupted = [&] { return !alive || rewinds != run; };
    if (!begun) Begin();
    if (interrupted()) return;

    complete = false;
    if (time < 0) {
        lap = 0;
        return MoveTo(BEFORE_START);
    }
    // Never true for an endless tween, whose length is infinite, and true at once for a single run
    // of duration 0.
    const bool atEnd = time + TOLERANCE >= Length();
    if (atEnd)
        ChangeLap(loops - 1);
    else if (duration > 0)
        ChangeLap(static_cast<int64_t>(time / duration));
    if (interrupted()) return;
    // With laps of 1 second, time 2.5 is lap 2 at 0.5. At the end the full duration is used, so
    // three laps stop at the end of lap 2 and not at the start of a fourth.
    MoveTo(PositionInLap(lap, atEnd ? duration : static_cast<float>(time - static_cast<double>(lap) * duration)));
    if (!interrupted()) onUpdate();
    if (interrupted() || !atEnd) return;

    complete = true;
    // A nested step stays alive because a later lap of its sequence may play it again. Otherwise
    // the handle no longer resolves by the time onComplete runs.
    alive = keep || nested;
    onComplete();
}

void TweenState::Begin() {
    begun = true;
    if (property && !hasStart) start = property->read(*target).lanes;
    // Runs once per use, so a restart does not add the offset again. Rotations combine by
    // multiplication, other values by addition: start 2 and offset 3 end at 5.
    if (relative) end = shape == Shape::Turn ? AnimValue(AsQuat(start) * AsQuat(end)).lanes : start + end;
    onStart();
}

// A sequence plays its old lap out, so that no step is left half done or without its callback.
void TweenState::ChangeLap(int64_t next) {
    if (shape == Shape::Sequence && next > lap) {
        MoveTo(PositionInLap(lap, duration));
        // Going back before the start clears the steps' complete flags, without which the next lap
        // would skip them. A yoyo turns round where it is.
        if (!yoyo && alive) MoveTo(BEFORE_START);
    }
    lap = next;
}

float TweenState::PositionInLap(int64_t inLap, float time) const {
    // With a duration of 2, time 0.5 of lap 1 is position 1.5.
    return yoyo && inLap % 2 == 1 ? duration - time : time;
}

void TweenState::MoveTo(float next) {
    const float before = std::exchange(position, next);
    if (shape == Shape::Sequence) return MoveSteps(before, next);

    // Before the start the share is 0, which puts the start value back; without a duration it goes
    // straight to 1.
    const float share = next < 0 ? 0 : duration > 0 ? next / duration : 1;
    const float progress = curve ? curve->Evaluate(share) : easing(share);
    if (shape == Shape::Progress)
        applyProgress(progress);
    else if (property)
        Write(ValueAt(progress));
}

void TweenState::MoveSteps(float from, float to) {
    const uint32_t run = rewinds;
    const bool forwards = to >= from;
    // Backwards in reverse order, so that of two steps on one value the earlier has the last word.
    for (size_t i = 0; i < steps.size() && alive && rewinds == run; ++i) {
        TweenState& step = *steps[forwards ? i : steps.size() - 1 - i];
        const float begins = step.offset + step.delay;
        const double time = static_cast<double>(to) - begins;
        if (forwards && time >= 0 && !step.complete) {
            // The first test adds up the step's end as Nest did, and the second completes the step
            // at the sequence's own end, so rounding cannot leave it unfinished.
            step.Seek(to >= begins + static_cast<float>(step.Length()) || to >= duration ? step.Length() : time);
        } else if (!forwards && step.position >= 0 && time < step.Length()) {
            // Only steps that have started and end later than the new time are touched; a negative
            // time returns them to their start value.
            step.Seek(time);
        }
    }
}

Vec4 TweenState::ValueAt(float progress) const {
    // Taking the end as it is avoids the rounding of the sum.
    const Vec4 straight = progress == 1 ? end : start + (end - start) * progress;
    switch (shape) {
        case Shape::Turn: return AnimValue(glm::normalize(glm::slerp(AsQuat(start), AsQuat(end), progress))).lanes;
        // The angles are scaled before they become a rotation, so a spin can make several full
        // turns, which slerp would cut short.
        case Shape::Spin: return AnimValue(AsQuat(start) * Euler(Vec3(end) * progress)).lanes;
        case Shape::Wobble: return WobbleAt(progress);
        case Shape::Path: return PathAt(progress);
        case Shape::Jump: {
            // With 2 jumps, progress 0.25 gives hop 0.5 and a height of 4 * 0.25 = 1 times
            // jumpHeight; at progress 1 hop is 0, on the ground.
            const float hop = glm::fract(progress * static_cast<float>(jumps));
            return straight + Vec4(0, 4 * jumpHeight * hop * (1 - hop), 0, 0);
        }
        default: return straight;
    }
}

Vec4 TweenState::WobbleAt(float progress) const {
    const float legs = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size());
    // Needs at least one point. With 4 points, progress 0.6 is 2.4 legs: 0.4 into leg 2. The limit
    // keeps progress 1 at the end of the last leg.
    const size_t leg = std::min(static_cast<size_t>(legs), points.size() - 1);
    const Vec3 from = leg == 0 ? Vec3(0) : points[leg - 1];
    const Easing swing = leg == 0 ? Ease::OutQuad : Ease::InOutSine;
    return start + Vec4(glm::mix(from, points[leg], swing(legs - static_cast<float>(leg))), 0);
}

Vec4 TweenState::PathAt(float progress) const {
    float length = 0;
    Vec3 from = start;
    for (const Vec3& point : points) length += glm::distance(std::exchange(from, point), point);
    if (progress >= 1) return Vec4(from, 0);

    float ahead = length * progress;
    from = start;
    for (const Vec3& point : points) {
        const float leg = glm::distance(from, point);
        // Legs of 3 and 1 at progress 0.875 give 3.5 ahead, which is halfway along the second. A
        // repeated waypoint has no length to divide by, and is passed over even when a back ease
        // makes the distance negative.
        if (leg > 0 && ahead < leg) return Vec4(glm::mix(from, point, ahead / leg), 0);
        ahead -= leg;
        from = point;
    }
    return Vec4(from, 0);
}

void TweenState::Write(Vec4 value) const {
    if (!property || !target) return;
    if (lanes != Tweens::ALL) {
        const Vec4 present = property->read(*target).lanes;
        for (int lane = 0; lane < Vec4::length(); ++lane) {
            // Lanes outside the mask keep what the target has now, so tweens on different lanes of
            // one property can run side by side.
            if ((lanes & (1 << lane)) == 0) value[lane] = present[lane];
        }
    }
    property->write(*target, value);
}
