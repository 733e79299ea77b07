#include "ui/hud/world/hud_clearance.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "devtools/cheats/developer_cheats.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/singletons.h"
#include "services/ads/ads_helper.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/world/screen_lists.h"

namespace HudClearance {
namespace {

// The slot of the buttons under the middle of the star bar.
constexpr std::string_view TOP_BUTTONS = "TopButtons";

// A rectangle's corners in the world, as WorldCorners gives them, worked out again only once its world matrix has been
// worked out again or its rectangle has changed: the HUD is measured in every frame, and most of it stands still.
class KeptCorners {
public:
    const std::array<Vec3, 4>& Of(const Ref<RectTransform>& rect) {
        rect->LocalToWorld();
        const Rect local = rect->LocalRect();
        // Bit for bit, as a zero's sign may tip a rounding.
        if (!(_rect == rect) || _changes != rect->WorldChanges() || std::memcmp(&_local, &local, sizeof local) != 0) {
            _rect = rect;
            _changes = rect->WorldChanges();
            _local = local;
            _corners = rect->WorldCorners();
        }
        return _corners;
    }

private:
    Ref<RectTransform> _rect;
    uint64_t _changes = 0;
    Rect _local;
    std::array<Vec3, 4> _corners{};
};

// The pictures under a button or a counter, found again only when what lies under it changes: the HUD is measured in
// every frame, and its buttons seldom gain or lose a part.
class PicturesOf {
public:
    // Calls `visit` with the corners in the world of each enabled picture on the object and under it that shows while
    // the object does, as ForEachInChildren finds them, for an object that shows; first with the object's own, where
    // `withOwn` asks for them.
    template <class Visit>
    void ForEachCorners(const GameObject& object, bool withOwn, const Visit& visit) {
        Entry& entry = EntryFor(object);
        if (withOwn) visit(entry.own.Of(entry.rect));
        for (Picture& picture : entry.pictures)
            if (picture.image && picture.image->IsEnabled() && picture.image->gameObject->ActiveInHierarchy())
                visit(picture.corners.Of(picture.rect));
    }
    // The next frame's objects are looked up from the first again.
    void Restart() { _next = 0; }

private:
    struct Picture {
        Ref<Image> image;
        Ref<RectTransform> rect;
        KeptCorners corners;
    };
    struct Entry {
        Ref<Transform> object;
        uint64_t changes = 0;
        Ref<RectTransform> rect;
        KeptCorners own;
        std::vector<Picture> pictures;
    };

    // Taken in the order in which they are measured, which stays the same from frame to frame.
    Entry& EntryFor(const GameObject& object) {
        if (_next == _entries.size()) _entries.emplace_back();
        Entry& entry = _entries[_next++];
        const uint64_t changes = object.transform->ChangesBelow();
        if (!(entry.object == object.transform) || entry.changes != changes) {
            entry.object = object.transform;
            entry.changes = changes;
            entry.rect = RectOf(object);
            entry.pictures.clear();
            ForEachInChildren<Image>(object, true, [&](Image& picture) {
                entry.pictures.push_back({&picture, RectOf(*picture.gameObject), {}});
            });
        }
        return entry;
    }

