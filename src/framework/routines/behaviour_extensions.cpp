/*
 * Starts routines and delayed calls on a component, replaces running ones, and switches a
 * CanvasGroup between shown and hidden. The Invoke overloads meet in WaitForInvoke, which awaits
 * its job and then calls back; without a source they return an empty handle.
 */
#include "framework/routines/behaviour_extensions.h"

#include "engine/ui/canvas_group.h"

namespace BehaviourExtensions {
namespace {

// Takes its arguments by value, as the coroutine's frame must own them after the caller has
// returned.
template <class Job>
Routine WaitForInvoke(Job job, std::function<void()> callback) {
    co_await job;
    if (callback) callback();
}

void SetGroup(const Ref<CanvasGroup>& cg, float alpha, bool blocksRaycasts, bool interactable) {
    if (!cg) return;
    cg->alpha = alpha;
    cg->blocksRaycasts = blocksRaycasts;
    cg->interactable = interactable;
}

}  // namespace

RoutineHandle Invoke(const Ref<Component>& src, std::function<void()> callback) {
    return Invoke(src, NextFrame(), std::move(callback));
}

RoutineHandle Invoke(const Ref<Component>& src, Routine enumerator, std::function<void()> callback) {
    return src ? src->StartRoutine(WaitForInvoke(std::move(enumerator), std::move(callback))) : RoutineHandle();
}

RoutineHandle Invoke(const Ref<Component>& src, Wait instruction, std::function<void()> callback) {
    return src ? src->StartRoutine(WaitForInvoke(instruction, std::move(callback))) : RoutineHandle();
}

// The handle is emptied before Stop runs, so anything that Stop sets off finds it already cleared.
void ReleaseCoroutine(RoutineHandle& target) { std::exchange(target, {}).Stop(); }

void SwapCoroutine(const Ref<Component>& src, RoutineHandle& target, Routine routine) {
    // Comes before the test, so a missing `src` or an empty routine still stops the old one.
    ReleaseCoroutine(target);
    if (src && routine) target = src->StartRoutine(std::move(routine));
}

RoutineHandle StopAllAndStartCoroutine(const Ref<Component>& src, Routine routine) {
    if (!src) return {};
    // Must come before the start, or the new routine would be stopped with the others.
    src->StopAllRoutines();
    return src->StartRoutine(std::move(routine));
}

void CancelAndInvoke(const Ref<Component>& src, std::string_view methodName, float time, std::function<void()> call) {
    if (!src) return;
    // Drops pending calls of this name first; in the other order the new call would be cancelled
    // too.
    src->CancelInvoke(methodName);
    src->Invoke(methodName, time, std::move(call));
}

void CancelAllAndInvoke(const Ref<Component>& src, std::string_view methodName, float time,
                        std::function<void()> call) {
    if (src) src->CancelInvoke();
    CancelAndInvoke(src, methodName, time, std::move(call));
}

void Show(const Ref<CanvasGroup>& cg, bool blocksRaycasts, bool interactable) {
    SetGroup(cg, 1, blocksRaycasts, interactable);
}

// Changes only the alpha and the two input flags; the object is not deactivated.
void Hide(const Ref<CanvasGroup>& cg, bool blocksRaycasts, bool interactable) {
    SetGroup(cg, 0, blocksRaycasts, interactable);
}

}  // namespace BehaviourExtensions
