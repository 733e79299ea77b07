#pragma once

#include <array>

#include "ui/kit/views/ui_base.h"

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
class TimeRerwardInfo;

// One step of the daily free rewards in the shop: its amount, and a button while it may be claimed.
class TimeRewardProductItemView : public UIBase {
public:
    NAMED_ENUM(EState, Ready, Cooldown, CanGet, Done);

    Ref<Button> BTN_TryGet;
    Ref<CanvasGroup> CVG_AlphaGroup;
    Ref<GameObject> GO_GetImg, IMG_BgNormal, IMG_BgSpecial;
    Ref<Image> IMG_icon;
    Ref<TextLabel> TMP_Amount;
    LINKS(BTN_TryGet, CVG_AlphaGroup, GO_GetImg, IMG_BgNormal, IMG_BgSpecial, IMG_icon, TMP_Amount)
    // The size of the pile of money that the step gives, shown in the money of the stage played; none for jewels.
    int moneyPile = -1;

    void Init(Callback<> onClickTryBuy) { _onClickTryBuy = std::move(onClickTryBuy); }
    void Refresh(int index, const TimeRerwardInfo* info);
    void OnButtonEvent(Ref<Button> button) override;
    EState State() const { return _state; }

private:
    Callback<> _onClickTryBuy;
    EState _state = EState::Ready;
};

// The shop's block of daily free rewards: a cell for each step, the countdown to the next, and a way to claim it at
// once for jewels or an ad.
class TimeRewardProductView : public UIBase {
public:
    struct LeftTime {
        Ref<GameObject> GO_Self;
        Ref<Button> BTN_TryGetWithAd;
        Ref<TextLabel> TMP_LeftTime;
        explicit operator bool() const { return GO_Self && BTN_TryGetWithAd && TMP_LeftTime; }
    };

    std::vector<Ref<TimeRewardProductItemView>> _items;
    std::vector<Ref<GameObject>> LIST_CLS_NextArrow;
    LeftTime CLS_LeftTime;
    Ref<GameObject> GO_AllDone, reddot;
    LINKS(_items, CLS_LeftTime, GO_AllDone)

    void Awake() override;
    void OnEnable() override;
    void Refresh();
    void OnButtonEvent(Ref<Button> button) override;
    void OnClickTryGet();
    void OnGetRewardEffect();

private:
    Routine CountDown();

    TimeRerwardInfo* _currentInfo = nullptr;
    bool _lockedButtons = false;
};
