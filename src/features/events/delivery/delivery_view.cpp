/*
 * Shows the delivery track as a scrolling road of reward bubbles with a van that drives from one
 * to the next. A watched ad claims one reward and a purchase claims the rest, both through
 * ProcessReward, which grants the reward, advances the track and then plays the animation. When
 * nothing is left, Complete plays the fanfare and either brings in the next season or closes the
 * screen and restarts the period clock. The busy flag spans these sequences and keeps buttons,
 * scrolling and closing from cutting in.
 */
#include "features/events/delivery/delivery_view.h"

#include <algorithm>

#include "app/haptics/taptic.h"
#include "app/user/user.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_popups.h"
#include "features/events/delivery/delivery_manager.h"
#include "features/events/delivery/delivery_rewards.h"
#include "features/events/reward_helper.h"
#include "features/shop/purchase_layer.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "statics/locale.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/player/camera/follow_camera.h"

namespace {

constexpr float OBTAIN_WAIT = 0.7f, FANFARE_WAIT = 1, NEXT_SEASON_WAIT = 0.5f;
constexpr float INTRO_SCROLL = 3, SEASON_SCROLL = 2;
constexpr int MAX_FLYING = 15;
constexpr Vec2 BUTTONS_OVER_BANNER{0, 193};

// Caps the flying icons, not the reward: 500 coins are shown by 15 icons.
void Fly(const Ref<CustomeCurrencyEffector>& effector, int amount, const Ref<Transform>& origin) {
    Common::Helper::CurrencyEffectorPlay(effector, {.count = std::min(amount, MAX_FLYING), .spreadOrigin = origin});
}

}  // namespace

void DeliveryView::SetBusy(bool busy) {
    _isBusy = busy;
    if (_scrollRect) _scrollRect->SetEnabled(!busy);
}

// Routines stop with the object, so a sequence that is cut off cannot clear the flag itself, and
// the buttons would stay dead on the next opening.
void DeliveryView::OnDisable() { SetBusy(false); }

void DeliveryView::SetTimerText(std::string_view text) { TMP_Timer->SetText(text); }

void DeliveryView::Show() {
    // Has to be active before the routines below start on it.
    gameObject->SetActive(true);
    _productName = EProductName::Unknown;
    SetUI();
    // The game's camera rests while the screen is open. Hide switches it on again.
    if (GameCamera().camera) GameCamera().camera->SetEnabled(false);
    if (_data->SeenCutscene) {
        SetIndicatorUI(_data->Current());
        return AfterOpen();
    }
    StartRoutine(IntroCutScene());
}

Routine DeliveryView::IntroCutScene() {
    SetBusy(true);
    SetActiveButtons(false);
    _deliveryBoy->gameObject->SetActive(false);
    bool scrolled = false, entered = false;
    // The callbacks write to locals of this routine, which stay alive because it waits for each of
    // them before it goes on.
    CutScene_ScrollDown(INTRO_SCROLL, {this, [&scrolled] { scrolled = true; }});
    co_await WaitUntil([&scrolled] { return scrolled; });
    // Active again before the drive, as a hidden van would be put at its goal without driving.
    _deliveryBoy->gameObject->SetActive(true);
    CutScene_EnterBoy({this, [&entered] { entered = true; }});
    co_await WaitUntil([&entered] { return entered; });
    SetActiveButtons(true);
    SetBusy(false);
    // Saved only once the intro has played to its end, so closing the game in the middle shows it
    // again.
    _data->CheckedCutscene();
    AfterOpen();
}

void DeliveryView::AfterOpen() {
    // Picks up a season whose rewards were all claimed but whose ending did not play. It excludes
    // the case below, which needs rewards that are still open.
    CheckDone();
    // A claim of the rest that was cut short by closing the game goes on here.
    if (_data->IsPurchased && _data->IsRewardable()) StartRoutine(Co_ProcessAllRewards());
}

