#include "ui/hud/world/under_the_hud.h"

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/label_corners.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/screen_lists.h"

namespace {

struct LabelsOnScreen : ScreenList<Rect> {
    uint64_t version = 0, movedAside = 0;
};

struct EachLabel : ScreenList<HiddenUnderTheHud::Seen> {};

// In units of the layout: how far clear of the HUD a hidden label must come before it shows again.
constexpr float STEADY_MARGIN = 6;
// In units of the layout: how far a label that slides keeps from the screen's sides and from the side buttons, as the
// balloons do from the sides: a price slid flush against a column of buttons read as the buttons' own.
constexpr float SLID_MARGIN = HudClearance::EDGE_MARGIN;
// How much a label may grow past the furthest that it has reached from its object, as a balloon does for a longer
// order.
constexpr float REACH_ROOM = 1.5f;

}  // namespace

void HiddenUnderTheHud::OnEnable() {
    _farOff.Forget();
    PerRun<Roster<HiddenUnderTheHud>>().Join(*this, _slot);
    Moved();
}

uint64_t HiddenUnderTheHud::Version() { return PerRun<LabelsOnScreen>().version; }

void HiddenUnderTheHud::Moved() { ++PerRun<LabelsOnScreen>().version; }

void HiddenUnderTheHud::MovedAside() { ++PerRun<LabelsOnScreen>().movedAside; }

Rect HiddenUnderTheHud::OnScreen(const Camera& camera) const {
    if (_hidden) return {};
    HudClearance::ScreenBox box;
    const CameraView view = camera.View();
    ForEachLabelCorner(_canvases, _pictures, [&](const Vec3& corner) { box.Add(view.ScreenPoint(corner)); });
    return box.IsEmpty() ? Rect{} : Rect::FromMinMax(box.low, box.high);
}

const std::vector<HiddenUnderTheHud::Seen>& HiddenUnderTheHud::EachOnScreen(const Camera& camera) {
    const LabelsOnScreen& labels = PerRun<LabelsOnScreen>();
    return PerRun<EachLabel>().Of(camera, labels.version + labels.movedAside, [&](std::vector<Seen>& boxes) {
        for (const auto& entry : PerRun<Roster<HiddenUnderTheHud>>().Entries())
            boxes.push_back({entry.member->OnScreen(camera), entry.member->slides || entry.member->saysAPrice});
    });
}

const std::vector<Rect>& HiddenUnderTheHud::AllOnScreen(const Camera& camera) {
    LabelsOnScreen& labels = PerRun<LabelsOnScreen>();
    return labels.Of(camera, labels.version + labels.movedAside, [&](std::vector<Rect>& boxes) {
        const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
        for (const auto& [box, slides] : EachOnScreen(camera))
            if (box.width > 0 && box.height > 0 && box.Overlaps(screen)) boxes.push_back(box);
    });
}

void HiddenUnderTheHud::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!std::exchange(_found, true)) {
        _canvases = GetComponentsInChildren<Canvas>(true);
        _pictures = GetComponentsInChildren<SpriteRenderer>(true);
    }
    // Most of a large restaurant's labels lie far off the screen, where nothing shows until the view comes nearer.
    const Vec3 anchor = transform->Position();
    if (_hidden && _farOff.StillFarOff(*camera, anchor)) return;
    // Taken once: many labels are placed in each frame.
    const CameraView view = camera->View();
    const Vec3 right = camera->transform->Right();
    const float scale = HudClearance::Scale(camera->PixelSize());
    const float grow = _hidden ? STEADY_MARGIN * scale : 0;
    // Beside the buttons and the sides, where a label that slides keeps its margin across; the columns' boxes keep a
    // gap of their own.
    const float offTheSides = glm::max(grow, SLID_MARGIN * scale) + 1,
                offTheButtons = glm::max(grow, (SLID_MARGIN - HudClearance::COLUMN_GAP) * scale);
    // Most labels are far from the HUD: a box round this object as wide as the label reaches, with room for it to
    // grow, settles it.
    const Vec2 centre = view.ScreenPoint(anchor);
    if (_reach > 0 && !givesWay && !standsBy) {
        const Vec2 side = view.ScreenPoint(anchor + right * _reach * REACH_ROOM);
        const float pixels = Distance(side, centre) + glm::length(_slide);
        if (!HudClearance::UnderTheHud(centre - _slide - pixels, centre - _slide + pixels,
                                       slides ? offTheSides : grow)) {
            SlideBy({0, 0});
            return Show(true);
        }
    }
    HudClearance::ScreenBox box;
    const auto add = [&](const Vec3& corner) {
        box.Add(view.ScreenPoint(corner));
        _reach = glm::max(_reach, Distance(corner, anchor));
    };
    ForEachLabelCorner(_canvases, _pictures, add);
    if (box.IsEmpty()) return;
    // Where it would lie in its own place.
    const Vec2 low = box.low - _slide, high = box.high - _slide;
    if (slides)
        SlideClear(*camera, low, high, grow, offTheSides, offTheButtons);
    else
        Show(!HudClearance::UnderTheHud(box.low, box.high, grow));
    _farOff.Found(*camera, Rect::FromMinMax(low, high), anchor);
}

