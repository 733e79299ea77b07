#pragma once

#include "ui/hud/ui_manager.h"

class HudButton;

// The skin shop, the staff screen and the sales challenge, and the buttons that lead to the first two.
class FeatureScreens : public Component {
public:
    // The button of the staff screen, whose red dot says that a staff is new or can level up.
    Ref<HudButton> hrRoomButton;
    // The button of the skin screen, whose red dot says that an outfit was won or can be bought now.
    Ref<HudButton> skinButton;

    void Start() override;

    void SkinShopOpen(bool isForceOpen, Callback<> complete = {});
    void SkinShopOpenNoTransition(bool isForceOpen, Callback<> complete = {});
    // The outfit chosen is put on by the screen before it closes.
    void SkinShopClose(Callback<> complete = {});
    void SkinShopCloseNoTransition(Callback<> complete = {});
    void StaffUIOpen(bool isForceOpen, Callback<> complete = {});
    void StaffUIOpenNoTransition(bool isForceOpen, Callback<> complete = {});

    // The sales challenge's screen opens at once, with the money, jewel and token counters out of the way.
    bool OpenSalesChallengeNoTransition(bool isForceOpen, Callback<> complete = {});
    void CloseSalesChallengeNoTransition(Callback<> complete = {});

    void OpenSkinButtonUI(bool isAnimation = true);
    void CloseSkinButton();
    void OnUnlockSkinEvent();
    void OpenHrRoomButton(bool isLoadReward);
    void CloseHrRoomButton();
    void StaffUIClose(Callback<> complete = {});
    void StaffUICloseNoTransition(Callback<> complete = {});
    void ShowHrRoomRedDot(bool isShown);
    bool IsHrRoomRedDotShown() const;

private:
    void OpenSkinShopFunc(bool isForceOpen, Callback<> complete);
    void CloseSkinFunc(Callback<> complete);
    void ForgetSkinAlarm();
    // Closes the doors, runs `middle` behind them and opens them again.
    Routine BehindDoors(Callback<> middle);
    void OpenStaffUIFunc(bool isForceOpen, Callback<> complete);
    void CloseStaffUIFunc(Callback<> complete);
    Routine OpenStaffUI(bool isForceOpen, Callback<> complete);
    // The staff screen asked for while a level's draw stood aside: after the show, behind the doors or not.
    Routine OpenStaffUIAfterTheDraw(bool withDoors, Callback<> complete);
    Routine CloseStaffUI(Callback<> complete);
    Routine StaffUpdate();
    Routine PlayStaffRoomTutorial();
};