void DeliveryView::Hide(Callback<> callback) {
    if (GameCamera().camera) GameCamera().camera->SetEnabled(true);
    // A screen that is already hidden cannot run the waiting routine, so it takes the direct way
    // even when busy.
    if (!gameObject->ActiveInHierarchy() || (!_isBusy && !_deliveryBoy->IsBusy())) {
        gameObject->SetActive(false);
        return callback();
    }
    StartRoutine(WaitUntilIdle(std::move(callback)));
}

Routine DeliveryView::WaitUntilIdle(Callback<> callback) {
    co_await WaitWhile([this] { return _isBusy || _deliveryBoy->IsBusy(); });
    gameObject->SetActive(false);
    callback();
}

void DeliveryView::SetIndicatorUI(int index) {
    _deliveryBoy->SetActiveSmoke(false);
    // Goal 0 is where the van enters, so the bubble at index 0 is goal 1.
    _deliveryBoy->MoveCurrent(index + 1, true);
    FocusScroll(index, 0);
}

void DeliveryView::FocusScroll(int index, float duration, Easing ease, Callback<> onDone) {
    // A scroll still running would fight the new one over the position.
    Tweens::Kill(_scrollRect);
    // Spreads the bubbles evenly over the scroll range: index 3 with a last index of 6 gives 0.5.
    // With a single reward the target is 0, which avoids a division by zero.
    const float target = _data->Last() > 0 ? static_cast<float>(index) / _data->Last() : 0;
    if (duration <= 0) {
        _scrollRect->SetVerticalNormalizedPosition(std::max(target, 0.f));
        return onDone();
    }
    const float start = _scrollRect->VerticalNormalizedPosition();
    const Ref<ScrollRect> scroll = _scrollRect;
    Tweens::Value(_scrollRect, start, target, duration,
                  [scroll](float position) { scroll->SetVerticalNormalizedPosition(position); })
        .Eased(ease)
        .OnComplete(std::move(onDone));
}

void DeliveryView::SetUI() {
    const int count = _data->RewardCount();
    for (int index = 0; index < static_cast<int>(_rewardBubbles.size()); ++index) {
        _rewardBubbles[index]->gameObject->SetActive(index < count);
        if (index >= count) continue;
        // With the current index at 2, bubbles 0 and 1 are claimed, 2 can be claimed and the later
        // ones wait.
        const ERewardStatus status = index > _data->Current()   ? ERewardStatus::Idle
                                     : index < _data->Current() ? ERewardStatus::Rewarded
                                                                : ERewardStatus::Rewardable;
        SetItemUI(index, status, *_data->GetRewards()[index]);
    }
    SetActiveButtons(_data->IsRewardable());

    TMP_ProductPrice->SetText("");
    RTF_Bonus->gameObject->SetActive(false);
    RTF_Waiting->gameObject->SetActive(false);
    TMP_ProductPrice->gameObject->SetActive(_data->IsRewardable());
    RTF_Purchased->gameObject->SetActive(!_data->IsRewardable());
    RTF_Fanfare->gameObject->SetActive(!_data->IsRewardable());

    const std::string price = InAppPurchases().PriceText(_productName);
    // With no price to show, the label stays empty and the bonus stays hidden, as set above.
    if (price.empty()) {
        Log::Warning(Format("not found price. category: {0},  name: {1}", EProductCategory::Consumable, _productName));
    } else {
        TMP_ProductPrice->SetText(price);
        const int bonus = _productName == EProductName::Unknown ? RemoteConfigHelper::GetToInt("AB_DV_PRD1") : 0;
        RTF_Bonus->gameObject->SetActive(bonus > 0);
        TMP_Bonus->SetText(Format("{0}%", bonus));
    }
    // Without ads there is no banner to clear, so the buttons sit at their base position.
    RTF_Buttons->SetAnchoredPosition(User::NoAds() ? Vec2(0) : BUTTONS_OVER_BANNER);
}

