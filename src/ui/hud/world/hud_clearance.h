#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

class Camera;
class CameraView;

// What of the screen the HUD keeps for itself, which the things in the world that must be seen stay clear of. Boxes are
// in pixels from the bottom left of the screen.
namespace HudClearance {

// The interface is laid out for this size and scaled to fit the screen.
inline constexpr Vec2 LAYOUT_SIZE{720, 1280};
// In its units: round the edges, and at the top, where the settings button, the star bar and the first counter are.
// The counters that show below that are measured as they stand (`SideColumns`).
inline constexpr float EDGE_MARGIN = 24, TOP_MARGIN = 124;
// In its units: what the boxes of the side buttons keep clear round them (`SideColumns`, `FootButtons`).
inline constexpr float COLUMN_GAP = 8;

// Pixels for each unit of the layout.
inline float Scale(Vec2 screen) { return glm::min(screen.x / LAYOUT_SIZE.x, screen.y / LAYOUT_SIZE.y); }

// The height on screen, in pixels from the bottom, above which the top bar may cover the world.
inline float TopBarLine(Vec2 screen) { return screen.y - TOP_MARGIN * Scale(screen); }

// In units of the layout: the foot of the screen that the banner takes while it shows, with a gap above it.
inline constexpr float BANNER_MARGIN = 150;

// The height on screen, in pixels from the bottom, below which the banner covers the world; zero while none shows.
float BannerLine(Vec2 screen);

// The place on the floor that lies `pixels` from `home` on the screen: along the camera's right, and the way that its
// up points across the floor, each measured on the screen there. A label slid by it stays on the floor.
Vec3 AlongTheFloor(const Camera& camera, Vec3 home, Vec2 pixels);

// Whether two boxes on the screen come nearer each other than `margin` pixels, across or up.
inline bool Within(const Rect& a, const Rect& b, float margin) {
    return Rect{a.x - margin, a.y - margin, a.width + 2 * margin, a.height + 2 * margin}.Overlaps(b);
}

// The least box that holds the points added to it; empty until one is.
struct ScreenBox {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};

    void Add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The eight corners of a box in the world as the camera shows them: from `low` to `high` along the axes of `pose`,
    // then moved by `shift` in the world.
    void AddCorners(const Camera& camera, Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift = Vec3(0));
    // The same with the camera's view taken once for many boxes.
    void AddCorners(const CameraView& view, Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift = Vec3(0));
    // The same for a box along the world's axes, such as a mesh's world bounds.
    void AddCorners(const Camera& camera, Vec3 low, Vec3 high);
    void AddCorners(const CameraView& view, Vec3 low, Vec3 high);
    bool IsEmpty() const { return low.x > high.x; }
    // The box itself; empty until a point is added.
    Rect ToRect() const { return IsEmpty() ? Rect{} : Rect::FromMinMax(low, high); }
};

// The columns of side buttons that show, as the HUD lays them out now, each from its lowest button up to the top of the
// screen and as wide as its buttons with the badges that stand out of them. A side that wraps into a further column
// counts each on its own, so that the open floor below a shorter inner column stays open. The counters under the top
// right corner count as a column too, as low as the boxes that show reach. None while the HUD is hidden.
const std::vector<Rect>& SideColumns();

// The buttons under the middle of the star bar, with a gap round them, as the HUD lays them out now; empty while none
// shows.
Rect TopButtons();

// The buttons that stand on their own near the foot of the screen, below the columns, each with a gap round it: the
// goal's button above the banner at the right, while it shows, and in a developer's run the developer panel's button
// above it at the left. Each counts as reaching down to the foot of the screen,
// so that what lies beside it moves inwards and what passes over its top moves up.
const std::vector<Rect>& FootButtons();

// How far a box must move to lie clear of the side columns and the buttons at the foot. Beside a column it moves
// inwards only; as it passes the column's foot it slides down and in, and over a button at the foot up and in, so that
// it never jumps however its place changes.
Vec2 ClearOfTheSideColumns(Vec2 low, Vec2 high);

// Whether any of a box, grown by `grow` on every side, lies under the top bar, the buttons under it, a side column, a
// button at the foot or the banner, or past the screen's edge, where it would be cut.
bool UnderTheHud(Vec2 low, Vec2 high, float grow = 0);

}  // namespace HudClearance
