#pragma once

#include "ui/kit/currency/currency_effector.h"

// A fly-in of the HUD, between two places of its layout.
class CustomeCurrencyEffector : public CurrencyEffector {
public:
    // Where the icons burst out, and the counter that they fly into. Either may be empty.
    Ref<RectTransform> SpreadCenterPoint, AbsorbCenterPoint;

    void Awake() override;

protected:
    // The counter moves with the layout and with the window's size.
    void AimAtTarget() override;
};
