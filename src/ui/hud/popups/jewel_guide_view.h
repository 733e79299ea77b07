#pragma once

#include "engine/core/curve.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/hosted_popup.h"

class TextLabel;

// Hands the player their first jewels, which become spendable as it leaves.
class JewelGuideView : public HostedPopup {
public:
    // The three panels, what the lowest turns about, and where the jewels fly from.
    Ref<RectTransform> top, middle, bottom, bottomPivot, jewel;
    Ref<TextLabel> jewelAmount;
    Curve hideMoveCurve;
    LINKS(top, middle, bottom, bottomPivot, jewel, jewelAmount, hideMoveCurve)

    void Open(int value) override;
    void Close() override;
    // The back key takes the jewels, as a tap anywhere does.
    void Update() override;

private:
    Routine Leave();
    void ReleaseJewels() const;

    bool _isTweening = false;
};
