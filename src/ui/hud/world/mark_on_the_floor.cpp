#include "ui/hud/world/mark_on_the_floor.h"

#include "engine/render/camera.h"
#include "ui/hud/world/hud_clearance.h"

void MarkOnTheFloor::OnEnable() { PerRun<Roster<MarkOnTheFloor>>().Join(*this, _slot); }

void MarkOnTheFloor::OnDisable() { PerRun<Roster<MarkOnTheFloor>>().Leave(_slot); }

Rect MarkOnTheFloor::OnScreen(const Camera& camera) const {
    HudClearance::ScreenBox box;
    box.AddCorners(camera, -extent, extent, transform->LocalToWorld());
    return box.ToRect();
}

std::vector<Rect> MarkOnTheFloor::StationSpotsOnScreen(const Camera& camera) {
    const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
    std::vector<Rect> spots;
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
        if (const Rect spot = entry.member->OnScreen(camera); entry.member->isStationSpot && spot.Overlaps(screen))
            spots.push_back(spot);
    return spots;
}
