#include "ui/hud/world/hud_clearance.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "ui/hud/areas/side_icons.h"

namespace HudClearance {
namespace {

// In units of the layout: what is kept clear round the side buttons.
constexpr float COLUMN_GAP = 8;
// The slot of the buttons under the middle of the star bar.
constexpr std::string_view TOP_BUTTONS = "TopButtons";

// The box of a column's buttons on screen, with a gap round it, stretched up to the top; or an empty box.
Rect ColumnBox(const Ref<RectTransform>& column) {
    if (!column || !column->gameObject->ActiveInHierarchy() || column->Size().x <= 0 || column->Size().y <= 0)
        return {};
    ScreenBox box;
    for (const Vec3& corner : column->WorldCorners()) box.Add(corner);
    const float gap = COLUMN_GAP * Scale(Screen::Size());
    return Rect::FromMinMax(box.low - gap, {box.high.x + gap, glm::max(box.high.y, Screen::Size().y)});
}

// Measured once a frame, however many things in the world ask.
struct Columns {
    int64_t frame = -1;
    std::array<Rect, 2> boxes;
    Rect top;
    // Found once for each HUD.
    Ref<GameObject> topSlot;
};

// The shown buttons under a slot, with a gap round them; an empty box while none shows.
Rect ButtonsBox(const Ref<GameObject>& slot) {
    if (!slot || !slot->ActiveInHierarchy()) return {};
    ScreenBox box;
    for (Transform* button : slot->transform->Children())
        if (button->gameObject->ActiveSelf())
            for (const Vec3& corner : RectOf(*button->gameObject)->WorldCorners()) box.Add(corner);
    if (box.IsEmpty()) return {};
    const float gap = COLUMN_GAP * Scale(Screen::Size());
    return Rect::FromMinMax(box.low - gap, box.high + gap);
}

Columns& Measured() {
    Columns& columns = PerRun<Columns>();
    if (columns.frame == Time::FrameCount()) return columns;
    columns = {.frame = Time::FrameCount(), .topSlot = columns.topSlot};
    const Ref<UIManager>& hud = Singletons::uiManager();
    if (!hud || !hud->uiCanvasGroup || hud->uiCanvasGroup->alpha <= 0) return columns;
    if (const Ref<GridLayout>& grid = hud->Icons().grid) columns.boxes[0] = ColumnBox(RectOf(grid->gameObject));
    if (hud->rightButtons) columns.boxes[1] = ColumnBox(RectOf(hud->rightButtons));
    if (!columns.topSlot) columns.topSlot = GameObject::Find(TOP_BUTTONS);
    columns.top = ButtonsBox(columns.topSlot);
    return columns;
}

// Where a box's corner that meets a column must go: along the column's inner side while the box is beside it, and
// along its foot while the box is below it, meeting at the column's inner lower corner. `across` is how far the box
// reaches into the column sideways, `down` how far its top rises above the column's foot; the box passes the foot
// over its own height.
Vec2 OutOfAColumn(float across, float down, float height) {
    const float along = down - across * glm::max(0.0f, 1 - down / height);
    return along >= 0 ? Vec2(across, along - down) : Vec2(across + along, -down);
}

}  // namespace

std::array<Rect, 2> SideColumns() { return Measured().boxes; }

Rect TopButtons() { return Measured().top; }

Vec2 ClearOfTheSideColumns(Vec2 low, Vec2 high) {
    const auto [left, right] = SideColumns();
    Vec2 shift{0};
    const auto overlaps = [&](const Rect& column) {
        return column.width > 0 && low.x + shift.x < column.Max().x && high.x + shift.x > column.x &&
               high.y + shift.y > column.y;
    };
    if (overlaps(left)) shift += OutOfAColumn(left.Max().x - low.x, high.y - left.y, high.y - low.y);
    if (overlaps(right)) {
        const Vec2 out = OutOfAColumn(high.x + shift.x - right.x, high.y + shift.y - right.y, high.y - low.y);
        shift += Vec2(-out.x, out.y);
    }
    return shift;
}

bool UnderTheHud(Vec2 low, Vec2 high, float grow) {
    low -= grow;
    high += grow;
    if (high.y > TopBarLine(Screen::Size())) return true;
    const Rect box = Rect::FromMinMax(low, high);
    if (TopButtons().width > 0 && TopButtons().Overlaps(box)) return true;
    return std::ranges::any_of(SideColumns(), [&](const Rect& column) { return column.Overlaps(box); });
}

}  // namespace HudClearance
