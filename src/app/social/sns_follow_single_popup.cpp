/*
 * Picks one network the player doesn't follow yet and offers it in a popup of its own. The
 * controller reads the stored round, chooses the next network, writes the round back and hands the
 * view its handlers for this showing. The view fades in, scales its contents up and only then
 * accepts presses. Closing runs from the view to the controller's HidePopup, which hides the view
 * and tells whoever asked for the popup.
 */
#include "app/social/sns_follow_single_popup.h"

#include <algorithm>
#include <charconv>

#include "app/notices/lasting_view.h"
#include "app/social/sns_follow_manager.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"

namespace {

std::vector<ESNSType> ReadCycle() {
    std::vector<ESNSType> cycle;
    const std::string text = Preferences::GetString(SNSFollowSinglePopupController::VISIBLED_CACHE_KEY);
    // For "0,2" the pieces are [0,1) and [2,3); start then becomes 4, past the size of 3, and the
    // loop ends. When no comma is left, the text's size stands in for one.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int number = 0;
        const std::string_view piece(text.data() + start, comma - start);
        // A piece counts only if it is a number to its last character and names a known network,
        // so "1x", an empty piece or a number without a network is dropped.
        if (const auto [end, error] = std::from_chars(piece.begin(), piece.end(), number);
            error == std::errc() && end == piece.end() && EnumTable::Of<ESNSType>().Find(number))
            cycle.push_back(static_cast<ESNSType>(number));
        start = comma + 1;
    }
    return cycle;
}

void WriteCycle(const std::vector<ESNSType>& cycle) {
    std::string text;
    // Youtube and Instagram are written as "0,2", the form that ReadCycle takes apart.
    for (const ESNSType type : cycle) text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(type));
    Preferences::SetString(SNSFollowSinglePopupController::VISIBLED_CACHE_KEY, text);
}

// The two enums are matched by name, not by number; a network without an offer of the same name
// gives None.
EOfferId OfferNamedLike(ESNSType type) { return ParseEnum<EOfferId>(EnumName(type)).value_or(EOfferId::None); }

}  // namespace

void SNSFollowSinglePopupView::Show(ESNSType bgType, IsFollowingQuery onIsFollowing, TryFollow onTryFollow,
                                    Following onFollowing, Callback<> onClose) {
    _onIsFollowing = std::move(onIsFollowing);
    _onTryFollow = std::move(onTryFollow);
    _onFollowing = std::move(onFollowing);
    _onClose = std::move(onClose);
    _bgType = bgType;
    bool matched = false;
    for (const auto& background : _bgViews) {
        if (!background) continue;
        const bool isShown = background->SNSTypeEnum() == bgType;
        background->gameObject->SetActive(isShown);
        if (isShown) AnalyticsHelper::Offer(OfferNamedLike(bgType), EInteractionType::Seen, -1);
        matched |= isShown;
    }
    // Closing here goes through the controller, so its visible flag is cleared and the waiting
    // caller still gets an answer.
    if (!matched) {
        Log::Error(Format("[SNSFollowSinglePopupView.Show] 해당 타입의 배경이 없습니다. type: {0}", bgType));
        return _onClose();
    }
    // The contents stay at zero size during the fade and grow only in the second part of the
    // motion.
    RTF_Contents->SetLocalScale(0);
    Refresh();
    gameObject->SetActive(true);
    // A motion left from an earlier showing would drive the same alpha, scale and button lock as
    // the new one.
    StopAllRoutines();
    StartRoutine(ShowDirecting());
}

// In the screen's own time: an ad break's notice that comes up with it stops the game's, and the buttons, locked until
// the motion ends, would then never unlock.
Routine SNSFollowSinglePopupView::ShowDirecting() {
    _lockedButtons = true;
    // Alpha grows with the time passed: 0.03 of 0.15 seconds gives 0.2.
    for (float elapsed = 0; elapsed < FADE_SECONDS; elapsed += Time::UnscaledDelta()) {
        _canvasGroup->alpha = elapsed / FADE_SECONDS;
        co_await NextFrame();
    }
    // The loop ends without drawing its last step, so the end value is set here; the scale below
    // needs the same.
    _canvasGroup->alpha = 1;
    for (float elapsed = 0; elapsed < SCALE_SECONDS; elapsed += Time::UnscaledDelta()) {
        // OutBack swings past 1 before it settles. The clamp cuts that off, so the contents never
        // grow beyond full size.
        RTF_Contents->SetLocalScale(std::clamp(_curveForDirecting(elapsed / SCALE_SECONDS), 0.f, 1.f));
        Layout::MarkDirty(*RTF_TryFollowAlign);
        co_await NextFrame();
    }
    RTF_Contents->SetLocalScale(1);
    _lockedButtons = false;
}

void SNSFollowSinglePopupView::Refresh() {
    const int amount = SNSFollowManager::GetFollowCoinReward();
    // No query counts as followed, and so does a reward of 0, which keeps a "+0" follow button off
    // the screen.
    const bool following = !_onIsFollowing || _onIsFollowing(_bgType) || amount == 0;
    BTN_Following->gameObject->SetActive(following);
    BTN_TryFollow->gameObject->SetActive(!following);
    TMP_RewardAmount->SetText(Format("+{0}", amount));
    if (IMG_RewardIcon) IMG_RewardIcon->SetSprite(SNSFollowManager::FollowRewardSprite());
}

