/*
 * Runs the list popup in which a player follows a network for coins or opens one already followed.
 * A press goes from the row to the view, which adds a callback that redraws the row, and on to the
 * controller, which opens the page or starts the follow. The answer travels back through that
 * callback. The controller builds the view on first use, keeps it hidden between showings and
 * holds a lock while a follow runs.
 */
#include "app/social/sns_follow_popup.h"

#include "app/notices/lasting_view.h"
#include "app/social/sns_follow_manager.h"
#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "ui/kit/links/safe_open_url.h"

void SNSFollowPopupItemView::Init(Click onClickSNS, IsFollowingQuery onIsFollowing) {
    _onClickSNS = std::move(onClickSNS);
    // Without a query the row counts as followed, so it shows no follow button.
    if (!onIsFollowing) {
        Log::Error("[SNSFollowPopupItemView.Init] OnIsFollowing 콜백 함수가 null 입니다.");
        onIsFollowing = [](ESNSType) { return true; };
    }
    _onIsFollowing = std::move(onIsFollowing);
    Refresh();
}

void SNSFollowPopupItemView::Refresh() {
    const bool followed = _onIsFollowing && _onIsFollowing(_snsType);
    BTN_Following->gameObject->SetActive(followed);
    BTN_TryFollow->gameObject->SetActive(!followed);
    TMP_RewardAmount->SetText(Format("+{0}", SNSFollowManager::GetFollowCoinReward()));
    if (IMG_RewardIcon) IMG_RewardIcon->SetSprite(SNSFollowManager::FollowRewardSprite());
    Layout::MarkDirty(*RTF_RewardBox);
}

void SNSFollowPopupItemView::OnButtonEvent(Ref<Button> button) {
    // Both buttons send the same click; the list's controller asks again whether the network is
    // followed to pick the action.
    if (button == BTN_TryFollow || button == BTN_Following) _onClickSNS(Ref<SNSFollowPopupItemView>(this));
}

void SNSFollowPopupView::Init(Callback<> onCloseCallback, TryFollow onClickSNS, IsFollowingQuery isFollowing) {
    _onCloseCallback = std::move(onCloseCallback);
    _onClickSNS = std::move(onClickSNS);
    for (const auto& row : _itemViews)
        if (row) row->Init({this, &SNSFollowPopupView::OnClickSNS}, isFollowing);
}

void SNSFollowPopupView::Show() {
    gameObject->SetActive(true);
    for (const auto& row : _itemViews)
        if (row) row->Refresh();
}

void SNSFollowPopupView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Close) _onCloseCallback();
}

void SNSFollowPopupView::OnClickSNS(Ref<SNSFollowPopupItemView> row) {
    if (!row || !_onClickSNS) return;
    // The result is ignored: the row is redrawn either way, and its query decides which button
    // shows.
    _onClickSNS(row, {row.Get(), [row](bool) { row->Refresh(); }});
}

void SNSFollowPopupController::Init(IsFollowingQuery isFollowing, SNSFollowPopupView::TryFollow onTryFollow,
                                    std::function<std::string(ESNSType)> onGetURL) {
    _onIsFollowing = std::move(isFollowing);
    _onTryFollow = std::move(onTryFollow);
    _onGetURL = std::move(onGetURL);
}

bool SNSFollowPopupController::CreatePopupView() {
    if (_popupView) return true;
    // A failed attempt leaves _popupView null, so the next call tries again.
    _popupView = MakeLastingView<SNSFollowPopupView>(VIEW_PATH);
    if (!_popupView) {
        Log::Error("[SNSFollowManager.CreatePopupView] 팝업 프리팹을 생성하지 못했습니다.");
        return false;
    }
    if (const Ref<Canvas> canvas = _popupView->GetComponent<Canvas>(); canvas && Hud().occlusionChecker)
        Hud().occlusionChecker->RegisterCanvas(canvas);
    // This runs once for the view, so the lambdas read the controller's fields when called;
    // handlers given by a later Init take effect without a new view.
    _popupView->Init(
        {this, &SNSFollowPopupController::OnClosePopup},
        [this](Ref<SNSFollowPopupItemView> row, Callback<bool> done) { OnClickSNS(row, std::move(done)); },
        [this](ESNSType type) { return _onIsFollowing && _onIsFollowing(type); });
    _popupView->gameObject->SetActive(false);
    return true;
}

void SNSFollowPopupController::ShowPopup(Callback<> onHideCallback) {
    // A refused request gets its own callback at once; the one kept for a popup already on screen
    // is left alone.
    if (_isVisiblePopup || !CreatePopupView()) return onHideCallback();
    _onHideCallback = std::move(onHideCallback);
    _isVisiblePopup = true;
    _lockedProcess = false;
    _popupView->Show();
}

void SNSFollowPopupController::HidePopup() {
    if (!_isVisiblePopup) return;
    _popupView->Hide();
    _isVisiblePopup = false;
    // Emptied before the call, so that a callback which opens the popup again doesn't have its new
    // callback wiped.
    std::exchange(_onHideCallback, {})();
}

void SNSFollowPopupController::OnClickSNS(Ref<SNSFollowPopupItemView> row, Callback<bool> done) {
    const auto say = [](std::string_view step) {
        Log::Info("[SNSFollowPopupController.OnClickSNS] " + std::string(step));
    };
    say(Format("snsType: {0}", row->SNSTypeEnum()));
    if (_lockedProcess) return say("locked process");
    if (_onIsFollowing && _onIsFollowing(row->SNSTypeEnum())) {
        const std::string url = _onGetURL ? _onGetURL(row->SNSTypeEnum()) : "";
        if (url.empty()) return say("sns url is null or empty.");
        SafeOpenURL::Open(url);
        return done(false);
    }
    if (!_onTryFollow) {
        say("_onTryFollow is null");
        return done(false);
    }
    // Locked before the call, because the follow may answer at once; locking afterwards would then
    // leave the popup locked.
    _lockedProcess = true;
    _onTryFollow(row, {this, [this, done](bool result) {
                           _lockedProcess = false;
                           done(result);
                       }});
}

void SNSFollowPopupController::OnClosePopup() {
    // The close button does nothing during a follow. After a close the lock stays on until
    // ShowPopup clears it.
    if (_lockedProcess) return;
    _lockedProcess = true;
    HidePopup();
}
