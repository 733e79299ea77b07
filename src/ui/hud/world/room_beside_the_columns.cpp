#include "ui/hud/world/room_beside_the_columns.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/game_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"

namespace {

// In metres on the floor: how near the player a station's spot must be to count as one that he works at.
constexpr float WORK_REACH = 7;
// In metres: the player's height. Only the columns that hang down past his hat stand beside him.
constexpr float PLAYER_HEIGHT = 2.6f;
// The player keeps to the middle of the open part of the screen: no nearer its sides than this share of its width.
constexpr float KEPT_TO_THE_MIDDLE = 0.25f;
// Seconds that the player must stand still, with nothing on the stick, before the view slides, and in which it goes
// most of the way.
constexpr float REST_SECONDS = 0.25f, EASE_SECONDS = 0.3f;
// In metres a second: slower than this counts as standing still, as when the guests in a queue nudge him.
constexpr float STILL_SPEED = 0.3f;

struct Span {
    float low = 0, high = 0;
};

// Pixels on screen for each metre along the camera's right.
float PixelsPerMetre(const Camera& camera) { return camera.PixelSize().y / (2 * camera.orthographicSize); }

}  // namespace

void RoomBesideTheColumns::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Singletons::gameManager() || !Singletons::followCamera() || !Game().curPlayer) return;
    const Vec3 feet = CurPlayer().transform->Position();
    const Ref<Joystick>& stick = Singletons::joystick();
    const float step = Distance(feet, _lastFeet);
    const bool moving = step > STILL_SPEED * Time::UnscaledDelta() || (stick && !stick->IsClear());
    _lastFeet = feet;
    _still = moving ? 0 : _still + Time::UnscaledDelta();
    // While he walks, the view holds its place beside him.
    if (_still < REST_SECONDS) return;
    const FollowCamera& rig = GameCamera();
    if (rig.following && !rig.IsLerp() && rig.isFollowingMode && !IsWorldCovered()) _goal = NeededShift(*camera);
    _shift += (_goal - _shift) * (1 - std::exp(-Time::UnscaledDelta() / EASE_SECONDS));
    if (std::abs(_goal - _shift) < 0.5f) _shift = _goal;
    Apply(*camera);
}

// The shift that puts the player in the middle of the open part of the screen beside him, moved as little as it takes
// to bring the spots near him out from under the columns, the nearest first, as far as he stays near that middle.
float RoomBesideTheColumns::NeededShift(const Camera& camera) const {
    const std::vector<Rect> columns = HudClearance::SideColumns();
    const Vec2 screen = Screen::Size();
    const float middle = screen.x / 2;
    const Vec3 feet = CurPlayer().transform->Position();
    const Vec2 player = camera.WorldToScreenPoint(feet);
    const float head = camera.WorldToScreenPoint(feet + Vec::UP * PLAYER_HEIGHT).y;
    // Where the player stands now, from the middle: the shift that the view has now.
    const float now = player.x - middle;

    // The open part of the screen between the columns that hang down beside him.
    Span open{0, screen.x};
    for (const Rect& column : columns) {
        if (column.y > head) continue;
        if (column.Center().x < middle)
            open.low = glm::max(open.low, column.Max().x);
        else
            open.high = glm::min(open.high, column.x);
    }
    if (open.high - open.low < 1) return 0;
    const float kept = (open.high - open.low) * KEPT_TO_THE_MIDDLE;
    Span allowed{open.low + kept - middle, open.high - kept - middle};
    const float centred = (open.low + open.high) / 2 - middle;

    std::vector<std::pair<float, Rect>> spots;
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries()) {
        const MarkOnTheFloor& mark = *entry.member;
        if (!mark.isStationSpot || !mark.gameObject->ActiveInHierarchy()) continue;
        const float distance = Distance(WithY(mark.transform->Position(), feet.y), feet);
        if (distance <= WORK_REACH) spots.emplace_back(distance, mark.OnScreen(camera));
    }
    std::ranges::sort(spots, {}, [](const auto& spot) { return spot.first; });
    for (const auto& [distance, spot] : spots) {
        // On the screen, and where the columns hang beside it, on their inner side.
        Span wanted{glm::max(allowed.low, now - spot.x), glm::min(allowed.high, now + screen.x - spot.Max().x)};
        for (const Rect& column : columns) {
            if (spot.Max().y <= column.y) continue;
            if (column.Center().x < middle)
                wanted.low = glm::max(wanted.low, now + column.Max().x - spot.x);
            else
                wanted.high = glm::min(wanted.high, now + column.x - spot.Max().x);
        }
        // A spot that cannot be brought out while the player stays near the middle does not move the view.
        if (wanted.low <= wanted.high) allowed = wanted;
    }
    return glm::clamp(centred, allowed.low, allowed.high);
}

void RoomBesideTheColumns::Apply(const Camera& camera) {
    const Vec3 right = Normalized(camera.transform->Right());
    GameCamera().myCamera->framingShift = -right * (_shift / PixelsPerMetre(camera));
}
