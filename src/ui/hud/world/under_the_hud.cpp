#include "ui/hud/world/under_the_hud.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// In units of the layout: how far clear of the HUD a hidden label must come before it shows again.
constexpr float STEADY_MARGIN = 6;

}  // namespace

void HiddenUnderTheHud::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!std::exchange(_found, true)) {
        _canvases = GetComponentsInChildren<Canvas>(true);
        _pictures = GetComponentsInChildren<SpriteRenderer>(true);
    }
    HudClearance::ScreenBox box;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas->gameObject->ActiveInHierarchy()) continue;
        for (const Vec3& corner : RectOf(canvas)->WorldCorners()) box.Add(camera->WorldToScreenPoint(corner));
    }
    for (const Ref<SpriteRenderer>& picture : _pictures) {
        if (!picture->gameObject->ActiveInHierarchy()) continue;
        const Transform& place = *picture->transform;
        const Vec3 across = place.Right() * picture->size.x * place.LossyScale().x / 2.0f;
        const Vec3 up = place.Up() * picture->size.y * place.LossyScale().y / 2.0f;
        for (const Vec3& corner : {-across - up, -across + up, across - up, across + up})
            box.Add(camera->WorldToScreenPoint(place.Position() + corner));
    }
    if (box.IsEmpty()) return;
    const float grow = _hidden ? STEADY_MARGIN * HudClearance::Scale(camera->PixelSize()) : 0;
    Show(!HudClearance::UnderTheHud(box.low, box.high, grow));
}

void HiddenUnderTheHud::OnDisable() { Show(true); }

void HiddenUnderTheHud::Show(bool show) {
    if (_hidden != show) return;
    _hidden = !show;
    for (const Ref<Canvas>& canvas : _canvases) canvas->SetEnabled(show);
    for (const Ref<SpriteRenderer>& picture : _pictures) picture->SetEnabled(show);
}
