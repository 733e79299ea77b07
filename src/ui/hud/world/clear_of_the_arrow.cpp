#include "ui/hud/world/clear_of_the_arrow.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/under_the_hud.h"

namespace {

// What its pictures and words cover, each as it is drawn: the words under the arrow hang below its canvas.
Rect OnScreen(const Camera& camera, const std::vector<Ref<Graphic>>& drawn) {
    HudClearance::ScreenBox box;
    for (const Ref<Graphic>& graphic : drawn) {
        if (!graphic->IsActiveAndEnabled()) continue;
        for (const Vec3& corner : graphic->GetRect()->WorldCorners()) box.Add(camera.WorldToScreenPoint(corner));
    }
    return box.ToRect();
}

}  // namespace

void ClearOfTheArrow::LateUpdate() {
    if (!std::exchange(_found, true)) {
        _drawn = moved->gameObject->GetComponentsInChildren<Graphic>(true);
        if (arrow) _arrowDrawn = arrow->GetComponentsInChildren<Graphic>(true);
        _home = moved->LocalPosition();
        if (tapped) _tappedHome = tapped->center;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float wanted = Wanted(*camera), step = Time::Delta() * SPEED;
    MoveTo(std::abs(wanted - _shift) <= step ? wanted : _shift + (wanted > _shift ? step : -step));
}

void ClearOfTheArrow::OnDisable() {
    if (_found) MoveTo(0);
}

float ClearOfTheArrow::Wanted(const Camera& camera) {
    std::vector<Rect>& kept = _kept;
    kept.clear();
    if (arrow && arrow->ActiveInHierarchy()) kept.push_back(OnScreen(camera, _arrowDrawn));
    if (keepsOffThePads)
        for (const auto& [face, saysAPrice] : HiddenUnderTheHud::EachOnScreen(camera))
            if (saysAPrice) kept.push_back(face);
    std::erase_if(kept, [](const Rect& box) { return box.width <= 0; });
    Rect sign = OnScreen(camera, _drawn);
    if (kept.empty() || sign.width <= 0) return 0;
    // Where it would lie in its place.
    const Vec3 place = transform->Position();
    const float pixelsPerMetre =
        Length(Vec2(camera.WorldToScreenPoint(place + transform->Up())) - Vec2(camera.WorldToScreenPoint(place)));
    if (pixelsPerMetre <= 0) return 0;
    sign.y -= _shift * pixelsPerMetre;
    const auto isClearAt = [&](float up) {
        Rect there = sign;
        there.y += up;
        return std::ranges::none_of(kept, [&](const Rect& box) { return box.Overlaps(there); });
    };
    // Just past each edge of what it meets, the nearest first; no further than twice its height from its place, beyond
    // which it would be read as another's.
    std::vector<float>& shifts = _shifts;
    shifts.assign(1, 0.f);
    for (const Rect& box : kept) {
        shifts.push_back(box.Min().y - GAP - sign.Max().y);
        shifts.push_back(box.Max().y + GAP - sign.Min().y);
    }
    // Up first of two as near.
    std::ranges::sort(shifts, {}, [](float shift) { return std::pair(std::abs(shift), -shift); });
    const auto clear = std::ranges::find_if(shifts, isClearAt);
    if (clear == shifts.end() || std::abs(*clear) > 2 * sign.height) return 0;
    // Where it stands clear already and hardly further off, it stays, rather than flit as what it keeps off bobs.
    const float now = _shift * pixelsPerMetre;
    if (now != 0 && isClearAt(now) && std::abs(now) <= std::abs(*clear) + sign.height / 2) return _shift;
    return *clear / pixelsPerMetre;
}

void ClearOfTheArrow::MoveTo(float shift) {
    if (shift == _shift) return;
    _shift = shift;
    HiddenUnderTheHud::MovedAside();
    moved->SetLocalPosition(_home + Vec3(0, shift, 0) / transform->LossyScale().y);
    if (tapped) tapped->center = _tappedHome + moved->LocalPosition() - _home;
}
