#pragma once

#include "engine/scene/transform.h"

class SpriteRenderer;

// Small parts that customers, tables and amenities are put together from.

// Over the world and over the parent's earlier pictures, with its middle at that height.
Ref<SpriteRenderer> AddBubblePicture(const Ref<Transform>& parent, std::string_view sprite, Vec2 size, float y);

// A hidden speech bubble round a named icon, turned to the camera, with its tail at the position.
Ref<GameObject> AddIconBubble(const Ref<Transform>& parent, std::string name, std::string_view icon, Vec3 position,
                              float size = 0.9f);
// On the object itself. Both stand on the floor at `centre`.
void AddFloorTrigger(const Ref<GameObject>& object, Vec2 size, Vec3 centre = {});
void AddBlocker(const Ref<Transform>& parent, Vec2 size, Vec3 centre = {});
// A round mat on the floor where a chore is done.
void AddChoreMat(const Ref<Transform>& parent, float radius);
