#include "ui/hud/world/clear_of_the_player.h"

#include <algorithm>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/label_corners.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/player.h"
#include "world/upgrades/change_type.h"

namespace {

// In metres: how much of the chef, from his feet to the top of his hat and across his shoulders, must stay in sight.
constexpr float PLAYER_HEIGHT = 2.3f, PLAYER_HALF_WIDTH = 0.45f;
// In metres: how far beside his feet the ring round them and a hand that he holds out reach, across and towards the
// camera.
constexpr float REACH = 0.65f;

// The chef on the screen as last worked out, and for which view of the camera and where he stood: every label that
// stands over the world asks for him in each frame.
struct ChefOnScreen {
    uint64_t view = 0;
    Vec3 feet{0};
    Rect box, reach;
};

Rect BoxOnScreen(const Camera& camera, Vec3 feet, float halfWidth, float depth) {
    const Vec3 across = camera.transform->Right() * halfWidth;
    // Across the floor, away from the camera and towards it.
    const Vec3 ahead = WithY(camera.transform->Forward(), 0);
    const Vec3 towards = depth > 0 && glm::length(ahead) > 0 ? glm::normalize(ahead) * depth : Vec3(0);
    HudClearance::ScreenBox box;
    for (const Vec3& corner : {feet - across, feet + across, feet - towards, feet + towards,
                               feet + Vec::UP * PLAYER_HEIGHT - across, feet + Vec::UP * PLAYER_HEIGHT + across})
        box.Add(camera.WorldToScreenPoint(corner));
    return Rect::FromMinMax(box.low, box.high);
}

const ChefOnScreen& ChefSeen(const Camera& camera) {
    const Vec3 feet = CurPlayer().transform->Position();
    const uint64_t view = camera.View().Serial();
    ChefOnScreen& chef = PerRun<ChefOnScreen>();
    // Bit for bit, as a zero's sign may tip a rounding.
    if (chef.view != view || std::memcmp(&chef.feet, &feet, sizeof feet) != 0)
        chef = {view, feet, BoxOnScreen(camera, feet, PLAYER_HALF_WIDTH, 0), BoxOnScreen(camera, feet, REACH, REACH)};
    return chef;
}

}  // namespace

void ClearOfThePlayer::LateUpdate() {
    if (!std::exchange(_found, true))
        _fade.Take(GetComponentsInChildren<Canvas>(true), GetComponentsInChildren<SpriteRenderer>(true));
    bool isOverHim = false, isOverWords = false;
    const bool hides = HidesWhatThePlayerNeeds(isOverHim, isOverWords);
    const float faded = goesOutOverWords && isOverWords ? 0 : fadedAlpha;
    if (!liesUnderHim) SetUnderHim(isOverHim);
    _fade.Towards(hides ? faded : 1, faded);
}

void ClearOfThePlayer::OnEnable() { _farOff.Forget(); }

void ClearOfThePlayer::OnDisable() {
    SetUnderHim(false);
    _fade.Set(1);
}

Rect ClearOfThePlayer::OnScreen(const Camera& camera) const {
    HudClearance::ScreenBox box;
    const CameraView view = camera.View();
    ForEachLabelCorner(_fade.Canvases(), _fade.Pictures(),
                       [&](const Vec3& corner) { box.Add(view.ScreenPoint(corner)); });
    return box.IsEmpty() ? Rect{} : Rect::FromMinMax(box.low, box.high);
}

bool ClearOfThePlayer::HidesWhatThePlayerNeeds(bool& isOverHim, bool& isOverWords) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Singletons::gameManager() || !Game().curPlayer) return false;
    // Far off the screen, where it lay over nothing, it stays clear until it or the view comes nearer: what he needs
    // lies on the screen.
    const Vec3 place = transform->Position();
    if (_farOff.StillFarOff(*camera, place)) return false;
    const Rect label = OnScreen(*camera);
    if (label.width <= 0) return false;
    if (Hides(*camera, label, isOverHim, isOverWords)) {
        _farOff.Forget();
        return true;
    }
    _farOff.Found(*camera, label, place);
    return false;
}

