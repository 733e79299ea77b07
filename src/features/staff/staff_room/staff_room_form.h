#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "statics/vocabulary/currency_type.h"

class CanvasGroup;
class CurrencyButtonView;
class GameObject;
class Image;
class ParticleSystem;
class StaffRoomInst;
class StaffRoomView;
class TextLabel;

// One card of the staff room: a member of the stage's staff, locked with the price of hiring them, or hired with
// their level, three rows of pips for speed, capacity and income, and the price of the next level. Every price is
// paid by its button before the card acts.
class StaffRoomForm : public Component {
public:
    std::shared_ptr<StaffRoomInst> Data;

    Color colorAbilityFirst, colorAbilityNextLineFirst, colorAbilityNextLineSecond, colorAbilityEmpty, colorLockDimed;
    SpritePtr spriteLock, spriteUnlock;
    Ref<RectTransform> trSlot;
    Ref<Image> imgGradeBackground, imgThumb;
    Ref<TextLabel> txtName, txtLevel;
    Ref<ParticleSystem> ptcStaffUpgrade;
    Ref<GameObject> objManagerMark, objNextArrow;
    Ref<CurrencyButtonView> upgradeCostCurrencyButton, upgradeADCurrencyButton;
    Ref<GameObject> upgradeMaxButton;
    Ref<GameObject> objUnlock;
    Ref<CanvasGroup> cgUnlock;
    Ref<Image> imgLockDimed, imgLock;
    Ref<GameObject> unlockFreeButton;
    Ref<CurrencyButtonView> unlockCostCurrencyButton, unlockADCurrencyButton;
    Ref<GameObject> unlockCostCurrencyButtonEffect, unlockADCurrencyButtonEffect;
    Ref<CurrencyButtonView> unlockCostCurrencyDisableButton, unlockADCurrencyDisableButton;
    Ref<GameObject> objUnlockInAppButton;
    Ref<GameObject> objUnlockEffect;
    Ref<RectTransform> trUnlockEffect;
    // Per stat: the first layer of pips, the overlays that a second round of levels lays over them, and the markers of
    // the pip that the next level fills.
    std::vector<Ref<Image>> speedAbilityImages, speedAbilitySecondImages, speedNextAbilityImages;
    std::vector<Ref<Image>> capacityAbilityImages, capacityAbilitySecondImages, capacityNextAbilityImages;
    std::vector<Ref<Image>> incomeAbilityImages, incomeAbilitySecondImages, incomeNextAbilityImages;
    LINKS(trSlot, imgGradeBackground, imgThumb, txtName, txtLevel, objManagerMark, objNextArrow,
          upgradeCostCurrencyButton, upgradeADCurrencyButton, upgradeMaxButton, objUnlock, cgUnlock, imgLockDimed,
          imgLock, unlockFreeButton, unlockCostCurrencyButton, unlockADCurrencyButton, unlockCostCurrencyDisableButton,
          unlockADCurrencyDisableButton, objUnlockInAppButton, speedAbilityImages, capacityAbilityImages,
          incomeAbilityImages)

    void Awake() override;

    // Null empties the card.
    void SetInfo(std::shared_ptr<StaffRoomInst> record, SpritePtr thumbnail);
    void UpdateInfo();

    void UpgradeStaffLevelUp();
    void UpgradeStaffLevelUpAD();
    void StaffUnlockFree();
    void StaffUnlockReward(ECurrencyType currency, int amount);
    void StaffUnlockAD();
    void InAppPopupOpen();
    // A press on a member who cannot be hired before the one above is.
    void UnlockDisable();

    Ref<RectTransform> SlotTransform() const { return trSlot; }
    SpritePtr GetThumbnail() const;
    SpritePtr GetGradeBackgroundSprite() const;

private:
    static constexpr float HIRE_GLIDE_TIME = 0.1f;

    void UpdateHired();
    void UpdateLocked();
    void UpdatePips();
    // A paid or free hire, with its show.
    Routine UnlockRoutine(ECurrencyType currency, int amount);
    Routine OpenPadlock();
    void AdvanceTutorial();

    Ref<StaffRoomView> _staffRoomView;
};
