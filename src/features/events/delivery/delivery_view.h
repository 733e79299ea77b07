#pragma once

#include <optional>
#include <vector>

#include "engine/tween/ease.h"
#include "features/events/delivery/sequential_rewards_base.h"
#include "features/shop/product.h"
#include "ui/kit/views/ui_base.h"

class Image;
class ScrollRect;
class TextLabel;
class DeliveryRewards;

// One reward on the road: a bubble with the reward and its amount, and the ticked bubble that it turns into.
class RewardBubbleUI : public Component {
public:
    Ref<Image> IMG_ItemText, IMG_Item, IMG_Check;
    Ref<RectTransform> RTF_Idle, RTF_ItemText, RTF_IdleBubble, RTF_Effect, RTF_Twinkle, RTF_Done, RTF_DoneBubble,
        RTF_ImpactEffect;
    Ref<TextLabel> TMP_ItemText;
    LINKS(IMG_ItemText, IMG_Item, IMG_Check, RTF_Idle, RTF_ItemText, RTF_IdleBubble, RTF_Effect, RTF_Twinkle, RTF_Done,
          RTF_DoneBubble, RTF_ImpactEffect, TMP_ItemText)

    Vec2 _bubbleSizeIdle{180, 120}, _bubbleSizeRewarded{120, 90};

    void SetUI(ERewardStatus status, const IRewardItem& item, bool isLastReward);
    void AffectAppearing(float duration, Easing ease);
    void AffectDisppearing(float duration, Easing ease);
    // The claim: the reward rises and fades, and the tick pops in.
    void AffectTransition();
    // Drawn mirrored in the template; every scale keeps the mirroring.
    bool IsFlip() const;
    Ref<Transform> ItemTransform() const;
    ERewardStatus Status() const { return _status; }

private:
    Vec3 S() const { return IsFlip() ? Vec3(-1, 1, 1) : Vec3(1); }
    Ref<RectTransform> VisiblePart() const;

    ERewardStatus _status = ERewardStatus::Idle;
    const IRewardItem* _rewardItem = nullptr;
    mutable std::optional<bool> _isFlip;
};

// The van that drives along the road from bubble to bubble, drawn as one of four figures by the way it heads.
class DeliveryBoy : public Component {
public:
    Ref<RectTransform> RTF_Smoke, RTF_Left, RTF_LeftSmoke, RTF_Right, RTF_RightSmoke, RTF_UpLeft, RTF_UpLeftSmoke,
        RTF_UpRight, RTF_UpRightSmoke;
    LINKS(RTF_Smoke, RTF_Left, RTF_LeftSmoke, RTF_Right, RTF_RightSmoke, RTF_UpLeft, RTF_UpLeftSmoke, RTF_UpRight,
          RTF_UpRightSmoke)

    // The road's corners in driving order, in the van's parent's space. Every goal is one of them: the start, each
    // reward's place in turn, and the exit.
    std::vector<Vec2> _pathes, _goals;
    float durationRatio = 0.0025f;

    bool IsBusy() const { return _isBusy; }
    float Duration() const { return _duration; }
    int CurrentGoal() const { return _currGoal; }

    // Stands at the goal, driving there from the one before unless it is the start. With `justSet`, at once.
    void MoveCurrent(int goal, bool justSet, Callback<> onDone = {});
    // Drives on to the next goal, never onto the exit. `onStart` hears how long the first stretch takes.
    void GotoNext(Callback<float> onStart, Callback<> onDone);
    void SetActiveSmoke(bool active);

    void OnDisable() override;

private:
    void StartWalk(int from, int to, bool justSet, Callback<> onDone);
    Routine Walk(int from, int to, bool justSet, Callback<> onDone);
    void SetFigure(bool right, bool up);
    int PathIndexOf(int goal) const;

    int _currGoal = 0;
    bool _isBusy = false;
    float _duration = 0;
};

// The delivery event's screen: the track as a road of bubbles that the van drives up, claimed one by one for an ad
// or all at once with the buy-all product.
class DeliveryView : public UIBase {
public:
    Ref<Button> BTN_AD, BTN_Purchase, BTN_Close;
    Ref<RectTransform> RTF_Fanfare, RTF_Buttons, RTF_Bonus, RTF_Purchased, RTF_Waiting;
    Ref<TextLabel> TMP_ProductPrice, TMP_Bonus, TMP_Timer;
    std::vector<Ref<RewardBubbleUI>> _rewardBubbles;
    Ref<DeliveryBoy> _deliveryBoy;
    Ref<ScrollRect> _scrollRect;
    LINKS(BTN_AD, BTN_Purchase, BTN_Close, RTF_Fanfare, RTF_Buttons, RTF_Bonus, RTF_Purchased, RTF_Waiting,
          TMP_ProductPrice, TMP_Bonus, TMP_Timer, _rewardBubbles, _deliveryBoy, _scrollRect)

    float _scrollFocusRatio = 2.5f;
    float appearingDuration = 0.5f, disappearingDuration = 0.5f;
    Easing appearingEase = Ease::OutBack, disappearingEase = Ease::Linear;

    void Show();
    // Once nothing runs any more.
    void Hide(Callback<> callback);
    void SetTimerText(std::string_view text);
    void SetData(DeliveryRewards* data) { _data = data; }
    void SetCloseEvent(Callback<> callback) { _onClickCloseButton = std::move(callback); }
    bool IsBusy() const { return _isBusy; }

    void OnButtonEvent(Ref<Button> button) override;
    void OnDisable() override;

private:
    void SetBusy(bool busy);
    void SetUI();
    void SetItemUI(int index, ERewardStatus status, const IRewardItem& item);
    void SetActiveButtons(bool active);
    void SetIndicatorUI(int index);
    void FocusScroll(int index, float duration, Easing ease = Ease::Linear, Callback<> onDone = {});
    void AfterOpen();
    void ShowRewardVideo();
    void ProcessReward(Callback<> onDone);
    void ProcessReward_Obtain(ERewardType kind, int amount, const Ref<Transform>& origin, Callback<> onDone);
    void PurchaseAllRewards(EProductName product);
    Routine Co_ProcessAllRewards();
    void CheckDone();
    Routine Complete();
    void AffectAppearingBubbles();
    void AffectDisappearingBubbles();
    void CutScene_ScrollDown(float duration, Callback<> onDone);
    void CutScene_ScrollUp(float duration, Callback<> onDone);
    void CutScene_EnterBoy(Callback<> onDone);
    void CutScene_ExitBoy(Callback<> onDone);
    Routine WaitUntilIdle(Callback<> callback);
    Routine IntroCutScene();

    DeliveryRewards* _data = nullptr;
    EProductName _productName = EProductName::Unknown;
    bool _isBusy = false;
    Callback<> _onClickCloseButton;
};
