#pragma once

#include <functional>

#include "content/kit/meshes.h"
#include "content/kit/model.h"
#include "content/world/zones.h"
#include "world/zones/build_area.h"

// What the builders of the zones share.

template <class T>
Ref<T> AddZone(const Ref<Transform>& parent, std::string name) {
    return AddAnchor(parent, std::move(name))->gameObject->AddComponent<T>();
}

// Hides the zone's facility, and gives the zone a pad with that icon and the facility an entrance.
PadParts OfferOnPad(const Ref<BuildArea>& area, const ZoneSpec& spec, PadSpec pad);

// A picture of a facility, taken once in a run for each name and stage.
SpritePtr FacilityIcon(const std::string& name, int stageId, std::function<Model(Style)> recipe);

// Blocks walking over a rectangle around the position.
void AddBlocker(const Ref<Transform>& parent, Vec3 position, Vec2 size);
void AddTrigger(const Ref<GameObject>& object, Vec2 size);

// Planks with warning stripes between posts, along x.
Model BarrierModel(float length);
