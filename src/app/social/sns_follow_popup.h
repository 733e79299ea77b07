#pragma once

#include <functional>

#include "app/social/sns_type.h"
#include "ui/kit/views/ui_base.h"

class Image;
class RectTransform;
class TextLabel;

using IsFollowingQuery = std::function<bool(ESNSType)>;

// One network's row: its follow button with the reward, or its "following" button. The settings screen shows rows too.
class SNSFollowPopupItemView : public UIBase {
public:
    using Click = Callback<Ref<SNSFollowPopupItemView>>;

    ESNSType _snsType = ESNSType::Instagram;
    Ref<Button> BTN_TryFollow, BTN_Following;
    Ref<RectTransform> RTF_RewardBox;
    Ref<TextLabel> TMP_RewardAmount, TMP_TryFollow, TMP_Following;
    // The money that a follow pays: the stage's own.
    Ref<Image> IMG_RewardIcon;
    LINKS(BTN_TryFollow, BTN_Following, RTF_RewardBox, TMP_RewardAmount, IMG_RewardIcon)

    ESNSType SNSTypeEnum() const { return _snsType; }
    const Ref<Button>& FollowButton() const { return BTN_TryFollow; }

    void Init(Click onClickSNS, IsFollowingQuery onIsFollowing);
    void Refresh();
    void OnButtonEvent(Ref<Button> button) override;

private:
    Click _onClickSNS;
    IsFollowingQuery _onIsFollowing;
};

// The list of the three networks.
class SNSFollowPopupView : public UIBase {
public:
    using TryFollow = std::function<void(Ref<SNSFollowPopupItemView>, Callback<bool>)>;

    Ref<Button> BTN_Close;
    Ref<TextLabel> TMP_PopupTitle, TMP_FollowUs;
    std::vector<Ref<SNSFollowPopupItemView>> _itemViews;
    LINKS(BTN_Close, _itemViews)

    void Init(Callback<> onCloseCallback, TryFollow onClickSNS, IsFollowingQuery isFollowing);
    void Show();
    void Hide() { gameObject->SetActive(false); }
    void OnButtonEvent(Ref<Button> button) override;

private:
    void OnClickSNS(Ref<SNSFollowPopupItemView> row);

    Callback<> _onCloseCallback;
    TryFollow _onClickSNS;
};

// Shows the list popup and runs its follows, one at a time.
class SNSFollowPopupController : public Object {
public:
    static constexpr char VIEW_PATH[] = "UI/SNSFollowPopupView";

    void Init(IsFollowingQuery isFollowing, SNSFollowPopupView::TryFollow onTryFollow,
              std::function<std::string(ESNSType)> onGetURL);
    void ShowPopup(Callback<> onHideCallback);
    void HidePopup();
    bool IsVisiblePopup() const { return _isVisiblePopup; }
    // False when the view cannot be made.
    bool CreatePopupView();

private:
    void OnClickSNS(Ref<SNSFollowPopupItemView> row, Callback<bool> done);
    void OnClosePopup();

    Ref<SNSFollowPopupView> _popupView;
    Callback<> _onHideCallback;
    SNSFollowPopupView::TryFollow _onTryFollow;
    IsFollowingQuery _onIsFollowing;
    std::function<std::string(ESNSType)> _onGetURL;
    bool _lockedProcess = false, _isVisiblePopup = false;
};
