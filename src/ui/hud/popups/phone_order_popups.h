#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"
#include "ui/hud/hosted_popup.h"

// One food of a phone order, with how much of it has been handed over.
class PhoneOrderFormView : public Component {
public:
    Ref<Image> orderImage, sliderImage;
    Ref<Slider> orderSlider;
    Ref<TextLabel> orderValueText;
    Ref<GameObject> GO_Completed;
    LINKS(orderImage, sliderImage, orderSlider, orderValueText, GO_Completed)

    void Init(ItemType itemType, int totalOrderCount, int holdCount);
    void Refresh(int holdCount);
    bool IsComplete() const { return GO_Completed->ActiveSelf(); }

private:
    int _initOrderCount = 0;
};

// What the two popups share: the caller's picture, the time left, and buttons that take one press for each showing.
class PhoneOrderPopup : public HostedPopup {
public:
    Ref<Image> IMG_Profile;
    Ref<TextLabel> TMP_Timer;
    LINKS(IMG_Profile, TMP_Timer)

    void Open(int value) override;
    void RefreshTimer(std::string_view time) override { TMP_Timer->SetText(time); }

protected:
    // False when they were locked already.
    bool LockButtons() { return !std::exchange(_lockedButtons, true); }
    void UnlockButtons() { _lockedButtons = false; }

private:
    bool _lockedButtons = false;
};

// The order of this stage: its progress, and its reward once it is filled. The player can walk on while it shows.
class PhoneOrderPopupView : public PhoneOrderPopup {
public:
    Ref<RectTransform> RTF_Content, RTF_AD_GET;
    Ref<Button> BTN_GET;
    Ref<Image> IMG_GET, Img_ButtonReward, Img_Reward;
    Ref<TextLabel> TMP_Money_Reward, TMP_AD_Reward;
    // Where the food goes: into the courier's hands, or onto the streamer's table.
    Ref<TextLabel> whereText;
    LINKS_WITH(PhoneOrderPopup, RTF_Content, RTF_AD_GET, BTN_GET, IMG_GET, Img_ButtonReward, Img_Reward,
               TMP_Money_Reward, TMP_AD_Reward, whereText)

    void Open(int value) override;
    void Refresh(EFoodType foodType, int holdCount);
    // Gives the rows back, for the next order to build its own.
    void Clear();

    void OnGetButton();
    // Takes jewels in place of the ad when the player has them.
    void OnAdButton();
    void OnCloseButton();

private:
    void BuildRows();
    void CheckAllComplete();
    void GetReward(bool isAdReward);
    void ADAction();

    OrderedMap<EFoodType, Ref<PhoneOrderFormView>> _phoneOrderFormViewList;
};

// Says on which stage the order waits, and takes the player there.
class PhoneOrderPopupView2 : public PhoneOrderPopup {
public:
    Ref<TextLabel> waitingText;
    LINKS_WITH(PhoneOrderPopup, waitingText)

    void Open(int value) override;
    void OnGoButton();
    void OnCloseButton();
};
