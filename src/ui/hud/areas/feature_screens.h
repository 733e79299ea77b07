#pragma once

#include "ui/hud/ui_manager.h"

// The skin shop, the staff screen and the sales challenge, and the buttons that lead to the first two.
class FeatureScreens : public Component {
public:
    void SkinShopOpen(bool isForceOpen, Callback<> complete = {});
    void SkinShopOpenNoTransition(bool isForceOpen, Callback<> complete = {});
    void StaffUIOpen(bool isForceOpen, Callback<> complete = {});
    void StaffUIOpenNoTransition(bool isForceOpen, Callback<> complete = {});

    void OpenSkinButtonUI(bool isAnimation = true);
    void CloseSkinButton();
    void OpenHrRoomButton(bool isLoadReward);
    void CloseHrRoomButton();
};
