/*
 * Declares the popup that offers a single network, split into artwork, view and controller. The
 * controller keeps the rotation and the callback of whoever asked for the popup, while the view
 * keeps the handlers of the current showing and the lock on its buttons. The view reports back
 * only through the handlers given to Show.
 */
#pragma once

#include <functional>

#include "app/social/sns_follow_popup.h"
#include "engine/tween/ease.h"

class CanvasGroup;

// One network's artwork behind the single popup.
class SNSFollowSinglePopupBgView : public Component {
public:
    // Show turns on the artwork whose value equals the offered network and turns the rest off.
    ESNSType _snsType = ESNSType::Instagram;
    Ref<TextLabel> TMP_SNSName;

    ESNSType SNSTypeEnum() const { return _snsType; }
};

// Offers one network at a time, with its own artwork.
class SNSFollowSinglePopupView : public UIBase {
public:
    using TryFollow = std::function<void(ESNSType, Callback<bool>)>;
    using Following = std::function<void(ESNSType, Callback<>)>;

    // The scaling follows the fade, so presses are ignored for about 0.4 seconds after opening.
    static constexpr float FADE_SECONDS = 0.15f, SCALE_SECONDS = 0.25f;

    Ref<Button> BTN_Close, BTN_TryFollow, BTN_Following;
    Ref<RectTransform> RTF_Contents, RTF_TryFollowAlign;
    Ref<TextLabel> TMP_Follow, TMP_Message, TMP_RewardAmount, TMP_Get, TMP_Following;
    // The money that the follow pays: the stage's own.
    Ref<Image> IMG_RewardIcon;
    Ref<CanvasGroup> _canvasGroup;
    // Eases the contents in.
    Easing _curveForDirecting{Ease::OutBack};
    // Null entries are skipped. One entry must match the offered network, or Show closes at once.
    std::vector<Ref<SNSFollowSinglePopupBgView>> _bgViews;
    LINKS(BTN_Close, BTN_TryFollow, BTN_Following, RTF_Contents, RTF_TryFollowAlign, TMP_RewardAmount, IMG_RewardIcon,
          _canvasGroup, _bgViews)

    const Ref<Button>& TryFollowButton() const { return BTN_TryFollow; }
    ESNSType BgType() const { return _bgType; }

    void Show(ESNSType bgType, IsFollowingQuery onIsFollowing, TryFollow onTryFollow, Following onFollowing,
              Callback<> onClose);
    void Refresh();
    void Hide();
    void OnButtonEvent(Ref<Button> button) override;

private:
    Routine ShowDirecting();

    ESNSType _bgType = ESNSType::Instagram;
    IsFollowingQuery _onIsFollowing;
    TryFollow _onTryFollow;
    Following _onFollowing;
    Callback<> _onClose;
    // On during the opening motion and while a handler works; OnButtonEvent drops presses
    // meanwhile.
    bool _lockedButtons = false;
};

// Chooses the network to offer, in rotation, and shows the single popup.
class SNSFollowSinglePopupController : public Object {
public:
    static constexpr char VIEW_PATH[] = "UI/SNSFollowSinglePopupView";
    // The networks offered in this round, as numbers joined by ",".
    static constexpr char VISIBLED_CACHE_KEY[] = "kq_sf_sfspc_vck";

    // The query given here only drives the view's buttons; CalcTypeToShow and OnFollowing ask
    // SNSFollowManager.
    void Init(IsFollowingQuery isFollowing, SNSFollowSinglePopupView::TryFollow onTryFollow,
              std::function<std::string(ESNSType)> onGetURL);
    void ShowPopup(Callback<> onHideCallback);
    void HidePopup();
    bool CreatePopupView();
    // Each call moves the stored round on, so calling it without showing the popup can use up a
    // network's turn.
    void CalcTypeToShow();
    void OnFollowing(ESNSType type, Callback<> done);

    const Ref<SNSFollowSinglePopupView>& PopupView() const { return _popupView; }
    bool IsVisiblePopup() const { return _isVisiblePopup; }
    ESNSType LastVisibleSNSType() const { return _lastVisibleSNSType; }

private:
    Ref<SNSFollowSinglePopupView> _popupView;
    Callback<> _onHideCallback;
    SNSFollowSinglePopupView::TryFollow _onTryFollow;
    IsFollowingQuery _onIsFollowing;
    std::function<std::string(ESNSType)> _onGetURL;
    // Unknown before the first choice, and again whenever a choice finds nothing to offer.
    ESNSType _lastVisibleSNSType = ESNSType::Unknown;
    bool _lockedProcess = false, _isVisiblePopup = false;
};
