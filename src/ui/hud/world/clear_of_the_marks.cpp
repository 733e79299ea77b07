#include "ui/hud/world/clear_of_the_marks.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/screen_lists.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"

void ClearOfTheMarks::LateUpdate() {
    if (!std::exchange(_found, true)) {
        _pictures = GetComponentsInChildren<SpriteRenderer>(true);
        _home = moved->LocalPosition();
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Far off the screen, where it stood clear in its place, it stays there until it or the view comes nearer: what it
    // keeps off lies on the screen.
    const Vec3 place = transform->Position();
    if (_wanted != Vec2(0) || !_farOff.StillFarOff(*camera, place)) {
        Rect home;
        _wanted = Wanted(*camera, home);
        if (_wanted == Vec2(0))
            _farOff.Found(*camera, home, place);
        else
            _farOff.Forget();
    }
    const float step = Time::Delta() * SPEED;
    const Vec2 way = _wanted - _shift;
    MoveTo(glm::length(way) <= step ? _wanted : _shift + Normalized(way) * step);
}

namespace {

// Kept apart from the other lists of boxes.
struct BalloonsKeepOff : ScreenList<Rect> {};

}  // namespace

void ClearOfTheMarks::OnEnable() { _farOff.Forget(); }

void ClearOfTheMarks::OnDisable() {
    if (_home) MoveTo(Vec2(0));
}

const std::vector<Rect>& ClearOfTheMarks::KeptOff(const Camera& camera) {
    // The same for every balloon, until a pad's face slides or hides.
    return PerRun<BalloonsKeepOff>().Of(camera, HiddenUnderTheHud::Version(), [&](std::vector<Rect>& kept) {
        const std::vector<Rect>& spots = MarkOnTheFloor::StationSpotsOnScreen(camera);
        kept.insert(kept.end(), spots.begin(), spots.end());
        const std::vector<Rect>& stacks = StackInSight::AllOnScreen(camera);
        kept.insert(kept.end(), stacks.begin(), stacks.end());
        // Over a pad's icon and price, or an ad spot's tag, the order would be read with the price, as "burger 160".
        for (const auto& [face, saysAPrice] : HiddenUnderTheHud::EachOnScreen(camera))
            if (saysAPrice && face.width > 0) kept.push_back(face);
    });
}

Vec2 ClearOfTheMarks::Wanted(const Camera& camera, Rect& home) const {
    const std::vector<Rect>& kept = KeptOff(camera);
    home = OnScreenAt(camera, Vec2(0));
    if (IsClear(home, Vec2(0), kept)) return Vec2(0);
    if (_wanted != Vec2(0) && IsClearAt(camera, _wanted, kept)) return _wanted;
    // Aside first, to the side that it stands on already, and up last, where it would stand far from its speaker.
    const float side = _wanted.x < 0 ? -1 : 1;
    for (float reach = STEP; reach <= FURTHEST; reach += STEP)
        for (const Vec2& shift : {Vec2(side * reach, 0), Vec2(-side * reach, 0), Vec2(0, reach)})
            if (IsClearAt(camera, shift, kept)) return shift;
    return Vec2(0);
}

bool ClearOfTheMarks::IsClearAt(const Camera& camera, Vec2 shift, const std::vector<Rect>& kept) const {
    return IsClear(OnScreenAt(camera, shift), shift, kept);
}

bool ClearOfTheMarks::IsClear(const Rect& balloon, Vec2 shift, const std::vector<Rect>& kept) {
    if (balloon.width <= 0) return true;
    if (shift != Vec2(0) && HudClearance::UnderTheHud(balloon.Min(), balloon.Max())) return false;
    return std::ranges::none_of(kept, [&](const Rect& box) { return box.Overlaps(balloon); });
}

Rect ClearOfTheMarks::OnScreenAt(const Camera& camera, Vec2 shift) const {
    const Vec3 offset = transform->Right() * (shift.x - _shift.x) + transform->Up() * (shift.y - _shift.y);
    HudClearance::ScreenBox box;
    for (const Ref<SpriteRenderer>& picture : _pictures) {
        if (!picture || !picture->IsActiveAndEnabled()) continue;
        const Vec3 half(picture->size / 2.f, 0);
        box.AddCorners(camera, -half, half, picture->transform->LocalToWorld(), offset);
    }
    return box.ToRect();
}

void ClearOfTheMarks::MoveTo(Vec2 shift) {
    if (shift != _shift) HiddenUnderTheHud::MovedAside();
    _shift = shift;
    moved->SetLocalPosition(*_home + Vec3(shift.x, shift.y, 0) / transform->LossyScale());
}
