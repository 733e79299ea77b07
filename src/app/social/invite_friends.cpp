/*
 * Runs the invite popup and pays jewels when a share succeeds. A press on the share button goes
 * from the view through TryShare to the share sheet; the answer comes back through
 * OnCallbackShare, which pays, and then OnShared, which plays the effect and closes the popup. The
 * callbacks and a lock wait meanwhile in one state object for the run.
 */
#include "app/social/invite_friends.h"

#include "app/notices/lasting_view.h"
#include "app/social/social_links.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/widgets/ui_occlusion.h"

namespace InviteFriendsHelper {

namespace {

struct State : Object {
    Ref<InviteFrieldsPopupView> popupView;
    Callback<> onHideCallback;
    Callback<bool> onShareDoneCallback;
    // Set while a share is pending and once a close has begun; TryShare and ClosePopup do nothing
    // while it holds.
    bool lockedProc = false;
};

State& S() { return PerRun<State>(); }

void OnCallbackShare(ShareResult result, const std::string& /*shareTarget*/) {
    // Unlocked before the answer is passed on, because OnShared ends in ClosePopup, which a held
    // lock would turn away.
    S().lockedProc = false;
    const bool isShared = result == ShareResult::Shared;
    if (isShared) {
        Preferences::SetInt(KEY_IS_ALREADY_SHARED, 1);
        Game().Wallets().AddJewel(REWARD_JEWEL);
        AnalyticsHelper::Offer(EOfferId::Invite, EInteractionType::Click, -1);
        AnalyticsHelper::Transaction("Invite", ECurrencyItemType::Jewel, 0, REWARD_JEWEL, 0, 0, EOfferId::Invite);
    }
    // The slot is emptied before the call, so a callback that starts another share can store its
    // own without losing it.
    std::exchange(S().onShareDoneCallback, {})(isShared);
}

}  // namespace

// Only the key's presence counts, so even a stored 0 would mean shared.
bool IsAlreadyShared() { return Preferences::HasKey(KEY_IS_ALREADY_SHARED); }

bool IsVisiblePopup() { return S().popupView && S().popupView->gameObject->ActiveSelf(); }

bool CreatePopupView() {
    if (S().popupView) return true;
    S().popupView = MakeLastingView<InviteFrieldsPopupView>(VIEW_PATH);
    if (!S().popupView) {
        Log::Error("[InviteFriendHelper.CreatePopupView] 팝업을 생성하지 못했습니다.");
        return false;
    }
    if (const Ref<Canvas> canvas = S().popupView->GetComponent<Canvas>(); canvas && Hud().occlusionChecker)
        Hud().occlusionChecker->RegisterCanvas(canvas);
    S().popupView->Init({&S(), ClosePopup}, TryShare, [] { return REWARD_JEWEL; });
    // IsVisiblePopup reads this active flag; left on, the first ShowPopup would take the new view
    // for an open popup and return at once.
    S().popupView->gameObject->SetActive(false);
    return true;
}

void ShowPopup(Callback<> onHideCallback) {
    // A popup that is already up keeps its first caller's callback, and the new caller is answered
    // at once.
    if (IsAlreadyShared() || !CreatePopupView() || IsVisiblePopup()) return onHideCallback();
    S().onHideCallback = std::move(onHideCallback);
    S().lockedProc = false;
    S().popupView->gameObject->SetActive(true);
    AnalyticsHelper::Offer(EOfferId::Invite, EInteractionType::Seen, -1);
}

void HidePopup() {
    if (!IsVisiblePopup()) return;
    S().popupView->gameObject->SetActive(false);
    std::exchange(S().onHideCallback, {})();
}

void ClosePopup() {
    if (S().lockedProc) return;
    // Locked before hiding, because the hide callback may show the popup again, and the unlock in
    // ShowPopup has to come last.
    S().lockedProc = true;
    HidePopup();
}

void TryShare(Callback<bool> doneCallback) {
    if (S().lockedProc) return;
    S().lockedProc = true;
    // Already shared, in this run or another: the answer comes at once, and it unlocks the popup as the share sheet's
    // answer does, or the close that follows it would be ignored.
    if (IsAlreadyShared()) {
        S().lockedProc = false;
        return doneCallback(false);
    }
    S().onShareDoneCallback = std::move(doneCallback);
    Platform::Current().shareSheet->Share({.subject = SHARE_SUBJECT, .link = SocialLinks::Current().ShareLink()},
                                          {&S(), OnCallbackShare});
}

}  // namespace InviteFriendsHelper

void InviteFrieldsPopupView::Init(Callback<> onClickClose, std::function<void(Callback<bool>)> onClickShare,
                                  std::function<int()> onGetRewardCount) {
    _onClickClose = std::move(onClickClose);
    _onClickShare = std::move(onClickShare);
    _onGetRewardCount = std::move(onGetRewardCount);
}

void InviteFrieldsPopupView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Close) _onClickClose();
    if (button == BTN_TryShare && _onClickShare) _onClickShare({this, &InviteFrieldsPopupView::OnShared});
}

void InviteFrieldsPopupView::OnShared(bool isShared) {
    if (isShared && Hud().jewelEffector && Hud().jewelEffector->gameObject->ActiveInHierarchy()) {
        // One icon flies for each jewel, so 3 for a reward of 3. This is only the show:
        // OnCallbackShare has already credited the wallet.
        const int icons = _onGetRewardCount ? _onGetRewardCount() : 1;
        Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector,
                                             {.count = icons, .spreadOrigin = BTN_TryShare->transform});
    }
    // The popup closes after every answer of the share sheet.
    _onClickClose();
}

void InviteFriendsButton::Init(Callback<> callback) {
    if (InviteFriendsHelper::IsAlreadyShared()) Close();
    // Clearing first keeps a repeated Init from leaving two handlers on one press.
    _btnSelf->onClick.Clear();
    _btnSelf->onClick.Add(this, [this, callback] {
        // Checked again on the press, since the share may have happened after Init.
        if (InviteFriendsHelper::IsAlreadyShared()) return Close();
        InviteFriendsHelper::ShowPopup(callback);
    });
}

void InviteFriendsButton::Open() { gameObject->SetActive(!InviteFriendsHelper::IsAlreadyShared()); }
