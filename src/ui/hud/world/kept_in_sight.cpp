#include "ui/hud/world/kept_in_sight.h"

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// In shares of the screen's height: how far off the screen something lies when it is looked at again only every so many
// frames, for as long as neither it nor the camera has gone further than this many metres from where they were: a
// guest walks, and the chef's camera follows him, at a few metres a second, so nothing that far out comes onto the
// screen in those frames unless it is put there.
constexpr float AWAY_SHARE = 0.125f, AWAY_REACH = 0.5f;
constexpr int64_t AWAY_FRAMES = 6;

}  // namespace

void KeptInSight::OnEnable() {
    _awayUntil = -1;
    PerRun<Roster<KeptInSight>>().Join(*this, _slot);
}

void KeptInSight::OnDisable() { PerRun<Roster<KeptInSight>>().Leave(_slot); }

Rect KeptInSight::OnScreen(const Camera& camera) {
    HudClearance::ScreenBox box;
    if (extent != Vec3(0)) {
        box.AddCorners(camera, -extent, extent, transform->LocalToWorld());
        return box.ToRect();
    }
    const CameraView view = camera.View();
    _parts.ForEach(*gameObject, [&](const MeshRenderer& part) {
        const Bounds bounds = part.WorldBounds();
        if (part.IsEnabled() && bounds.Size() != Vec3(0)) box.AddCorners(view, bounds.min, bounds.max);
    });
    return box.ToRect();
}

const std::vector<KeptInSight::Seen>& KeptInSight::AllOnScreen(const Camera& camera) {
    // The guests and what they carry move before the world's labels are laid out, so once a frame does for all.
    return PerRun<ScreenList<Seen>>().Of(camera, 0, [&](std::vector<Seen>& boxes) {
        const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
        const float margin = AWAY_SHARE * screen.height;
        const Rect near = Rect::FromMinMax(screen.Min() - margin, screen.Max() + margin);
        const int64_t frame = Time::FrameCount();
        const Vec3 eye = camera.transform->Position();
        for (const auto& entry : PerRun<Roster<KeptInSight>>().Entries()) {
            KeptInSight& kept = *entry.member;
            if (frame < kept._awayUntil && Distance(eye, kept._away.eye) <= AWAY_REACH &&
                Distance(kept.transform->Position(), kept._away.at) <= AWAY_REACH)
                continue;
            const Rect box = kept.OnScreen(camera);
            if (box.width > 0 && box.height > 0 && box.Overlaps(screen)) {
                boxes.push_back({box, kept.weight});
            } else if (box.width > 0 && box.height > 0 && !box.Overlaps(near)) {
                kept._awayUntil = frame + AWAY_FRAMES;
                kept._away = {eye, kept.transform->Position()};
            }
        }
    });
}
