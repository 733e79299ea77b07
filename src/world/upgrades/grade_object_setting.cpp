/*
 * Switches one facility model to a given type, swapping meshes and materials and toggling the
 * per-type objects.
 */
#include "world/upgrades/grade_object_setting.h"

#include "engine/render/mesh_renderer.h"

namespace {

template <class Asset>
Asset OfType(const std::vector<Asset>& byType, int type) {
    // With three entries, type 1 takes entry 1; type 5, type -1 or an empty slot takes entry 2.
    if (type >= 0 && type < std::ssize(byType) && byType[type]) return byType[type];
    return byType.empty() ? nullptr : byType.back();
}

}  // namespace

void GradeObjectSetting::SetType(int type) {
    for (const GradeObjectMesh& part : typeObjectMesh) {
        if (!part.renderer) continue;
        if (MeshPtr mesh = OfType(part.typeObjectMesh, type)) part.renderer->mesh = std::move(mesh);
        if (MaterialPtr material = OfType(part.typeObjectMaterial, type))
            part.renderer->SetSharedMaterial(std::move(material));
    }
    // Nothing falls back here: a type beyond the list turns them all off.
    for (int i = 0; i < std::ssize(typeObject); ++i)
        if (typeObject[i]) typeObject[i]->SetActive(i == type);
}
