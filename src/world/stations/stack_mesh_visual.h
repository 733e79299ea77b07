#pragma once

#include "engine/render/assets.h"
#include "engine/scene/transform.h"

class MeshRenderer;

// Shows a stacked piece as itself, or as a whole layer of such pieces.
class StackMeshVisual : public Component {
public:
    Ref<MeshRenderer> meshFilter;
    MeshPtr baseMesh, layerMesh, layerMeshEvent;
    LINKS(meshFilter, baseMesh, layerMesh, layerMeshEvent)

    void SetLayer(bool isLayer);
    void SetBaseMesh(MeshPtr mesh);

private:
    bool _isLayer = false;
};
