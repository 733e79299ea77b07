/*
 * Dresses a worker from the list of the current stage, which is the event list on an event stage,
 * and plays an effect if the worker is shown.
 */
#include "world/workers/worker_skin.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/gameplay/helper.h"
#include "game/game_manager.h"
#include "world/player/skins/skin_manager.h"

namespace {

constexpr Vec3 EFFECT_OFFSET{0, 0.5f, 0};

const SkinData* UniformOf(int level) {
    const auto& stages = Game().IsEventStage() ? Skins().eventWorkerSkinData : Skins().workerSkinData;
    const int stage = Game().GetStageIndex();
    if (stage < 0 || stage >= std::ssize(stages)) return nullptr;
    const std::vector<SkinData>& levels = stages[stage].skinData;
    // With three levels, 0 to 2 find a uniform and 3 gives null, on which Change leaves the worker
    // dressed as before.
    return level >= 0 && level < std::ssize(levels) ? &levels[level] : nullptr;
}

}  // namespace

void WorkerSkin::Change(int level) {
    const SkinData* uniform = UniformOf(level);
    if (!uniform) return;
    // Put back after PutOn, so the head keeps its mesh whatever the uniform sets.
    const MeshPtr face = head->mesh;
    uniform->PutOn(*meshRenderer, *hatMeshRenderer);
    head->mesh = face;
    if (gameObject->ActiveInHierarchy())
        Helper::ParticlePlay(ParticleType::UpgradeEffect, transform->Position() + EFFECT_OFFSET, transform);
}
