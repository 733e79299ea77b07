/*
 * Finds a look in the skin storage, by staff id or by stage and index, and puts it on the linked
 * renderers. Both ways end in PutOn; when no look is found, the error is logged and the renderers
 * stay untouched.
 */
#include "features/staff/collection/staff_skin.h"

#include "engine/core/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "statics/storages/staff_skin_storage.h"

namespace {

void PutOn(const StaffSkinSrc& skin, const Ref<SkinnedMeshRenderer>& clothes, const Ref<MeshRenderer>& hat) {
    if (clothes) {
        // Clothes the look does not define stay as they were, unlike the hat below.
        if (skin.clothMesh) clothes->SetSharedMesh(skin.clothMesh);
        if (!skin.clothMaterials.empty()) {
            std::vector<MaterialPtr> materials{skin.clothMaterials[0]};
            // A second material is added only when it is set; further ones are ignored.
            if (skin.clothMaterials.size() > 1 && skin.clothMaterials[1]) materials.push_back(skin.clothMaterials[1]);
            clothes->SetSharedMaterials(std::move(materials));
        }
    }
    if (!hat) return;
    // Assigned even when null, so that the previous look's hat disappears. The material is then
    // cleared unless both mesh and material exist.
    hat->mesh = skin.hatMesh;
    hat->SetSharedMaterial(skin.hatMaterial && hat->mesh ? skin.hatMaterial : nullptr);
}

}  // namespace

void StaffSkin::Change(int id) {
    const StaffSkinPtr skin = Game().staffSkinStorage->GetStaffSkinData(id);
    if (!skin) return DebugLogger::LogError(Format("Not found Staff Skin Data. id : {0}", id));
    PutOn(*skin, meshRenderer, hatMeshRenderer);
}

void StaffSkin::ChangeStageSkin(const StaffRoomInst& staff) {
    const StaffSkinPtr skin = Game().staffSkinStorage->GetStageStaffSkinData(staff.Stage(), staff.Index());
    if (!skin)
        return DebugLogger::LogError(
            Format("Not found Staff Skin Data. Stage : {0} / {1}", staff.Stage(), staff.Index()));
    PutOn(*skin, meshRenderer, hatMeshRenderer);
}
