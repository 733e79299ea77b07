/*
 * Turns model recipes into meshes and hangs them in the scene. A mesh starts as a deferred recipe,
 * shared by key where callers want the same one. Its building can be brought forward by queuing
 * it, or the object that carries it, for the end of a later frame. The scene helpers build on
 * AddAnchor, which makes the placed child object.
 */
#include "content/kit/meshes.h"

#include <unordered_map>

#include "content/kit/shapes.h"
#include "engine/core/runtime.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "ui/hud/world/screen_lists.h"

namespace {

struct SharedMeshes {
    std::unordered_map<std::string, MeshPtr> byKey;
};

// Works through two queues, one step at the end of each frame. Objects get their turn only in
// frames that begin with no loose mesh waiting. Each queue is walked by an index and emptied once
// the index reaches its end.
class MeshesAhead : public Object {
public:
    MeshesAhead() { Runtime::Current().On(Phase::EndOfFrame).Add(this, &MeshesAhead::MakeNext); }

    void Add(std::span<const MeshPtr> meshes) { _waiting.insert(_waiting.end(), meshes.begin(), meshes.end()); }
    void Add(const Ref<GameObject>& object) { _objects.push_back(object); }

private:
    // Asking for the bounds is what gets a deferred mesh built; the result is not used. The pieces
    // are read afterwards, since they belong to the built mesh.
    static void Make(const MeshPtr& mesh) {
        if (!mesh) return;
        mesh->LocalBounds();
        for (const MeshPtr& piece : mesh->Pieces())
            if (piece) piece->LocalBounds();
    }

    void MakeNext() {
        if (_next == _waiting.size()) return MakeNextObject();
        Make(_waiting[_next++]);
        if (_next == _waiting.size()) {
            _waiting = {};
            _next = 0;
        }
    }

    // Those under one object, which is forgotten; the list keeps its storage for the next ones.
    void MakeNextObject() {
        if (_nextObject == _objects.size()) return;
        // An entry whose object is gone is passed over, but still uses up this frame's turn. The
        // meshes are looked up now, not when the object was queued.
        if (const Ref<GameObject> object = _objects[_nextObject++])
            ForEachInChildren<MeshRenderer>(*object, true, [](const MeshRenderer& part) { Make(part.mesh); });
        if (_nextObject == _objects.size()) {
            _objects.clear();
            _nextObject = 0;
        }
    }

    std::vector<MeshPtr> _waiting;
    size_t _next = 0;
    std::vector<Ref<GameObject>> _objects;
    size_t _nextObject = 0;
};

MeshData ToMeshData(const Model& model) {
    MeshData data{.indices = model.Indices()};
    data.vertices.reserve(model.Vertices().size());
    for (const Model::Vertex& vertex : model.Vertices())
        data.vertices.push_back({vertex.position, vertex.normal, vertex.color});
    return data;
}

}  // namespace

// The plainer form is made only if the lowest quality level draws it.
MeshPtr LazyMesh(std::function<Model()> recipe) {
    return Mesh::Deferred([recipe = std::move(recipe)] {
        MeshData data = ToMeshData(recipe());
        // The inner recipe keeps its own copy, as it may run long after the outer one. `plain` is
        // never read: it has to be alive while the recipe runs, and is all that sets the two forms
        // apart.
        data.lowDetail = Mesh::Deferred([recipe] {
            const PlainShapes plain;
            return ToMeshData(recipe());
        });
        return data;
    });
}

MeshPtr SharedMesh(const std::string& key, std::function<Model()> recipe) {
    MeshPtr& mesh = PerRun<SharedMeshes>().byKey[key];
    // A recipe given for a known key is dropped unused, so equal keys must stand for equal shapes.
    if (!mesh) mesh = LazyMesh(std::move(recipe));
    return mesh;
}

void MakeAhead(std::span<const MeshPtr> meshes) { PerRun<MeshesAhead>().Add(meshes); }

void MakeAheadBelow(const Ref<GameObject>& object) { PerRun<MeshesAhead>().Add(object); }

Ref<Transform> AddAnchor(const Ref<Transform>& parent, std::string name, Vec3 position, float yaw) {
    const Ref<Transform> anchor = GameObject::Create(std::move(name), parent)->transform;
    anchor->SetLocalPosition(position);
    anchor->SetLocalEulerAngles({0, yaw, 0});
    return anchor;
}

Ref<MeshRenderer> AddModel(const Ref<Transform>& parent, std::string name, MeshPtr mesh, Vec3 position, float yaw) {
    const Ref<MeshRenderer> renderer =
        AddAnchor(parent, std::move(name), position, yaw)->gameObject->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    return renderer;
}

Ref<BlobShadow> AddShadow(const Ref<Transform>& parent, Vec3 size, float roundness) {
    constexpr float SOFT_EDGE = 0.5f;
    const Ref<BlobShadow> shadow = AddAnchor(parent, "Shadow")->gameObject->AddComponent<BlobShadow>();
    // Only the footprint counts, so the height is ignored. The edge is added once to each side
    // length: 2 by 1 becomes 2.5 by 1.5.
    shadow->size = {size.x + SOFT_EDGE, size.z + SOFT_EDGE};
    shadow->roundness = roundness;
    return shadow;
}
