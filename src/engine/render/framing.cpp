/*
 * Fits an orthographic camera round a model. FrameModel bounds the vertices of the shown meshes
 * along the camera's own axes, then derives the view's size, depth and position from that box.
 */
#include "engine/render/framing.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace {

const Vec3 SIZE_WITHOUT_MESHES{4};
// Leaves room for the shadows, signs and effects around the meshes.
constexpr float CLEARANCE = 20;

// An inactive child is left out with everything below it; the starting object itself is not
// tested.
void CollectShownMeshes(const GameObject& object, std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>())
        if (renderer->IsEnabled() && renderer->mesh) renderers.push_back(renderer);
    for (const Transform* child : object.transform->Children())
        if (child->gameObject->ActiveSelf()) CollectShownMeshes(*child->gameObject, renderers);
}

Bounds SeenBounds(const GameObject& model, const Mat4& view) {
    std::optional<Bounds> seen;
    for (const Ref<MeshRenderer>& renderer : ShownMeshes(model)) {
        const Mat4 toView = view * renderer->transform->LocalToWorld();
        for (const MeshVertex& vertex : renderer->mesh->Vertices()) {
            const Vec3 point = toView * Vec4(vertex.position, 1);
            // The first point starts the box, so that the origin isn't drawn into it.
            if (!seen) seen = {point, point};
            seen->Encapsulate(point);
        }
    }
    return seen.value_or(Bounds::Around(view * Vec4(model.transform->Position(), 1), SIZE_WITHOUT_MESHES));
}

}  // namespace

std::vector<Ref<MeshRenderer>> ShownMeshes(const GameObject& model) {
    std::vector<Ref<MeshRenderer>> renderers;
    CollectShownMeshes(model, renderers);
    return renderers;
}

void FrameModel(Camera& camera, const GameObject& model, Vec3 viewAngles, float margin) {
    const Quat rotation = Euler(viewAngles);
    // The conjugate of a unit quaternion undoes its rotation, so this turns world positions into
    // the camera's axes without moving them.
    const Bounds seen = SeenBounds(model, glm::mat4_cast(glm::conjugate(rotation)));
    camera.orthographic = true;
    // Half the height that fits both ways: 4 wide and 1 high at an aspect of 2 and a margin of 1.1
    // gives max(1, 2) * 1.1 / 2 = 1.1.
    camera.orthographicSize = std::max(seen.Size().y, seen.Size().x / camera.Aspect()) * margin / 2;
    camera.farClipPlane = seen.Size().z + 2 * CLEARANCE;
    camera.transform->SetRotation(rotation);
    // The place is found in the camera's axes, CLEARANCE before the nearest point, and then turned
    // back into the world.
    camera.transform->SetPosition(rotation * Vec3(Vec2(seen.Center()), seen.min.z - CLEARANCE));
}
