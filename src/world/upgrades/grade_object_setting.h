#pragma once

#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/component.h"

class MeshRenderer;

// One renderer's look for each type. A type that a list lacks takes the list's last entry.
struct GradeObjectMesh {
    Ref<MeshRenderer> renderer;
    std::vector<MeshPtr> typeObjectMesh;
    std::vector<MaterialPtr> typeObjectMaterial{};
};

// Makes one grade's model of a facility show one of its types.
class GradeObjectSetting : public Component {
public:
    std::vector<GradeObjectMesh> typeObjectMesh;
    // By type; only the type's own is shown.
    std::vector<Ref<GameObject>> typeObject;

    void SetType(int type);
};
