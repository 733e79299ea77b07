#pragma once

// Small motions of scene objects.
#include "engine/core/event.h"
#include "engine/scene/transform.h"

class Animator;
class NavMeshAgent;

namespace Common::Helper {

// The point of an arc that rises `arcHeight` above the straight line, at a progress from 0 to 1.
Vec3 ParabolaPoint(Vec3 start, Vec3 target, float arcHeight, float progress);

// Jumps whose height is `height` times their length. The first two run on the application object.
void Parabola(const Ref<Transform>& jumper, Vec3 target, float time, float height, bool look = false,
              Callback<> callback = {});
void LocalParabola(const Ref<Transform>& jumper, Vec3 target, float time, float height, bool look = false,
                   Callback<> callback = {});
Routine ParabolaCoroutine(Ref<Transform> jumper, Vec3 target, float time, float height, bool look = false,
                          Callback<> callback = {});
Routine LocalParabolaCoroutine(Ref<Transform> jumper, Vec3 target, float time, float height, bool look = false,
                               Callback<> callback = {});

void CheckPlayTime(float delay, Callback<> action);

// Whether the agent, enabled or not, can walk all the way there.
bool CheckPath(const Ref<NavMeshAgent>& agent, Vec3 target);

void ChangeLayer(const Ref<GameObject>& object, int layer);
void ChangeLayerRecursively(const Ref<GameObject>& object, int layer);

// Off while a stage is restored, so that what already stood does not make an entrance.
bool IsPlayCreateAnimation();
void SetIsPlayCreateAnimation(bool play);
void CreateAnimation(const Ref<Animator>& animator, bool on);
void CreateAnimationY(const Ref<Transform>& target, float power = 0.5f);
void UnlockFloorAnimation(const Ref<Transform>& target);
void DisableAnimation(const Ref<Transform>& target);

}  // namespace Common::Helper
