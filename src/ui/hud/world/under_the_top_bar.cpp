/*
 * Each frame, compares the height of this object's point on the screen with the top bar's line,
 * and touches the canvas only on a change.
 */
#include "ui/hud/world/under_the_top_bar.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui/hud/world/hud_clearance.h"

void HiddenUnderTheTopBar::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreenPoint(transform->Position());
    const bool clear = point.y < HudClearance::TopBarLine(camera->PixelSize());
    if (canvas->IsEnabled() != clear) canvas->SetEnabled(clear);
}
