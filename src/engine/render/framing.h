#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Camera;
class GameObject;
class MeshRenderer;

// The renderers that show a mesh once the model is active, whether or not it is now.
std::vector<Ref<MeshRenderer>> ShownMeshes(const GameObject& model);

// Makes the camera orthographic and places it, looking along `viewAngles`, so that the model's meshes fill its view
// but for a margin, which is a factor. A model without meshes is taken to be about a person's size.
void FrameModel(Camera& camera, const GameObject& model, Vec3 viewAngles, float margin);
