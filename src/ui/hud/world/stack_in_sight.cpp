#include "ui/hud/world/stack_in_sight.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// Kept apart from the other lists of boxes.
struct StacksOnScreen : ScreenList<Rect> {};

}  // namespace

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

const std::vector<Rect>& StackInSight::AllOnScreen(const Camera& camera) {
    // Food comes and goes before the world's labels are laid out, so once a frame does for all.
    return PerRun<StacksOnScreen>().Of(camera, 0, [&](std::vector<Rect>& boxes) {
        const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
        for (const auto& entry : PerRun<Roster<StackInSight>>().Entries())
            if (const Rect stack = entry.member->OnScreen(camera); stack.width > 0 && stack.Overlaps(screen))
                boxes.push_back(stack);
    });
}