void SNSFollowSinglePopupView::Hide() {
    gameObject->SetActive(false);
    // The handlers belong to one showing. Dropping them releases what they hold, and the next Show
    // has to bring new ones.
    _onIsFollowing = {};
    _onTryFollow = {};
    _onFollowing = {};
    _onClose = {};
}

void SNSFollowSinglePopupView::OnButtonEvent(Ref<Button> button) {
    if (_lockedButtons) return;
    // Taken before the handler runs, because the handler may answer at once and release it. After
    // a close it stays on until the next opening motion ends.
    _lockedButtons = true;
    if (button == BTN_Close) {
        _onClose();
    } else if (button == BTN_Following && _onFollowing) {
        _onFollowing(_bgType, {this, [this] { _lockedButtons = false; }});
    } else if (button == BTN_TryFollow && _onTryFollow) {
        _onTryFollow(_bgType, {this, [this](bool) {
                                   _lockedButtons = false;
                                   Refresh();
                               }});
    } else {
        // The button is unknown or has no handler, so no answer would come to release the lock.
        _lockedButtons = false;
    }
}

void SNSFollowSinglePopupController::Init(IsFollowingQuery isFollowing, SNSFollowSinglePopupView::TryFollow onTryFollow,
                                          std::function<std::string(ESNSType)> onGetURL) {
    _onIsFollowing = std::move(isFollowing);
    _onTryFollow = std::move(onTryFollow);
    _onGetURL = std::move(onGetURL);
}

bool SNSFollowSinglePopupController::CreatePopupView() {
    if (_popupView) return true;
    _popupView = MakeLastingView<SNSFollowSinglePopupView>(VIEW_PATH);
    if (!_popupView) {
        Log::Error("[SNSFollowSinglePopupController.CreatePopupView] 팝업뷰 생성에 실패했습니다.");
        return false;
    }
    if (const Ref<Canvas> canvas = _popupView->GetComponent<Canvas>(); canvas && Hud().occlusionChecker)
        Hud().occlusionChecker->RegisterCanvas(canvas);
    _popupView->gameObject->SetActive(false);
    return true;
}

void SNSFollowSinglePopupController::ShowPopup(Callback<> onHideCallback) {
    if (_isVisiblePopup) return onHideCallback();
    // Without a view there is nothing to show, and the request ends as one that found nothing to offer.
    if (!CreatePopupView()) return onHideCallback();
    // This also stores the round, so the chosen network counts as offered before the popup is up.
    CalcTypeToShow();
    if (_lastVisibleSNSType == ESNSType::Unknown) return onHideCallback();
    _lockedProcess = false;
    // The flag and the callback must be set before Show, which closes at once through HidePopup if
    // no artwork matches.
    _isVisiblePopup = true;
    _onHideCallback = std::move(onHideCallback);
    _popupView->Show(_lastVisibleSNSType, _onIsFollowing, _onTryFollow,
                     [this](ESNSType type, Callback<> done) { OnFollowing(type, std::move(done)); },
                     {this, &SNSFollowSinglePopupController::HidePopup});
}

void SNSFollowSinglePopupController::HidePopup() {
    if (_popupView) _popupView->Hide();
    _isVisiblePopup = false;
    // The callback runs last, with the state already reset, so it may open the popup again.
    std::exchange(_onHideCallback, {})();
}

void SNSFollowSinglePopupController::CalcTypeToShow() {
    std::vector<ESNSType> cycle = ReadCycle();
    // A full round starts over: after "0,1,2" Youtube is the first candidate again.
    if (cycle.size() == std::size(FOLLOWED_NETWORKS)) cycle.clear();
    _lastVisibleSNSType = ESNSType::Unknown;
    for (const ESNSType type : FOLLOWED_NETWORKS) {
        const bool isInCycle = std::ranges::find(cycle, type) != cycle.end();
        if (SNSFollowManager::GetIsFollowing(type)) {
            // Followed networks are added without being offered, so that the round can still fill
            // up. With "0" stored and Tiktok followed, Tiktok is added, Instagram is offered and
            // "0,1,2" is written.
            if (!isInCycle) cycle.push_back(type);
            continue;
        }
        if (isInCycle) continue;
        cycle.push_back(type);
        _lastVisibleSNSType = type;
        break;
    }
    // Written even when nothing was chosen. With "0,1" stored and only Instagram followed, the
    // result is Unknown, but the round is now full and the next call starts a new one.
    WriteCycle(cycle);
}

void SNSFollowSinglePopupController::OnFollowing(ESNSType type, Callback<> done) {
    if (SNSFollowManager::GetIsFollowing(type))
        SNSFollowManager::OpenSNS(type);
    else
        Log::Error(Format("[SNSFollowSinglePopupController.OnFollowing] 이 타입은 아직 팔로잉 중이 아닙니다. type: {0}",
                          type));
    // Runs in both cases, because the view keeps its buttons locked until it is called.
    done();
}