bool ClearOfThePlayer::Hides(const Camera& camera, const Rect& label, bool& isOverHim, bool& isOverWords) const {
    isOverHim =
        fadesOverThePlayer && label.Overlaps(givesWayToHisReach ? ReachOnScreen(camera) : PlayerOnScreen(camera));
    if (isOverHim || !fadesOverWhatHeReads || liesUnderHim) return isOverHim;
    // Over the chef's own head, another label that stands up beside it, as a full machine's "MAX" beside his, reads
    // as one with it, touching or not: within its own height.
    const Vec2 margin(label.height);
    const Rect beside = Rect::FromMinMax(label.Min() - margin, label.Max() + margin);
    // The faces of pads and the tags of ad spots say prices; other labels that stand up, as this one, do not.
    for (const auto& [face, saysAPrice] : HiddenUnderTheHud::EachOnScreen(camera)) {
        if (face.width <= 0) continue;
        if (saysAPrice ? (readsWithAPriceBeside ? beside : label).Overlaps(face)
                       : !fadesOverThePlayer && beside.Overlaps(face))
            return true;
    }
    // Beside the arrow that offers a facility another style, or its words, his "MAX" read as "Change MAX"; over them,
    // a guest's order or a worker's sleepy balloon cut them to "Chan".
    const Rect& near = fadesOverThePlayer ? label : beside;
    const std::vector<Rect>& arrows = ChangeTypeUI::AllOnScreen(camera);
    if (std::ranges::any_of(arrows, [&](const Rect& arrow) { return near.Overlaps(arrow); })) {
        isOverWords = std::ranges::any_of(arrows, [&](const Rect& arrow) { return label.Overlaps(arrow); });
        return true;
    }
    const Vec3 feet = CurPlayer().transform->Position();

    return std::ranges::any_of(MarkOnTheFloor::EachOnScreen(camera), [&](const MarkOnTheFloor::Seen& mark) {
        return label.Overlaps(mark.box) && Distance(WithY(mark.place, 0), WithY(feet, 0)) <= MARK_REACH;
    });
}

Rect ClearOfThePlayer::PlayerOnScreen(const Camera& camera) { return ChefSeen(camera).box; }

Rect ClearOfThePlayer::ReachOnScreen(const Camera& camera) { return ChefSeen(camera).reach; }

Rect ClearOfThePlayer::FigureOnScreen(const Camera& camera, Vec3 feet) {
    return BoxOnScreen(camera, feet, PLAYER_HALF_WIDTH, 0);
}

void ClearOfThePlayer::SetUnderHim(bool under) {
    if (under == _isUnderHim) return;
    _isUnderHim = under;
    // The canvases, then the pictures, each with its place in `_orders`.
    const auto each = [&](const auto& visit) {
        size_t index = 0;
        for (const Ref<Canvas>& canvas : _fade.Canvases()) visit(index++, canvas);
        for (const Ref<SpriteRenderer>& picture : _fade.Pictures()) visit(index++, picture);
    };
    if (_orders.empty())
        each([&](size_t, const auto& drawable) { _orders.push_back(drawable ? drawable->sortingOrder : 0); });
    // Each layer keeps its place among the others, the words over the balloon that they are written on, all just
    // under him. A label has a handful of layers, so they are counted where they stand.
    const auto isFirstOfItsLayer = [&](size_t index) {
        return std::find(_orders.begin(), _orders.begin() + static_cast<std::ptrdiff_t>(index), _orders[index]) ==
               _orders.begin() + static_cast<std::ptrdiff_t>(index);
    };
    const auto layersBelow = [&](int order) {
        int below = 0;
        for (size_t index = 0; index < _orders.size(); ++index)
            below += _orders[index] < order && isFirstOfItsLayer(index);
        return below;
    };
    int layers = 0;
    for (size_t index = 0; index < _orders.size(); ++index) layers += isFirstOfItsLayer(index);
    each([&](size_t index, const auto& drawable) {
        if (!drawable || index >= _orders.size()) return;
        drawable->sortingOrder =
            under ? Drawable::UNDER_FIGURES - layers + layersBelow(_orders[index]) : _orders[index];
    });
}
