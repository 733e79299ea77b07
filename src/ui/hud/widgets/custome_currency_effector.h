#pragma once

#include "ui/kit/currency/currency_effector.h"

// A fly-in of the HUD, between two places of its layout. Its icons fade while they pass over the chef, for him to show
// through: they burst out round the middle of the screen, where he stands, or round him, and a reward's flew across
// him from its popup's button to the counter for a second or two.
class CustomeCurrencyEffector : public CurrencyEffector {
public:
    // Where the icons burst out, and the counter that they fly into. Either may be empty.
    Ref<RectTransform> SpreadCenterPoint, AbsorbCenterPoint;

    void Awake() override;
    void LateUpdate() override;

protected:
    // The counter moves with the layout and with the window's size.
    void AimAtTarget() override;
};