    std::vector<Entry> _entries;
    size_t _next = 0;
};

PicturesOf& Pictures() { return PerRun<PicturesOf>(); }

// A button's box on screen with the pictures of it that show, such as a badge that stands out of its corner.
ScreenBox ButtonBox(const GameObject& button) {
    ScreenBox box;
    Pictures().ForEachCorners(button, true, [&](const std::array<Vec3, 4>& corners) {
        for (const Vec3& corner : corners) box.Add(corner);
    });
    return box;
}

// The boxes of a side's shown buttons, one for each column that they stand in, with a gap round them, stretched up to
// the top. Buttons whose middles lie within a button's width of each other stand in one column.
void AddColumns(const Ref<RectTransform>& side, std::vector<Rect>& columns, std::vector<ScreenBox>& found) {
    if (!side || !side->gameObject->ActiveInHierarchy()) return;
    found.clear();
    for (Transform* child : side->transform->Children()) {
        if (!child->gameObject->ActiveSelf()) continue;
        const ScreenBox button = ButtonBox(*child->gameObject);
        if (button.IsEmpty() || button.high.x - button.low.x <= 0) continue;
        const float middle = (button.low.x + button.high.x) / 2, half = (button.high.x - button.low.x) / 2;
        const auto same = std::ranges::find_if(found, [&](const ScreenBox& column) {
            return std::abs((column.low.x + column.high.x) / 2 - middle) < half;
        });
        if (same == found.end()) {
            found.push_back(button);
        } else {
            same->Add(button.low);
            same->Add(button.high);
        }
    }
    const float gap = COLUMN_GAP * Scale(Screen::Size());
    for (const ScreenBox& column : found)
        columns.push_back(
            Rect::FromMinMax(column.low - gap, {column.high.x + gap, glm::max(column.high.y, Screen::Size().y)}));
}

// The column of counters under the top right corner, from its lowest shown box up to the top of the screen, with a gap
// round it: it grows a box for each currency that the player comes to hold, below the reach of the top bar.
void AddCounters(const Ref<CurrencyView>& view, std::vector<Rect>& columns) {
    if (!view || !view->gameObject->ActiveInHierarchy()) return;
    ScreenBox box;
    for (const Ref<RectTransform>& counter : view->counters) {
        if (!counter || !counter->gameObject->ActiveInHierarchy()) continue;
        Pictures().ForEachCorners(*counter->gameObject, false, [&](const std::array<Vec3, 4>& corners) {
            for (const Vec3& corner : corners) box.Add(corner);
        });
    }
    if (box.IsEmpty()) return;
    const float gap = COLUMN_GAP * Scale(Screen::Size());
    columns.push_back(Rect::FromMinMax(box.low - gap, {box.high.x + gap, glm::max(box.high.y, Screen::Size().y)}));
}

// Measured once a frame, however many things in the world ask, in lists that are kept.
struct Columns {
    int64_t frame = -1;
    std::vector<Rect> boxes, foot;
    // The columns, the outer ones first.
    std::vector<Rect> outerFirst;
    Rect top;
    // Found once for each HUD.
    Ref<GameObject> topSlot;
    // What a side's buttons come to while they are measured.
    std::vector<ScreenBox> found;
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
    columns.frame = Time::FrameCount();
    columns.boxes.clear();
    columns.foot.clear();
    columns.outerFirst.clear();
    columns.top = {};
    Pictures().Restart();
    const Ref<UIManager>& hud = Singletons::uiManager();
    if (!hud || !hud->uiCanvasGroup || hud->uiCanvasGroup->alpha <= 0) return columns;
    if (const Ref<SideColumnGrid>& grid = hud->Icons().grid)
        AddColumns(RectOf(grid->gameObject), columns.boxes, columns.found);
    if (hud->rightButtons) AddColumns(RectOf(hud->rightButtons), columns.boxes, columns.found);
    AddCounters(hud->Counters().currencyView, columns.boxes);
    // Out of the outer columns first: a box moved in past one may then meet the next one in, and moved down below an
    // inner column's foot it may meet the longer outer one again.
    const float middle = Screen::Size().x / 2;
    columns.outerFirst = columns.boxes;
    std::ranges::sort(columns.outerFirst, std::greater{},
                      [&](const Rect& column) { return std::abs(column.Center().x - middle); });
    if (!columns.topSlot) columns.topSlot = GameObject::Find(TOP_BUTTONS);
    columns.top = ButtonsBox(columns.topSlot);
    // The goal's button, and in a developer's run the developer panel's, which stands above the banner at the left.
    const float gap = COLUMN_GAP * Scale(Screen::Size());
    const auto addFoot = [&](const GameObject& button) {
        if (!button.ActiveInHierarchy()) return;
        const ScreenBox box = ButtonBox(button);
        if (!box.IsEmpty()) columns.foot.push_back(Rect::FromMinMax({box.low.x - gap, 0}, box.high + gap));
    };
    if (const Ref<GameObject>& goal = hud->focusGoalButton) addFoot(*goal);
    if (const Ref<ToggleCheat>& developer = Singletons::Slot<ToggleCheat>()) addFoot(*developer->gameObject);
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

void ScreenBox::AddCorners(const Camera& camera, Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift) {
    AddCorners(camera.View(), low, high, pose, shift);
}

void ScreenBox::AddCorners(const CameraView& view, Vec3 lowCorner, Vec3 highCorner, const Mat4& pose, Vec3 shift) {
    const auto [least, greatest] = view.BoxOnScreen(lowCorner, highCorner, pose, shift);
    low = glm::min(low, least);
    high = glm::max(high, greatest);
}

void ScreenBox::AddCorners(const Camera& camera, Vec3 low, Vec3 high) { AddCorners(camera.View(), low, high); }

void ScreenBox::AddCorners(const CameraView& view, Vec3 lowCorner, Vec3 highCorner) {
    const auto [least, greatest] = view.BoxOnScreen(lowCorner, highCorner);
    low = glm::min(low, least);
    high = glm::max(high, greatest);
}

Vec3 AlongTheFloor(const Camera& camera, Vec3 home, Vec2 pixels) {
    const Vec3 right = Normalized(WithY(camera.transform->Right(), 0)),
               away = Normalized(WithY(camera.transform->Up(), 0));
    const Vec2 origin = camera.WorldToScreenPoint(home);
    const float across = Vec2(camera.WorldToScreenPoint(home + right)).x - origin.x;
    const float up = Vec2(camera.WorldToScreenPoint(home + away)).y - origin.y;
    return home + right * (pixels.x / across) + away * (pixels.y / up);
}

float BannerLine(Vec2 screen) { return AdsHelper::Banner::IsVisibled() ? BANNER_MARGIN * Scale(screen) : 0; }

const std::vector<Rect>& SideColumns() { return Measured().boxes; }

Rect TopButtons() { return Measured().top; }

const std::vector<Rect>& FootButtons() { return Measured().foot; }

Vec2 ClearOfTheSideColumns(Vec2 low, Vec2 high) {
    const float middle = Screen::Size().x / 2;
    Vec2 shift{0};
    const auto overlaps = [&](const Rect& column) {
        return low.x + shift.x < column.Max().x && high.x + shift.x > column.x && high.y + shift.y > column.y;
    };
    const float height = high.y - low.y;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Rect& column : Measured().outerFirst) {
            if (!overlaps(column)) continue;
            const float down = high.y + shift.y - column.y;
            if (column.Center().x < middle) {
                shift += OutOfAColumn(column.Max().x - low.x - shift.x, down, height);
            } else {
                const Vec2 out = OutOfAColumn(high.x + shift.x - column.x, down, height);
                shift += Vec2(-out.x, out.y);
            }
        }
        // A button at the foot is a column upside down: over its top the box slides up and in.
        for (const Rect& button : Measured().foot) {
            if (low.x + shift.x >= button.Max().x || high.x + shift.x <= button.x || low.y + shift.y >= button.Max().y)
                continue;
            const float up = button.Max().y - low.y - shift.y;
            if (button.Center().x < middle) {
                const Vec2 out = OutOfAColumn(button.Max().x - low.x - shift.x, up, height);
                shift += Vec2(out.x, -out.y);
            } else {
                const Vec2 out = OutOfAColumn(high.x + shift.x - button.x, up, height);
                shift -= out;
            }
        }
    }
    return shift;
}

bool UnderTheHud(Vec2 low, Vec2 high, float grow) {
    low -= grow;
    high += grow;
    const Vec2 screen = Screen::Size();
    if (high.y > TopBarLine(screen) || low.y < BannerLine(screen)) return true;
    if (low.x < 0 || high.x > screen.x) return true;
    const Rect box = Rect::FromMinMax(low, high);
    if (TopButtons().width > 0 && TopButtons().Overlaps(box)) return true;
    const auto over = [&](const Rect& button) { return button.Overlaps(box); };
    return std::ranges::any_of(SideColumns(), over) || std::ranges::any_of(FootButtons(), over);
}

}  // namespace HudClearance
