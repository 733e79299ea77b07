#include "ui/hud/world/under_the_hud.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// In units of the layout: how far clear of the HUD a hidden label must come before it shows again.
constexpr float STEADY_MARGIN = 6;
// How much a label may grow past the furthest that it has reached from its object, as a balloon does for a longer
// order.
constexpr float REACH_ROOM = 1.5f;

}  // namespace

void HiddenUnderTheHud::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!std::exchange(_found, true)) {
        _canvases = GetComponentsInChildren<Canvas>(true);
        _pictures = GetComponentsInChildren<SpriteRenderer>(true);
    }
    const float grow = _hidden ? STEADY_MARGIN * HudClearance::Scale(camera->PixelSize()) : 0;
    // Most labels are far from the HUD: a box round this object as wide as the label reaches, with room for it to
    // grow, settles it.
    const Vec3 anchor = transform->Position();
    const Vec2 centre = camera->WorldToScreenPoint(anchor);
    if (_reach > 0) {
        const Vec2 side = camera->WorldToScreenPoint(anchor + camera->transform->Right() * _reach * REACH_ROOM);
        const float pixels = Distance(side, centre);
        if (!HudClearance::UnderTheHud(centre - pixels, centre + pixels, grow)) return Show(true);
    }
    HudClearance::ScreenBox box;
    const auto add = [&](const Vec3& corner) {
        box.Add(camera->WorldToScreenPoint(corner));
        _reach = glm::max(_reach, Distance(corner, anchor));
    };
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas->gameObject->ActiveInHierarchy()) continue;
        for (const Vec3& corner : RectOf(canvas)->WorldCorners()) add(corner);
    }
    for (const Ref<SpriteRenderer>& picture : _pictures) {
        if (!picture->gameObject->ActiveInHierarchy()) continue;
        const Transform& place = *picture->transform;
        const Vec3 across = place.Right() * picture->size.x * place.LossyScale().x / 2.0f;
        const Vec3 up = place.Up() * picture->size.y * place.LossyScale().y / 2.0f;
        for (const Vec3& corner : {-across - up, -across + up, across - up, across + up})
            add(place.Position() + corner);
    }
    if (!box.IsEmpty()) Show(!HudClearance::UnderTheHud(box.low, box.high, grow));
}

void HiddenUnderTheHud::OnDisable() { Show(true); }

void HiddenUnderTheHud::Show(bool show) {
    if (_hidden != show) return;
    _hidden = !show;
    for (const Ref<Canvas>& canvas : _canvases) canvas->SetEnabled(show);
    for (const Ref<SpriteRenderer>& picture : _pictures) picture->SetEnabled(show);
}
