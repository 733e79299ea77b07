#include "ui/hud/widgets/custome_currency_effector.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "world/player/screen/world_cover.h"

namespace {

Vec3 WorldCentre(const RectTransform& rect) { return rect.TransformPoint(Vec3(rect.LocalRect().Center(), 0)); }

}  // namespace

void CustomeCurrencyEffector::Awake() {
    if (SpreadCenterPoint) SetSpreadPoint_FromUI(WorldCentre(*SpreadCenterPoint));
}

void CustomeCurrencyEffector::AimAtTarget() {
    if (AbsorbCenterPoint) SetAbsorbPoint_FromUI(WorldCentre(*AbsorbCenterPoint));
}

void CustomeCurrencyEffector::LateUpdate() {
    // Most frames fly nothing, and then what covers the world and where the chef stands are not asked.
    if (std::ranges::none_of(Particles(), [](const auto& particle) { return particle && particle->isUsed; })) return;
    const Ref<Camera> camera = Camera::Main();
    const bool seesHim = camera && Singletons::gameManager() && Game().curPlayer && !IsWorldCovered();
    const Rect him = seesHim ? ClearOfThePlayer::PlayerOnScreen(*camera) : Rect{};
    for (const Ref<CurrencyParticle>& particle : Particles()) {
        if (!particle || !particle->isUsed) continue;
        // An overlay's world is the screen.
        const auto corners = particle->rectTransform->WorldCorners();
        Vec2 low = corners[0], high = corners[0];
        for (const Vec3& corner : corners) {
            low = glm::min(low, Vec2(corner));
            high = glm::max(high, Vec2(corner));
        }
        const bool overHim = seesHim && Rect::FromMinMax(low, high).Overlaps(him);
        particle->group->alpha = overHim ? FADED_ALPHA : 1;
    }
}