void DeliveryView::SetItemUI(int index, ERewardStatus status, const IRewardItem& item) {
    _rewardBubbles.at(index)->SetUI(status, item, index == _data->Last());
}

void DeliveryView::SetActiveButtons(bool active) {
    RTF_Buttons->gameObject->SetActive(active);
    const bool done = !_data->IsRewardable() || _data->IsPurchased;
    TMP_ProductPrice->gameObject->SetActive(!done);
    RTF_Purchased->gameObject->SetActive(done);
}

void DeliveryView::OnButtonEvent(Ref<Button> button) {
    // Holds for the close button too, so the player cannot leave in the middle of a claim.
    if (_isBusy || _deliveryBoy->IsBusy()) return;
    // Comes before the check for open rewards, so that a finished track can still be closed.
    if (button == BTN_Close) return _onClickCloseButton();
    if (!_data->IsRewardable()) return SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("DELIVERY_ALL_DONE"));
    if (button == BTN_AD) return ShowRewardVideo();
    if (button == BTN_Purchase) return PurchaseAllRewards(_productName);
}

void DeliveryView::ShowRewardVideo() {
    // Locked before the ad is asked for, so that a second press cannot start another one.
    SetBusy(true);
    SetActiveButtons(false);
    const auto grant = [this] {
        _deliveryBoy->SetActiveSmoke(true);
        ProcessReward({this, [this] {
                           _deliveryBoy->SetActiveSmoke(false);
                           SetActiveButtons(_data->IsRewardable());
                           // Comes before CheckDone, because Complete sets the flag again for its
                           // own sequence.
                           SetBusy(false);
                           CheckDone();
                       }});
    };
    const auto done = [this](bool earned) {
        // An earned ad is tidied up by the callback of `grant` once the van has arrived. Unlocking
        // here would let the player in during the drive.
        if (earned) return;
        SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("DELIVERY_AD_FAILED"));
        SetActiveButtons(_data->IsRewardable());
        SetBusy(false);
        CheckDone();
    };
    const bool started =
        RewardedAd::Watch(RewardedPlacement::video_bonus, {this, grant}, {.done = {this, done}, .leadsToOffer = false});
    // An ad that did not start takes the same way back as one that was not watched to its end.
    if (!started) done(false);
}

void DeliveryView::ProcessReward(Callback<> onDone) {
    // The indices and both rewards are taken now, because NextStep at the end of this method moves
    // the track on before the animation calls back.
    const int curr = _data->Current(), next = curr + 1;
    const IRewardItem& reward = _data->CurrReward();
    const IRewardItem* nextReward = _data->NextReward();
    // The screen needs a bubble for each reward; a smaller number makes this lookup throw.
    const Ref<RewardBubbleUI> bubble = _rewardBubbles.at(curr);
    FocusScroll(curr, 0);
    bubble->AffectTransition();
    const auto obtained = [this, curr, next, &reward, nextReward, onDone] {
        SetItemUI(curr, ERewardStatus::Rewarded, reward);
        Taptic::Light();
        // After the last reward there is nowhere to drive to, so the claim is done at once.
        if (!nextReward) return onDone();
        SetItemUI(next, ERewardStatus::Rewardable, *nextReward);
        _deliveryBoy->GotoNext(
            {this, [this, next](float duration) { FocusScroll(next, _scrollFocusRatio * duration, Ease::Linear); }},
            onDone);
    };
    ProcessReward_Obtain(reward.RewardType(), reward.RewardAmount(), bubble->ItemTransform(), {this, obtained});
    const auto* row = dynamic_cast<const Statics::Data*>(&reward);
    AnalyticsHelper::VideoBonus(row ? row->id : 0, _data->IsPurchased);
    // Moves on without waiting for the animation, so a sequence that is cut off does not offer the
    // same reward again.
    _data->NextStep();
}

