#include "ui/hud/world/kept_in_sight.h"

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/hud_clearance.h"

void KeptInSight::OnEnable() {
    _away.Forget();
    PerRun<Roster<KeptInSight>>().Join(*this, _slot);
}

void KeptInSight::OnDisable() { PerRun<Roster<KeptInSight>>().Leave(_slot); }

Rect KeptInSight::OnScreen(const Camera& camera) {
    // The guests and what they carry move before the world's labels are laid out, so once a frame in a view does for
    // all that ask: the guide's hint, its arrow and the view keeping clear of the side columns.
    const CameraView& view = camera.View();
    if (_seenIn == Time::FrameCount() && _seenThrough == view.Serial()) return _seen;
    _seenIn = Time::FrameCount();
    _seenThrough = view.Serial();
    HudClearance::ScreenBox box;
    if (extent != Vec3(0)) {
        box.AddCorners(view, -extent, extent, transform->LocalToWorld());
        return _seen = box.ToRect();
    }
    _parts.ForEach(*gameObject, [&](const MeshRenderer& part) {
        const Bounds bounds = part.WorldBounds();
        if (part.IsEnabled() && bounds.Size() != Vec3(0)) box.AddCorners(view, bounds.min, bounds.max);
    });
    return _seen = box.ToRect();
}

const std::vector<KeptInSight::Seen>& KeptInSight::AllOnScreen(const Camera& camera) {
    return PerRun<ScreenList<Seen>>().Of(camera, 0, [&](std::vector<Seen>& boxes) {
        const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
        for (const auto& entry : PerRun<Roster<KeptInSight>>().Entries()) {
            KeptInSight& kept = *entry.member;
            if (kept._away.StillFarOff(camera, kept.transform->Position())) continue;
            const Rect box = kept.OnScreen(camera);
            if (box.width > 0 && box.height > 0 && box.Overlaps(screen))
                boxes.push_back({box, kept.weight, kept.isRead});
            else
                kept._away.Found(camera, box, kept.transform->Position());
        }
    });
}
