#pragma once

#include "engine/scene/transform.h"

// What a flow step can set off when it completes.
class StageEvent : public Component {
public:
    void OpenFocusGoalButton();
    void StartJewelGuide();
    void ActiveBrightData() {}
    void ActiveInviteButton();
    void ActiveShareButton();
    void ActiveSkinButton();
    void OpenSegwayPopup();
    void ActiveRollingOfferButton();
    void OfferCreateTable();
};
