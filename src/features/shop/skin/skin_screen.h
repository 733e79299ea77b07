#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Animator;
class Button;
class Image;
class ModelTurner;
class ParticleSystem;
class PlayerSkin;
class TextLabel;
namespace Statics {
struct Skin;
}

// What the skin shop's tab and the skin room share: the figure that dances in the outfit looked at, its name, the
// sparks of an unlock, and the rewarded ads that are watched towards an outfit. The worn outfit changes only when the
// screen closes; until then a choice only moves the skin manager's selected index.
class SkinScreen : public Component {
public:
    static constexpr Vec3 ScaleFormMax{1.05f}, ScaleFormMin{0.9f};
    static constexpr float DANCE_SECONDS = 12;

    Ref<PlayerSkin> formModel;
    Ref<Animator> aniModel;
    Ref<ModelTurner> trgRotate;
    Ref<ParticleSystem> ptcUnlock;
    Ref<TextLabel> txtSkinName;
    Ref<Button> btnClose;
    // What the player has to pay with, while the HUD's counters are hidden.
    Ref<Image> imgMoney;
    Ref<TextLabel> txtMoney, txtJewel, txtToken;
    LINKS(formModel, aniModel, trgRotate, ptcUnlock, txtSkinName, btnClose, imgMoney, txtMoney, txtJewel, txtToken)

    // While a rewarded ad runs for the screen, none of its buttons does anything.
    bool IsBlocked() const { return _blockRv; }

protected:
    // Keeps the purse up to date while the screen lives.
    void FollowPurse();
    void ShowPurse();
    // The preference that marks the first opening, and the design event's category.
    void SendFirstEnter(std::string_view preference, std::string_view category) const;
    static void SendDesign(std::string_view subCategory, int skinId);
    void StartDance();
    void StopUnlockParticles();
    // The figure shows off a newly chosen outfit.
    void PlayChangeCloth();
    void PlayUnlockParticles();
    // Guards the screen and shows an ad; on earning it the outfit's count goes up, and `counted` hears whether that
    // unlocked it. False while another ad runs.
    bool WatchAdFor(const Statics::Skin& skin, Callback<bool> counted);
    // For a VIP outfit, which comes with the plans that the shop sells.
    static void OpenShop();
    // Puts on the chosen outfit as the screen closes.
    void PutOnSelected(int equippedSkinId) const;

private:
    Routine DanceLoop();

    bool _blockRv = false;
};
