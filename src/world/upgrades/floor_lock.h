#pragma once

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "world/zones/area.h"

class MeshRenderer;

// A patch of floor that is dull and fenced off until a flow step opens it.
class FloorLock : public Area {
public:
    Ref<GameObject> lockIconObject;
    std::vector<Ref<MeshRenderer>> floorRenderers;
    // Open, then locked.
    std::array<MaterialPtr, 2> floorMaterials;
    // If set, it takes the place of the open material.
    MaterialPtr chageMaterial;
    std::vector<Ref<GameObject>> obstacles;
    // It starts open.
    bool isCreated = false;
    LINKS_WITH(Area, lockIconObject, floorRenderers, floorMaterials, obstacles)

    // `isCreate` is false when a load restores it.
    void OpenFloor(bool isCreate);
    void Lock();

    void Awake() override;

private:
    void Show(bool open);
};
