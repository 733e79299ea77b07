/*
 * Swaps one renderer between a single piece's mesh and a layer's.
 */
#include "world/stations/stack_mesh_visual.h"

#include "engine/render/mesh_renderer.h"
#include "game/game_manager.h"

void StackMeshVisual::SetLayer(bool isLayer) {
    _isLayer = isLayer;
    meshFilter->mesh = !isLayer ? baseMesh : Game().IsEventStage() ? layerMeshEvent : layerMesh;
}

void StackMeshVisual::SetBaseMesh(MeshPtr mesh) {
    baseMesh = std::move(mesh);
    // While a layer shows, the new mesh waits for SetLayer(false).
    if (!_isLayer) meshFilter->mesh = baseMesh;
}
