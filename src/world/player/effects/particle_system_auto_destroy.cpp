/*
 * Checks each frame whether the effect still lives; without a pool manager it is destroyed even if
 * isDestroy is false.
 */
#include "world/player/effects/particle_system_auto_destroy.h"

#include "engine/render/particle_system.h"
#include "framework/gameplay/object_pool_manager.h"

void ParticleSystemAutoDestroy::Update() {
    if (ps->IsAlive()) return;
    isDestroy || !Singletons::objectPoolManager() ? Destroy(gameObject) : Pools().PushToPool(particleType, transform);
}
