#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

// Routines held through a handle, delayed callbacks, and showing a UI group. On a destroyed target they do nothing
// but clear the handle.
namespace BehaviourExtensions {

// Calls back after one frame, a routine or a wait.
RoutineHandle Invoke(const Ref<Component>& src, std::function<void()> callback);
RoutineHandle Invoke(const Ref<Component>& src, Routine enumerator, std::function<void()> callback);
RoutineHandle Invoke(const Ref<Component>& src, Wait instruction, std::function<void()> callback);
// A plain Wait has no room for the condition; use CoroutineUtil's.
template <class Predicate, bool GOAL>
RoutineHandle Invoke(const Ref<Component>&, ConditionWait<Predicate, GOAL>, std::function<void()>) = delete;

void ReleaseCoroutine(RoutineHandle& target);
void SwapCoroutine(const Ref<Component>& src, RoutineHandle& target, Routine routine);
RoutineHandle StopAllAndStartCoroutine(const Ref<Component>& src, Routine routine);

void CancelAndInvoke(const Ref<Component>& src, std::string_view methodName, float time, std::function<void()> call);
void CancelAllAndInvoke(const Ref<Component>& src, std::string_view methodName, float time, std::function<void()> call);

void Show(const Ref<CanvasGroup>& cg, bool blocksRaycasts = true, bool interactable = true);
void Hide(const Ref<CanvasGroup>& cg, bool blocksRaycasts = false, bool interactable = false);

}  // namespace BehaviourExtensions
