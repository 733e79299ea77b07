#include "ui/hud/world/stack_in_sight.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/hud_clearance.h"

void StackInSight::OnEnable() { PerRun<Roster<StackInSight>>().Join(*this, _slot); }

void StackInSight::OnDisable() { PerRun<Roster<StackInSight>>().Leave(_slot); }

Rect StackInSight::OnScreen(const Camera& camera) const {
    HudClearance::ScreenBox box;
    const auto addBox = [&](Vec3 low, Vec3 high) {
        for (const float x : {low.x, high.x})
            for (const float y : {low.y, high.y})
                for (const float z : {low.z, high.z}) box.Add(camera.WorldToScreenPoint({x, y, z}));
    };
    for (const Ref<MeshRenderer>& item : GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = item->WorldBounds();
        if (bounds.Size() != Vec3(0)) addBox(bounds.min, bounds.max);
    }
    if (box.IsEmpty()) return {};
    const Vec3 base = transform->Position();
    addBox(base - Vec3(extent.x, 0, extent.z), base + extent);
    return Rect::FromMinMax(box.low, box.high);
}