void HiddenUnderTheHud::SlideClear(const Camera& camera, Vec2 low, Vec2 high, float grow, float offTheSides,
                                   float offTheButtons) {
    // How far it must go from its own place to be clear.
    const Vec2 size = camera.PixelSize();
    // A pixel below the bar, so that rounding never counts it as under the bar.
    const float line = HudClearance::TopBarLine(size) - grow - 1;
    Vec2 slide{0, glm::min(0.0f, line - high.y)};
    // Below the buttons under the middle of the bar, where it would lie under them.
    if (const Rect top = HudClearance::TopButtons();
        top.width > 0 && top.Overlaps(Rect::FromMinMax(low + slide - grow, high + slide + grow)))
        slide.y = glm::min(slide.y, top.y - grow - 1 - high.y);
    // Above the banner, or the margin above the screen's foot where none shows, and in from the screen's sides, which
    // would cut it: flush with the foot, an offer's "Watch ad" read as cut there.
    slide.y = glm::max(slide.y, glm::max(HudClearance::BannerLine(size) + grow + 1, offTheSides) - low.y);
    slide.x = glm::max(0.0f, offTheSides - low.x) + glm::min(0.0f, size.x - offTheSides - high.x);
    const Vec2 beside{offTheButtons, grow};
    slide += HudClearance::ClearOfTheSideColumns(low + slide - beside, high + slide + beside);
    // One that gave way shows again only once clear by a little more.
    const float away = givesWay ? grow : 0;
    const bool onTheMark = (!keptOn || keptOn->OnScreen(camera).Contains((low + high) / 2.0f + slide)) &&
                           (!standsBy || ByItsSpot(camera, Rect::FromMinMax(low + slide, high + slide)));
    // As far as its own width past what it must clear, and the margin that it keeps from it on top.
    const bool fits = std::abs(slide.x) <= high.x - low.x + offTheSides && std::abs(slide.y) <= high.y - low.y &&
                      onTheMark && !HudClearance::UnderTheHud(low + slide, high + slide) &&
                      !OverAnotherThatSlides(camera, Rect::FromMinMax(low + slide - away, high + slide + away), slide);
    SlideBy(fits ? slide : Vec2(0));
    Show(fits);
}

// Slid in from the edge by Copper Kettle's entrance, one floor offer's tag lay over the one beside it, the two
// unreadable: the one that has to slide hides instead. On the first restaurant the ride's tag, shown beside a pad, came
// to lie over the pad's "280": one that gives way hides, where it lies, for a price.
bool HiddenUnderTheHud::OverAnotherThatSlides(const Camera& camera, const Rect& box, Vec2 slide) const {
    if (slide == Vec2(0) && !givesWay) return false;
    for (const auto& entry : PerRun<Roster<HiddenUnderTheHud>>().Entries()) {
        const HiddenUnderTheHud& other = *entry.member;
        if (&other == this || !other.slides || other._hidden || (other.givesWay && (!givesWay || slide == Vec2(0))))
            continue;
        const Rect shown = other.OnScreen(camera);
        const float apart = glm::min(keepsApart, other.keepsApart) * glm::max(box.height, shown.height);
        if (shown.width > 0 && HudClearance::Within(shown, box, apart)) return true;
    }
    return false;
}

bool HiddenUnderTheHud::ByItsSpot(const Camera& camera, const Rect& box) const {
    const CameraView view = camera.View();
    const Vec3 middle = standsBy->Position();
    const Vec2 centre = view.ScreenPoint(middle);
    if (HudClearance::UnderTheHud(centre, centre)) return false;
    const float radius = standsByRadius * standsBy->LossyScale().x;
    HudClearance::ScreenBox spot;
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
        spot.Add(view.ScreenPoint(middle + side * radius));
    // Within half its height of the spot, as it stands in its own place.
    return HudClearance::Within(spot.ToRect(), box, box.height / 2);
}

void HiddenUnderTheHud::SlideBy(Vec2 pixels) {
    if (pixels == _slide) return;
    Moved();
    if (!_home) _home = transform->LocalPosition();
    _slide = pixels;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Transform> parent = transform->Parent();
    if (!camera || !parent || pixels == Vec2(0)) return transform->SetLocalPosition(*_home);
    const Vec3 home = parent->TransformPoint(*_home);
    transform->SetLocalPosition(parent->InverseTransformPoint(HudClearance::AlongTheFloor(*camera, home, pixels)));
}

void HiddenUnderTheHud::OnDisable() {
    PerRun<Roster<HiddenUnderTheHud>>().Leave(_slot);
    Moved();
    SlideBy({0, 0});
    Show(true);
}

void HiddenUnderTheHud::Show(bool show) {
    if (_hidden != show) return;
    Moved();
    _hidden = !show;
    for (const Ref<Canvas>& canvas : _canvases) canvas->SetEnabled(show);
    for (const Ref<SpriteRenderer>& picture : _pictures) picture->SetEnabled(show);
}
