/*
 * Sets where a flight of icons starts and ends, and fades those in flight that cover the chef. The
 * start is read once in Awake, the end whenever AimAtTarget is called.
 */
#include "ui/hud/widgets/custome_currency_effector.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/world/faded_over_the_player.h"

namespace {

// The middle of the rectangle, which differs from the transform's own position when the pivot is
// off centre.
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
    // Asked once a frame and used for all the icons.
    const Rect him = FadedOverThePlayer::HimWhileSeen();
    for (const Ref<CurrencyParticle>& particle : Particles())
        if (particle && particle->isUsed)
            particle->group->alpha =
                FadedOverThePlayer::LiesOver(*particle->rectTransform, him) ? FadedOverThePlayer::FADED_ALPHA : 1;
}
