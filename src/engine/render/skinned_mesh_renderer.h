#pragma once

#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/component.h"

class MeshRenderer;

// Shows a jointed mesh, such as a whole outfit, on a skeleton: bone N shows the mesh's piece N. The pieces are rigid,
// so a crowd is instanced like any other meshes.
class SkinnedMeshRenderer : public Component {
public:
    std::vector<Ref<MeshRenderer>> bones;

    const MeshPtr& SharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh);
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    void OnEnable() override { ShowBones(true); }
    void OnDisable() override { ShowBones(false); }

private:
    void ShowBones(bool shown);

    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;
};
