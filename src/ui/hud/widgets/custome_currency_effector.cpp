#include "ui/hud/widgets/custome_currency_effector.h"

#include "engine/ui/rect_transform.h"

namespace {

Vec3 WorldCentre(const RectTransform& rect) { return rect.TransformPoint(Vec3(rect.LocalRect().Center(), 0)); }

}  // namespace

void CustomeCurrencyEffector::Awake() {
    if (SpreadCenterPoint) SetSpreadPoint_FromUI(WorldCentre(*SpreadCenterPoint));
}

void CustomeCurrencyEffector::AimAtTarget() {
    if (AbsorbCenterPoint) SetAbsorbPoint_FromUI(WorldCentre(*AbsorbCenterPoint));
}
