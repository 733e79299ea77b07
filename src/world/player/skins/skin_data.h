#pragma once

#include <vector>

#include "engine/render/assets.h"

class MeshRenderer;
class SkinnedMeshRenderer;

// The look of one outfit. Any part may be null.
struct SkinData {
    MeshPtr clothMesh{};
    MaterialPtr clothMaterial{}, clothMaterial2{};
    MeshPtr hatMesh{};
    MaterialPtr hatMaterial{};

    void PutOn(SkinnedMeshRenderer& body, MeshRenderer& hat) const;
};

// The workers' outfits of one stage, by level.
struct WorkerSkinData {
    std::vector<SkinData> skinData;
};
