#include "ui/hud/world/kept_in_sight.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/hud_clearance.h"

void KeptInSight::OnEnable() { PerRun<Roster<KeptInSight>>().Join(*this, _slot); }

void KeptInSight::OnDisable() { PerRun<Roster<KeptInSight>>().Leave(_slot); }

Rect KeptInSight::OnScreen(const Camera& camera) const {
    HudClearance::ScreenBox box;
    if (extent != Vec3(0)) {
        for (const float x : {-extent.x, extent.x})
            for (const float y : {-extent.y, extent.y})
                for (const float z : {-extent.z, extent.z})
                    box.Add(camera.WorldToScreenPoint(transform->TransformPoint({x, y, z})));
        return Rect::FromMinMax(box.low, box.high);
    }
    for (const Ref<MeshRenderer>& part : GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        if (!part->IsEnabled() || bounds.Size() == Vec3(0)) continue;
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float y : {bounds.min.y, bounds.max.y})
                for (const float z : {bounds.min.z, bounds.max.z}) box.Add(camera.WorldToScreenPoint({x, y, z}));
    }
    return box.IsEmpty() ? Rect{} : Rect::FromMinMax(box.low, box.high);
}

std::vector<KeptInSight::Seen> KeptInSight::AllOnScreen(const Camera& camera) {
    const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
    std::vector<Seen> boxes;
    for (const auto& entry : PerRun<Roster<KeptInSight>>().Entries())
        if (const Rect box = entry.member->OnScreen(camera); box.width > 0 && box.height > 0 && box.Overlaps(screen))
            boxes.push_back({box, entry.member->weight});
    return boxes;
}