void DeliveryView::ProcessReward_Obtain(ERewardType kind, int amount, const Ref<Transform>& origin, Callback<> onDone) {
    using enum ERewardType;
    WalletSet& wallets = Game().Wallets();
    BoostPopups& boosts = Hud().Area<BoostPopups>();
    // For the timed boosts the amount is in minutes: 5 become 300 seconds.
    const float seconds = static_cast<float>(amount) * RewardHelper::SECONDS_PER_MINUTE;
    switch (kind) {
        case Money:
            wallets.AddMainMoneyWithSave(amount);
            Fly(Hud().moneyEffector, amount, origin);
            break;
        case Jewel:
            wallets.AddJewel(amount);
            Fly(Hud().jewelEffector, amount, origin);
            break;
        case Token:
            wallets.AddToken(amount);
            Fly(Hud().tokenEffector, amount, origin);
            break;
        case PlayerSpeedBuff: boosts.PlayerMoveSpeedBoostReward(seconds); break;
        case PlayerCapacityBuff: boosts.PlayerCapacityBoostReward(seconds); break;
        case WorkerSpeedBuff: boosts.WorkerMoveSpeedBoostADReward(seconds); break;
        case WorkerCapacityBuff: boosts.WorkerCapacityBoostADReward(seconds); break;
        case FastEatBuff: boosts.FoodEatSpeedBoostADReward(seconds); break;
        case CleanBotTimePlus: Hud().Cleaning().CleanerChargeReward(seconds); break;
        case NoAds:
            // Here the amount is in days and the call takes minutes: 2 days become 2880.
            boosts.NoAdsBoostReward(amount * RewardHelper::HOURS_PER_DAY * RewardHelper::MINUTES_PER_HOUR);
            break;
        // An unknown kind grants nothing and is logged. The claim still goes on, so the screen
        // does not hang.
        default: Log::Warning(Format("고려되지 않은 보상입니다. {0}", kind));
    }
    // Runs for each kind of reward and in real time, so the sequence goes on even while the game's
    // time is slowed or stopped.
    Tweens::After(this, OBTAIN_WAIT, [onDone] { onDone(); }).Unscaled();
}

void DeliveryView::PurchaseAllRewards(EProductName product) {
    SetBusy(true);
    RTF_Waiting->gameObject->SetActive(true);
    SimpleLoading::ShowPartsOfScreen();
    InAppPurchases().Purchase(
        product,
        {this,
         [this, product](bool bought) {
             SimpleLoading::HidePartsOfScreen();
             RTF_Waiting->gameObject->SetActive(false);
             // Unlocked for both results, since a failed purchase ends on the next line. After a
             // successful one, Co_ProcessAllRewards locks the screen again.
             SetBusy(false);
             if (!bought) return SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("Purchase_Fail"));
             // Marked before the claims begin. If they are cut short, AfterOpen finds the mark and
             // claims the rest.
             _data->CheckedPurchased();
             SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("Purchase_Success"));
             AnalyticsHelper::Purchase(EProductCategory::Consumable, product);
             Taptic::Light();
             StartRoutine(Co_ProcessAllRewards());
         }},
        std::string(DeliveryRewards::GROUP_KEY));
}

Routine DeliveryView::Co_ProcessAllRewards() {
    SetBusy(true);
    SetActiveButtons(false);
    _deliveryBoy->SetActiveSmoke(true);
    while (_data->IsRewardable()) {
        bool claimed = false;
        // One reward at a time: the next claim starts only when the van has reached its bubble, or
        // at once after the last one. NextStep is what brings the loop to its end.
        ProcessReward({this, [&claimed] { claimed = true; }});
        co_await WaitUntil([&claimed] { return claimed; });
    }
    _deliveryBoy->SetActiveSmoke(false);
    SetActiveButtons(_data->IsRewardable());
    SetBusy(false);
    CheckDone();
}

// Called after each finished claim and on opening. It does nothing while a reward is still open.
void DeliveryView::CheckDone() {
    if (_data->IsRewardable()) return;
    StartRoutine(Complete());
}

