#pragma once

#include "services/ads/dis_manager.h"
#include "ui/kit/views/ui_base.h"

class Image;
class ShowHideDirector;
class TextLabel;

// Announces an interstitial and its reward. Either button leads on to the ad.
class DISWPSampleView : public UIBase, public IPopupView {
public:
    Ref<Button> BTN_GetReward, BTN_OK;
    Ref<TextLabel> TMP_PopupTitle, TMP_GetRewardCaption;
    Ref<ShowHideDirector> director;

    void Init() override;
    void Show(int rewardAmount, Callback<> onHideCallback) override;
    void PutAway() override;
    void OnButtonEvent(Ref<Button> button) override;

protected:
    virtual void PostInit() {}
    virtual void PostShow() {}

    int _rewardAmount = 0;

private:
    void RefreshButtons();

    Callback<> _onHideCallback;
};

// The game's own, which shows its pictures in turn, each with its title.
class DISWPView : public DISWPSampleView {
public:
    static constexpr char PATH[] = "Varnholt/DISWPView";

    std::vector<Ref<GameObject>> icons;
    // The reward's money, which is the current stage's.
    Ref<Image> IMG_Icon;
    LINKS(BTN_GetReward, BTN_OK, TMP_PopupTitle, TMP_GetRewardCaption, director, icons, IMG_Icon)

private:
    void PostInit() override;
    void PostShow() override;

    std::vector<size_t> _iconIndices;
    size_t _step = 0;
};
