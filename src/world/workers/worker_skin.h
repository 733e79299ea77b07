#pragma once

#include "engine/scene/transform.h"

class MeshRenderer;
class SkinnedMeshRenderer;

// A worker's uniform, which star levels improve.
class WorkerSkin : public Component {
public:
    Ref<SkinnedMeshRenderer> meshRenderer;
    Ref<MeshRenderer> hatMeshRenderer;
    // The one part of the body that stays its own.
    Ref<MeshRenderer> head;
    LINKS(meshRenderer, hatMeshRenderer, head)

    // Puts on the current stage's uniform of that level, if it has one.
    void Change(int level);
};
