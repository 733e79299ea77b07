#include "ui/hud/world/clear_of_the_arrow.h"

#include "engine/core/time.h"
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
        _arrowDrawn = arrow->GetComponentsInChildren<Graphic>(true);
        _home = moved->LocalPosition();
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float wanted = Wanted(*camera), step = Time::Delta() * SPEED;
    MoveTo(std::abs(wanted - _shift) <= step ? wanted : _shift + (wanted > _shift ? step : -step));
}

void ClearOfTheArrow::OnDisable() {
    if (_found) MoveTo(0);
}

float ClearOfTheArrow::Wanted(const Camera& camera) const {
    if (!arrow->ActiveInHierarchy()) return 0;
    const Rect around = OnScreen(camera, _arrowDrawn);
    Rect sign = OnScreen(camera, _drawn);
    if (around.width <= 0 || sign.width <= 0) return 0;
    // Where it would lie in its place.
    const Vec3 place = transform->Position();
    const float pixelsPerMetre =
        Length(Vec2(camera.WorldToScreenPoint(place + transform->Up())) - Vec2(camera.WorldToScreenPoint(place)));
    if (pixelsPerMetre <= 0) return 0;
    sign.y -= _shift * pixelsPerMetre;
    if (!sign.Overlaps(around)) return 0;
    const float down = around.Min().y - GAP - sign.Max().y, up = around.Max().y + GAP - sign.Min().y;
    return (std::abs(down) <= std::abs(up) ? down : up) / pixelsPerMetre;
}

void ClearOfTheArrow::MoveTo(float shift) {
    if (shift == _shift) return;
    _shift = shift;
    HiddenUnderTheHud::MovedAside();
    moved->SetLocalPosition(_home + Vec3(0, shift, 0) / transform->LossyScale().y);
}
