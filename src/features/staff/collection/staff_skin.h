#pragma once

#include "engine/scene/transform.h"

class MeshRenderer;
class SkinnedMeshRenderer;
class StaffRoomInst;

// Dresses a body, or a figure of the staff screens and the draw's set, in the clothes and hat of one member of staff.
class StaffSkin : public Component {
public:
    Ref<SkinnedMeshRenderer> meshRenderer;
    // Optional.
    Ref<MeshRenderer> hatMeshRenderer;
    LINKS(meshRenderer)

    // By staff id; an id without a look is logged and changes nothing.
    void Change(int id);
    void ChangeStageSkin(const StaffRoomInst& staff);
};
