#include "ui/hud/world/stack_in_sight.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/hud_clearance.h"

void StackInSight::OnEnable() { PerRun<Roster<StackInSight>>().Join(*this, _slot); }

void StackInSight::OnDisable() { PerRun<Roster<StackInSight>>().Leave(_slot); }

Rect StackInSight::OnScreen(const Camera& camera) {
    HudClearance::ScreenBox box;
    _stacked.ForEach(*gameObject, [&](const MeshRenderer& item) {
        const Bounds bounds = item.WorldBounds();
        if (bounds.Size() != Vec3(0)) box.AddCorners(camera, bounds.min, bounds.max);
    });
    if (box.IsEmpty()) return {};
    const Vec3 base = transform->Position();
    box.AddCorners(camera, base - Vec3(extent.x, 0, extent.z), base + extent);
    return box.ToRect();
}
