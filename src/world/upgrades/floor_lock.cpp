#include "world/upgrades/floor_lock.h"

#include "engine/render/mesh_renderer.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/camera/follow_camera.h"

void FloorLock::Awake() {
    Area::Awake();
    Show(isCreated);
}

void FloorLock::OpenFloor(bool /*isCreate*/) {
    // While the camera follows, the sound belongs to whatever it is about to visit.
    if (!GameCamera().isFollowingMode) Sounds().PlayFXOneShot(SoundId::BuildComplete);
    Show(true);
    lockIconObject->SetActive(false);
}

void FloorLock::Lock() { Show(false); }

void FloorLock::Show(bool open) {
    // Remembered for a lock that awakes later, inside a district.
    isCreated = open;
    const auto& [opened, locked] = floorMaterials;
    const MaterialPtr& material = !open ? locked : chageMaterial ? chageMaterial : opened;
    for (const Ref<MeshRenderer>& floor : floorRenderers) floor->SetSharedMaterial(material);
    for (const Ref<GameObject>& obstacle : obstacles) obstacle->SetActive(!open);
}
