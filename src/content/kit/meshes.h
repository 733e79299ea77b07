#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "content/kit/model.h"
#include "engine/core/ref.h"
#include "engine/render/assets.h"

class BlobShadow;
class GameObject;
class MeshRenderer;
class Transform;

// Puts recipes into the scene:
//
//     AddModel(station, "Grade1", MeshOf(CounterModel, {.stageId = 3, .grade = 1}));
//     AddModel(station, "Mat", MeshOf(+[] { return Disc(0.5f, palette::RED); }), {0, 0.01f, 1});

// A mesh of its own, whose recipe runs when it is first drawn.
MeshPtr LazyMesh(std::function<Model()> recipe);
// The one mesh that has this key in the run.
MeshPtr SharedMesh(const std::string& key, std::function<Model()> recipe);

// Makes these meshes and their pieces ahead of need, one at the end of each frame, so that no frame of play
// makes one when it first draws it or asks for its bounds, as for the face of a guest who comes in.
void MakeAhead(std::span<const MeshPtr> meshes);
// The same for the meshes drawn on an object and under it, one object at the end of each frame from the frame that it
// is put together: those of a station or of an item, whose bounds the view and the guide ask for in play, while
// without a screen nothing else would make them before.
void MakeAheadBelow(const Ref<GameObject>& object);

// The mesh of a recipe, shared with all who ask with the same arguments, which are therefore plain values.
template <class... Parameters>
MeshPtr MeshOf(Model (*recipe)(Parameters...), std::decay_t<Parameters>... arguments) {
    static_assert((std::is_trivially_copyable_v<std::decay_t<Parameters>> && ...));
    std::string key(reinterpret_cast<const char*>(&recipe), sizeof recipe);
    (key.append(reinterpret_cast<const char*>(&arguments), sizeof arguments), ...);
    return SharedMesh(key, [=] { return recipe(arguments...); });
}

// Each makes a child object.
Ref<Transform> AddAnchor(const Ref<Transform>& parent, std::string name, Vec3 position = {}, float yaw = 0);
Ref<MeshRenderer> AddModel(const Ref<Transform>& parent, std::string name, MeshPtr mesh, Vec3 position = {},
                           float yaw = 0);
// The shade under something with this footprint. A roundness of 1 is an ellipse.
Ref<BlobShadow> AddShadow(const Ref<Transform>& parent, Vec3 size, float roundness = 0.4f);