Routine DeliveryView::Complete() {
    SetBusy(true);
    RTF_Fanfare->gameObject->SetActive(true);
    Taptic::Heavy();
    co_await WaitForSecondsRealtime(FANFARE_WAIT);
    bool exited = false;
    CutScene_ExitBoy({this, [&exited] { exited = true; }});
    co_await WaitUntil([&exited] { return exited; });

    if (_data->Season() < _data->SeasonCount()) {
        // Saves the new season before its animation, so closing the game from here on opens the
        // second season. The bubbles keep the old look until SetUI below.
        _data->NextSeason();
        bool scrolled = false, entered = false;
        CutScene_ScrollDown(SEASON_SCROLL, {this, [&scrolled] { scrolled = true; }});
        co_await WaitUntil([&scrolled] { return scrolled; });
        AffectDisappearingBubbles();
        CutScene_EnterBoy({this, [&entered] { entered = true; }});
        co_await WaitUntil([&entered] { return entered; });
        co_await WaitForSecondsRealtime(NEXT_SEASON_WAIT);
        _productName = EProductName::Unknown;
        // Waits for the van to arrive, so that the old bubbles can fade out first. The new ones
        // have to be filled before they appear.
        SetUI();
        AffectAppearingBubbles();
        SetBusy(false);
        co_return;
    }
    // Has to come before Hide, which would otherwise wait for a flag that nothing clears any more.
    SetBusy(false);
    // The last season closes the screen itself, and the break begins at the clock's next step.
    Hide({this, [this] {
              // The end must be set before StartTimer, whose clock reads it from the track. An end
              // at this moment cuts the operating period short.
              _data->Reset(User::LocalNow());
              DeliveryManager::StartTimer();
              Hud().Counters().ActiveCurrency(Game().IsEventStage(), false);
              Hud().Counters().SetMainMoneyCount();
          }});
}

void DeliveryView::AffectAppearingBubbles() {
    for (int index = 0; index < _data->RewardCount(); ++index)
        _rewardBubbles.at(index)->AffectAppearing(appearingDuration, appearingEase);
}

void DeliveryView::AffectDisappearingBubbles() {
    for (int index = 0; index < _data->RewardCount(); ++index)
        _rewardBubbles.at(index)->AffectDisppearing(disappearingDuration, disappearingEase);
}

void DeliveryView::CutScene_ScrollDown(float duration, Callback<> onDone) {
    // Jumps to the far end first, so that the scroll passes over the whole road whatever the
    // position was.
    FocusScroll(_data->Last(), 0);
    FocusScroll(SequentialRewardsBase::First(), duration, Ease::InOutCubic, std::move(onDone));
}

void DeliveryView::CutScene_ScrollUp(float duration, Callback<> onDone) {
    FocusScroll(SequentialRewardsBase::First(), 0);
    FocusScroll(_data->Last(), duration, Ease::InOutCubic, std::move(onDone));
}

void DeliveryView::CutScene_EnterBoy(Callback<> onDone) {
    // Placing the van at goal 0 finishes at once, so the drive to the first bubble is not turned
    // away as busy.
    _deliveryBoy->MoveCurrent(0, true);
    _deliveryBoy->SetActiveSmoke(true);
    _deliveryBoy->MoveCurrent(1, false, {this, [this, onDone] {
                                             onDone();
                                             _deliveryBoy->SetActiveSmoke(false);
                                         }});
}

void DeliveryView::CutScene_ExitBoy(Callback<> onDone) {
    _deliveryBoy->MoveCurrent(_data->Last() + 1, true);
    _deliveryBoy->SetActiveSmoke(true);
    // Drives past the last bubble: with five rewards the last index is 4, the van stands at goal 5
    // and leaves for goal 6. The van therefore needs two goals more than there are rewards.
    _deliveryBoy->MoveCurrent(_data->Last() + 2, false, {this, [this, onDone] {
                                                             onDone();
                                                             _deliveryBoy->SetActiveSmoke(false);
                                                         }});
}
