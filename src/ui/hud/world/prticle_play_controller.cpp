/*
 * Each enabling starts the object's own particle system, if `IsPlayCreateAnimation` allows it.
 */
#include "ui/hud/world/prticle_play_controller.h"

#include "engine/render/particle_system.h"
#include "framework/gameplay/motion_helper.h"

void PrticlePlayController::OnEnable() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    // Without a particle system, enabling does nothing.
    if (particles && Common::Helper::IsPlayCreateAnimation()) particles->Play();
}
