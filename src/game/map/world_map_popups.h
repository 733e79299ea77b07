#pragma once

#include "engine/ui/rect_transform.h"

class CurrencyButtonView;
class Image;
class InstanceSaveData;
class TextLabel;
struct StageManagerCard;

// The sheets that a tap on a building brings up: to enter an opened stage and raise its income, or to open a new one
// for free or for an ad.
class WorldMapPopups : public Component {
public:
    static constexpr int NO_STAGE = -1;
    // Every so many steps of income, one is bought with an ad or jewels instead of money.
    static constexpr int OFFLINE_UPGRADE_AD_BUTTON_INDEX = 4;

    struct Sheet {
        Ref<GameObject> root;
        Ref<RectTransform> window;
        Ref<TextLabel> nameText;
        Ref<Image> logoImage;

        explicit operator bool() const { return root && window && nameText && logoImage; }
    };

    Sheet stagePopup, stageOpenPopup, stageOpenADPopup;
    Ref<TextLabel> stagePopupRewardSpeedText, stagePopupRewardMaxText, stageOpenADPopupNewStageInfoText;
    std::vector<Ref<Image>> moneyIcons;
    Ref<GameObject> stagePopupOfflinePlusButtons, stagePopupOfflinePlusADButton, stagePopupOfflinePlusJewelButton;
    Ref<CurrencyButtonView> stagePopupOfflinePlusButton;
    // Players who have had the ads removed get the second.
    Ref<GameObject> enterADButton, enterNoAdsButton;
    Ref<Image> stageStaffGradeBackground, stageStaffThumbnail, stageStaffGrade;
    Ref<GameObject> stageStaffThumbnailDimed, stageStaffLevelObject;
    Ref<TextLabel> stageStaffLevelText;
    LINKS(stagePopup, stageOpenPopup, stageOpenADPopup, stagePopupRewardSpeedText, stagePopupRewardMaxText,
          stageOpenADPopupNewStageInfoText, moneyIcons, stagePopupOfflinePlusButtons, stagePopupOfflinePlusADButton,
          stagePopupOfflinePlusJewelButton, stagePopupOfflinePlusButton, enterADButton, enterNoAdsButton,
          stageStaffGradeBackground, stageStaffThumbnail, stageStaffGrade, stageStaffThumbnailDimed,
          stageStaffLevelObject, stageStaffLevelText)

    int SelectStageId() const { return _selectStageId; }
    bool IsAnyShown() const;

    void StagePopupOpen(int stageId);
    void StagePopupClose();
    // Hides them and leaves the camera where it is.
    void Dismiss();

    void StagePopupEnter();
    void StagePopupEnterOpen() { StageEnterADReward(_selectStageId); }
    void StagePopupEnterAD();
    void StagePopupEnterADNoAds() { StagePopupEnterOpen(); }

    // The price button in front of this takes the money or the jewels.
    void StageOfflinePlus();
    void StageOfflinePlusAD();
    void OpenManagerPackPopup();

private:
    InstanceSaveData* SelectedRecord() const;
    void Show(const Sheet& sheet);
    void OfferForAd();
    void StagePopupIncomInit();
    void StagePopupOfflinePlusInit();
    void ShowManager(const StageManagerCard& manager);
    void StageEnterADReward(int stageId);
    void SwitchTo(int stageId);
    void SetBoughtSteps(int stageId, int count);
    Routine OfferManagerPack();

    int _selectStageId = NO_STAGE;
};
