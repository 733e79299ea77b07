/*
 * Drives the van along a polyline of path points, on which the goals are the stops. A move sets
 * the current goal and hands the leg to Walk, which slides the van from point to point and turns
 * its figure to match. Only one walk runs at a time, and a request made during it reports done
 * without moving.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/events/delivery/delivery_view.h"

// Disabling the object stops Walk before it can clear the flag, and a flag left set would block
// later walks.
void DeliveryBoy::OnDisable() { _isBusy = false; }

// A goal must be equal to one of the path points. Otherwise the result is the size of the path,
// which is past its end.
int DeliveryBoy::PathIndexOf(int goal) const {
    const auto found = std::ranges::find(_pathes, _goals.at(goal));
    return static_cast<int>(found - _pathes.begin());
}

void DeliveryBoy::MoveCurrent(int goal, bool justSet, Callback<> onDone) {
    _currGoal = goal;
    // Even a van that is only placed goes through the leg before the goal, because the direction
    // of that leg chooses the figure. Goal 0 has no such leg and takes the left figure.
    if (goal > 0) return StartWalk(goal - 1, goal, justSet, std::move(onDone));
    RectOf(*this)->SetAnchoredPosition(_goals.at(0));
    SetFigure(false, false);
    onDone();
}

void DeliveryBoy::GotoNext(Callback<float> onStart, Callback<> onDone) {
    // The last goal is not entered from here. With six goals, 0 to 5, a van at 4 stays and reports
    // a duration of 0.
    if (_currGoal + 1 >= static_cast<int>(_goals.size()) - 1) {
        onStart(0);
        onDone();
        return;
    }
    const int from = _currGoal++;
    StartWalk(from, from + 1, false, std::move(onDone));
    // Comes after StartWalk because Walk sets the duration when it begins its first slide. It
    // covers that slide alone, not the further corners of the leg.
    onStart(_duration);
}

void DeliveryBoy::StartWalk(int from, int to, bool justSet, Callback<> onDone) {
    if (_isBusy) return onDone();
    // A routine can only run on an active object; placed while hidden, the van simply stands at the goal.
    if (!gameObject->ActiveInHierarchy()) {
        RectOf(*this)->SetAnchoredPosition(_goals.at(to));
        return onDone();
    }
    StartRoutine(Walk(from, to, justSet, std::move(onDone)));
}

Routine DeliveryBoy::Walk(int from, int to, bool justSet, Callback<> onDone) {
    _isBusy = true;
    const Ref<RectTransform> rect = RectOf(*this);
    const int first = PathIndexOf(from), last = PathIndexOf(to);
    for (int index = first; index < last; ++index) {
        const Vec2 start = _pathes.at(index), end = _pathes.at(index + 1), step = end - start;
        SetFigure(step.x >= 0, std::abs(step.y) >= std::abs(step.x));
        if (justSet) {
            rect->SetAnchoredPosition(end);
            continue;
        }
        // Time grows with length, so the speed is even: a step of (30, 40) is 50 long and takes
        // 0.5 seconds at a ratio of 0.01.
        _duration = std::sqrt(step.x * step.x + step.y * step.y) * durationRatio;
        rect->SetAnchoredPosition(start);
        Tweens::Slide(rect, end, _duration).Linear();
        co_await WaitWhile([rect] { return Tweens::IsTweening(rect); });
    }
    // Cleared before the callback, which may start the next walk at once.
    _isBusy = false;
    onDone();
}

void DeliveryBoy::SetFigure(bool right, bool up) {
    // Parked on the van itself first, so that the smoke does not hang on a figure that is being
    // switched off.
    RTF_Smoke->SetParent(transform, false);
    const std::pair<Ref<RectTransform>, Ref<RectTransform>> figures[] = {{RTF_Left, RTF_LeftSmoke},
                                                                         {RTF_Right, RTF_RightSmoke},
                                                                         {RTF_UpLeft, RTF_UpLeftSmoke},
                                                                         {RTF_UpRight, RTF_UpRightSmoke}};
    // Indexes the table above: 0 left, 1 right, 2 up left, 3 up right.
    const int chosen = (up ? 2 : 0) + (right ? 1 : 0);
    for (int index = 0; index < 4; ++index) figures[index].first->gameObject->SetActive(index == chosen);
    RTF_Smoke->SetParent(figures[chosen].second, false);
    RTF_Smoke->SetAnchoredPosition({0, 0});
}

void DeliveryBoy::SetActiveSmoke(bool active) { RTF_Smoke->gameObject->SetActive(active); }
