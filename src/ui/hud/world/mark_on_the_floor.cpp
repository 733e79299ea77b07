#include "ui/hud/world/mark_on_the_floor.h"

#include <algorithm>
#include <cstring>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/screen_lists.h"

namespace {

// Kept apart from the other lists of boxes.
struct StationSpots : ScreenList<Rect> {};
struct EachMark : ScreenList<MarkOnTheFloor::Seen> {};

}  // namespace

void MarkOnTheFloor::OnEnable() { PerRun<Roster<MarkOnTheFloor>>().Join(*this, _slot); }

void MarkOnTheFloor::OnDisable() { PerRun<Roster<MarkOnTheFloor>>().Leave(_slot); }

Ref<NavMeshObstacle> MarkOnTheFloor::Station() const {
    // How far up from a spot its station's body lies.
    constexpr int STATION_LEVELS = 3;
    if (!isStationSpot) return {};
    // A component that comes or goes on the way up, or an object that moves in or out there, counts among the changes
    // below the highest object that the search reaches, so what it found stands until they rise or that object is
    // another.
    Ref<Transform> top = transform->Parent();
    for (int level = 1; top && level < STATION_LEVELS && top->Parent(); ++level) top = top->Parent();
    if (!top) return {};
    if (_searchTop == top && _searchChanges == top->ChangesBelow()) return _station;
    _station = {};
    Ref<Transform> above = transform->Parent();
    for (int level = 0; above && level < STATION_LEVELS && !_station; ++level, above = above->Parent())
        _station = above->GetComponent<NavMeshObstacle>();
    _searchTop = top;
    _searchChanges = top->ChangesBelow();
    return _station;
}

Rect MarkOnTheFloor::OnScreen(const Camera& camera) const { return OnScreen(camera.View()); }

// Measured along the floor: a pad's tile lies flat in its own x and y, a spot in its x and z, and the other axis has
// no extent.
bool MarkOnTheFloor::Holds(Vec3 feet, float reach) const {
    const Vec3 at = transform->InverseTransformPoint(WithY(feet, transform->Position().y));
    return std::abs(at.x) <= extent.x + reach && std::abs(at.y) <= extent.y + reach &&
           std::abs(at.z) <= extent.z + reach;
}

bool MarkOnTheFloor::IsAnyUnder(Vec3 feet, float reach) {
    return std::ranges::any_of(PerRun<Roster<MarkOnTheFloor>>().Entries(),
                               [&](const auto& entry) { return entry.member->Holds(feet, reach); });
}

Rect MarkOnTheFloor::OnScreen(const CameraView& view) const {
    const Mat4& pose = transform->LocalToWorld();
    // Bit for bit, as a zero's sign may tip a rounding.
    if (_measured.view != view.Serial() || std::memcmp(&_measured.pose, &pose, sizeof pose) != 0 ||
        std::memcmp(&_measured.extent, &extent, sizeof extent) != 0) {
        HudClearance::ScreenBox box;
        box.AddCorners(view, -extent, extent, pose);
        _measured = {view.Serial(), pose, extent, box.ToRect()};
    }
    return _measured.box;
}

const std::vector<MarkOnTheFloor::Seen>& MarkOnTheFloor::EachOnScreen(const Camera& camera) {
    return PerRun<EachMark>().Of(camera, 0, [&](std::vector<Seen>& marks) {
        const CameraView& view = camera.View();
        for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
            marks.push_back({entry.member->OnScreen(view), entry.member->transform->Position()});
    });
}

const std::vector<Rect>& MarkOnTheFloor::StationSpotsOnScreen(const Camera& camera) {
    // The marks stand still while the world's labels are laid out, so once a frame does for all.
    return PerRun<StationSpots>().Of(camera, 0, [&](std::vector<Rect>& spots) {
        const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
        const CameraView& view = camera.View();
        for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
            if (const Rect spot = entry.member->OnScreen(view); entry.member->isStationSpot && spot.Overlaps(screen))
                spots.push_back(spot);
    });
}
