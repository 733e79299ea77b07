/*
 * Draws the rolling quests in three places: a row for each quest, the HUD button and the panel
 * with the list. Button and panel point to the list given to their first Set and take its front as
 * the current quest, so their Refresh does nothing before Set or on an empty list. When the front
 * changes, the panel slides the previous row out and then lays all rows out again. Presses leave
 * through ClaimEvent, OpenEvent and CloseEvent, and the views grant nothing themselves.
 */
#include "features/progression/quests/rolling_quest_views.h"

#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/quests/rolling_quest_inst.h"
#include "features/progression/reward_flight.h"
#include "framework/gameplay/currency_util.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "framework/routines/behaviour_extensions.h"
#include "game/game_manager.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/ui_manager.h"

namespace {

// Each id names one running tween, so that a new one can kill its predecessor instead of both
// writing to the same bar or scroll position.
constexpr std::string_view BUTTON_SLIDE_ID = "ProgressTweenQuestBtn";
constexpr std::string_view SCROLL_BACK_ID = "RollingQuestScrollBack";
constexpr float WAITING_SCALE = 0.9f;

// Types count from 1 and pictures from 0: type 3 shows the picture at index 2. A type outside the
// list hides them all.
void ChangeMainImage(const std::vector<Ref<GameObject>>& images, ERollingQuestType type) {
    for (size_t i = 0; i < images.size(); ++i) images[i]->SetActive(static_cast<int>(i) + 1 == ToInt(type));
}

float ShareOf(const RollingQuestInst& quest) {
    // The cast comes before the division, or 3 of 10 would give 0 in whole numbers. A target of 0
    // gives an empty bar.
    return quest.TargetCount() > 0 ? static_cast<float>(quest.CurrentCount()) / quest.TargetCount() : 0;
}

SpritePtr QuestSprite(ERollingQuestType type) { return Resources::Load<SpriteStorage>(SpriteStorage::PATH)->Get(type); }

// Amounts up to 1000 give 5 icons, 1001 to 2000 give 10, and larger ones the maximum.
int MoneyIcons(int value) { return value <= 1000 ? 5 : value <= 2000 ? 10 : RewardFlight::MOST_ICONS; }

// The gap below the first row is INST_GAP.x and every later one is INST_GAP.y, so rows 0 to 3 lie
// at 8, -202, -385 and -568.
float RowY(size_t row) {
    if (row == 0) return RollingQuestView::INST_POSITION;
    return RollingQuestView::INST_POSITION - RollingQuestView::INST_GAP.x -
           RollingQuestView::INST_GAP.y * static_cast<float>(row - 1);
}

}  // namespace

void RollingQuestInstView::Init() {
    // A second Init would add the handlers again and raise ClaimEvent twice for a press.
    if (std::exchange(_isInit, true)) return;
    Btn_Claim->onClick.Add(this, [this] { ClaimEvent(); });
    // A stage change brings no quest with it, so the reward is redrawn from the type and value
    // last shown.
    Game().ChangeStageEvent.Add(this, [this] { SetReward(_rewardType, _rewardValue); });
}

void RollingQuestInstView::OnDestroy() {
    // The manager may already be gone at shutdown; while it lives, the handler must go before this
    // view does.
    if (Singletons::gameManager()) Game().ChangeStageEvent.Remove(this);
}

Ref<RectTransform> RollingQuestInstView::ThisRectTransform() const { return RectOf(*this); }

void RollingQuestInstView::Refresh(const RollingQuestInst& quest, float delay) {
    // Without a delay, or on a row that is not active in the hierarchy, the refresh happens at
    // once and no routine is started.
    if (delay <= 0 || !gameObject->ActiveInHierarchy()) return Refresh(quest);
    // The cast is there just to make a Ref, which the routine tests again after the wait. It reads
    // the quest when it fires, so a delayed refresh shows the state of that moment.
    StartRoutine(RefreshLater(Ref<RollingQuestInst>(const_cast<RollingQuestInst*>(&quest)), delay));
}

Routine RollingQuestInstView::RefreshLater(Ref<RollingQuestInst> quest, float delay) {
    co_await WaitForSeconds(delay);
    if (quest) Refresh(*quest);
}

void RollingQuestInstView::Refresh(const RollingQuestInst& quest) {
    const EQuestState state = quest.State();
    const auto sprite = [](SpriteId id) { return Common::Helper::GetSprite(id); };
    Tmp_Title->SetText(Common::Helper::GetLanguageLocale(Format("ROLLING_QUEST_TITLE_{0}", ToInt(quest.QuestType()))));
    Tmp_Count->SetText(Format("{0} / {1}", quest.CurrentCount(), quest.TargetCount()));
    Sld_Count->SetValue(ShareOf(quest));
    Img_QuestIcon->SetSprite(QuestSprite(quest.QuestType()));
    switch (state) {
        case EQuestState::Running:
        case EQuestState::Complete:
        case EQuestState::Rewarded: {
            const bool isComplete = state == EQuestState::Complete;
            // Undoes the smaller scale of a row that was waiting before.
            transform->SetLocalScale(1);
            Img_Bg->SetSprite(sprite(state == EQuestState::Running ? SpriteId::Box_BlueSky : SpriteId::Box_Gold));
            // Running shows a grey claim that can't be pressed, Complete a green one that can, and
            // Rewarded hides it behind the check mark.
            Img_Claim->gameObject->SetActive(state != EQuestState::Rewarded);
            Img_Claim->SetSprite(sprite(isComplete ? SpriteId::Btn_Green2 : SpriteId::Btn_Gray2));
            Btn_Claim->SetInteractable(isComplete);
            Go_BgTwinkle->SetActive(state != EQuestState::Running);
            Go_Lock->SetActive(false);
            Go_NextQuest->SetActive(false);
            Go_RewardedCheck->SetActive(state == EQuestState::Rewarded);
            break;
        }
        case EQuestState::Waiting:
            transform->SetLocalScale(WAITING_SCALE);
            Img_Bg->SetSprite(sprite(SpriteId::Box_Gray));
            Img_Claim->gameObject->SetActive(false);
            Go_BgTwinkle->SetActive(false);
            Go_Lock->SetActive(true);
            Go_NextQuest->SetActive(true);
            Go_RewardedCheck->SetActive(false);
            break;
        default: break;
    }
    SetReward(quest.RewardType(), quest.RewardValue());
}

void RollingQuestInstView::SetReward(ERewardType type, int value) {
    // Both are kept because the stage handler and PlayEffect work from them later without a quest.
    _rewardType = type;
    _rewardValue = value;
    Img_RewardIcon->SetSprite(CurrencyUtil::GetCurrencySprite(type, static_cast<float>(value), true));
    Tmp_RewardValue->SetText(Common::Helper::GetCountText(static_cast<float>(value)));
}

void RollingQuestInstView::PlayEffect() const {
    // Money is scaled to an icon count first, so 1500 asks for 10; other rewards ask for as many
    // icons as their value. IconsFor has the last word on both.
    const int icons = _rewardType == ERewardType::Money ? MoneyIcons(_rewardValue) : _rewardValue;
    RewardFlight::Play(_rewardType, RewardFlight::IconsFor(icons), TF_Reward);
}

void RollingQuestButtonView::Init() {
    if (std::exchange(_isInit, true)) return;
    // The resting scale has to be read before any punch changes it, as RefreshCount restores it
    // from here.
    _sliderScale = TF_Slider->LocalScale();
    BTN_Open->onClick.Add(this, [this] { OnButtonEvent(BTN_Open); });
}

void RollingQuestButtonView::Set(const std::vector<RollingQuestInst*>& insts) {
    if (!_insts) _insts = &insts;
}

void RollingQuestButtonView::Refresh(bool isInit, bool isViewOpen) {
    if (!_insts || _insts->empty()) return;
    const RollingQuestInst& current = *_insts->front();
    ChangeMainImage(GO_Main, current.QuestType());
    RefreshCount(current, isViewOpen);
    // The first refresh restores the saved dot. Later ones light it while the panel is closed and
    // leave it alone while the panel is open.
    if (isInit)
        GO_Reddot->SetActive(Preferences::GetInt(KEY_REDDOT_ACTIVE) != 0);
    else if (!isViewOpen)
        RefreshRedDot(true);
}

void RollingQuestButtonView::RefreshCount(const RollingQuestInst& quest, bool isViewOpen) {
    if (!isViewOpen) {
        // A punch cut off halfway would leave the slider at an odd scale, so the resting scale is
        // put back before the next one starts.
        Tweens::Kill(TF_Slider);
        TF_Slider->SetLocalScale(_sliderScale);
        Tweens::PunchScale(TF_Slider, _sliderScale * 0.5f, PUNCH_SECONDS, 5, 1);
    }
    // The bar replays the last step: at 4 of 10 it slides from 3 to 4. At 0 it would start from
    // -1, which RefreshText raises to 0.
    SlideAnimation(static_cast<float>(quest.CurrentCount() - 1), static_cast<float>(quest.CurrentCount()),
                   static_cast<float>(quest.TargetCount()), SLIDE_SECONDS);
}

void RollingQuestButtonView::SlideAnimation(float start, float end, float max, float duration) {
    Tweens::KillId(BUTTON_SLIDE_ID);
    RefreshText(start, max);
    // The label drops fractions, so 3.9 reads as 3 while the bar already stands at 3.9. The
    // completion handler writes the exact end value.
    Tweens::Value(this, start, end, duration, [this, max](float value) { RefreshText(value, max); })
        .Id(BUTTON_SLIDE_ID)
        .OnComplete(this, [this, end, max] { RefreshText(end, max); });
}

void RollingQuestButtonView::RefreshText(float value, float max) {
    value = std::max(value, 0.f);
    TMP_Progress->SetText(Format("{0} / {1}", static_cast<int>(value), static_cast<int>(max)));
    _slider->SetValue(max > 0 ? value / max : 0);
}

void RollingQuestButtonView::RefreshRedDot(bool active) {
    GO_Reddot->SetActive(active);
    Preferences::SetInt(KEY_REDDOT_ACTIVE, active ? 1 : 0);
}

void RollingQuestButtonView::Open() {
    if (IsShown()) return;
    gameObject->SetActive(true);
    // The offer button is held on the first opening only. The checks on IsShown here and in Close
    // keep the moves of the offer buttons strictly alternating.
    if (!std::exchange(_isPlaced, true)) SideIcons::HoldOfferButton(*transform);
    SideIcons::MoveOfferButtons(true);
}

void RollingQuestButtonView::Close() {
    if (!IsShown()) return;
    gameObject->SetActive(false);
    SideIcons::MoveOfferButtons(false);
}

void RollingQuestButtonView::OnButtonEvent(const Ref<Button>& button) {
    if (button != BTN_Open) return;
    OpenEvent();
    // Cleared after OpenEvent, so a refresh set off by its handlers can't leave the dot lit.
    RefreshRedDot(false);
}

void RollingQuestView::Init() {
    if (std::exchange(_isInit, true)) return;
    canvas->SetEnabled(canvasGroup->alpha > 0);
    PS_Twinkle->gameObject->SetActive(false);
    BTN_Close->onClick.Add(this, [this] { CloseEvent(); });
    _scrollRect->onValueChanged.Add(this, [this](Vec2) { OnValueChanged(); });
}

void RollingQuestView::Set(const std::vector<RollingQuestInst*>& insts) {
    if (!_insts) _insts = &insts;
}

void RollingQuestView::Open() {
    // Alpha tells whether the panel is shown. Open acts only at 0 and Close only at 1, so in the
    // middle of a fade both calls are ignored.
    if (canvasGroup->alpha > 0) return;
    gameObject->SetActive(true);
    canvas->SetEnabled(true);
    BehaviourExtensions::Show(canvasGroup);
    Tweens::Kill(RTF_Frame);
    SetOpen(true);
    _scrollRect->SetVerticalNormalizedPosition(1);
    Hud().Counters().SetMaxMoneyCount();
}

void RollingQuestView::Close() {
    if (canvasGroup->alpha < 1) return;
    BehaviourExtensions::Hide(canvasGroup);
    canvas->SetEnabled(false);
    SetOpen(false);
    Hud().Counters().SetMainMoneyCount();
}

void RollingQuestView::SetOpen(bool isOpen) {
    // The count is shared by all panels and changes only when this one really switches, so
    // repeated calls don't skew it. OnDestroy goes through here too, or a panel destroyed while
    // open would keep IsAnyOpen true.
    if (isOpen != _isOpen) openCount += isOpen ? 1 : -1;
    _isOpen = isOpen;
}

void RollingQuestView::OnDestroy() { SetOpen(false); }

void RollingQuestView::Refresh(bool isRefreshInst) {
    if (!isRefreshInst || !_insts || _insts->empty()) return;
    _prevInst = std::exchange(_curInst, _insts->front());
    // The first refresh has no previous quest, and an unchanged front has nothing to slide out, so
    // both go straight to the final layout.
    if (!_prevInst || _prevInst == _curInst) return Complete();
    PlayRefreshAnimation();
}

void RollingQuestView::PlayRefreshAnimation() {
    _isPlayingAnimation = true;
    Tweens::ShakePosition(RTF_Frame, {8, 8, 0}, MOVE_ANIMATION_TIME);
    // The frame dips only for a new kind of quest. With a move time of 0.3 it waits 0.15 seconds
    // and slides with a time of 0.225.
    if (_prevInst->QuestType() != _curInst->QuestType())
        Tweens::Slide(RTF_Frame, Tweens::Lanes::Y, FRAME_TARGET_POSITION_Y, MOVE_ANIMATION_TIME * 0.75f)
            .Relative()
            .Delay(MOVE_ANIMATION_TIME * 0.5f)
            .Yoyo(2)
            .OnComplete(this, [this] { RestartTwinkle(); });
    // The new layout waits until the old row has left sideways, so its jump to the new place
    // happens out of view. Without a row there is nothing to wait for.
    if (const auto& row = _prevInst->View())
        Tweens::Slide(row->ThisRectTransform(), Tweens::Lanes::X, SLIDE_OUT_X, MOVE_ANIMATION_TIME)
            .OnComplete(this, [this] {
                Complete();
                _isPlayingAnimation = false;
            });
    else
        Complete();
}

void RollingQuestView::RestartTwinkle() {
    PS_Twinkle->gameObject->SetActive(false);
    // Switching the object off and on makes the effect start afresh even if it is still playing.
    PS_Twinkle->gameObject->SetActive(true);
    PS_Twinkle->Play();
}

void RollingQuestView::Complete() {
    if (!_curInst) return;
    TMP_QuestName->SetText(
        Common::Helper::GetLanguageLocale(Format("ROLLING_QUEST_TITLE_{0}", ToInt(_curInst->QuestType()))));
    IMG_QuestIcon->SetSprite(QuestSprite(_curInst->QuestType()));
    ChangeMainImage(GO_Main, _curInst->QuestType());
    RefreshCount(*_curInst);
    SetOrderInsts();
}

void RollingQuestView::SetOrderInsts() {
    if (!_insts) return;
    for (size_t row = 0; row < _insts->size(); ++row) {
        const auto& view = (*_insts)[row]->View();
        if (!view) continue;
        const Ref<RectTransform> rect = view->ThisRectTransform();
        // The row that slid out is set directly at its new height instead of crossing the list.
        // The tween below then has no distance left for it, while the other rows glide to their
        // places.
        if (_prevInst && (*_insts)[row] == _prevInst) rect->SetAnchoredPosition({0, RowY(row)});
        Tweens::Slide(rect, {0, RowY(row)}, MOVE_ANIMATION_TIME);
    }
}

void RollingQuestView::RefreshCount(const RollingQuestInst& quest) {
    TMP_Progress->SetText(Format("{0} / {1}", quest.CurrentCount(), quest.TargetCount()));
    _slider->SetValue(ShareOf(quest));
}

void RollingQuestView::PlayRewardEffect() {
    if (_isOpen && _curInst && _curInst->View()) _curInst->View()->PlayEffect();
}

void RollingQuestView::OnValueChanged() {
    const float y = _scrollRect->content->AnchoredPosition().y;
    // Heights from -10 up to just under 10 are tolerated. The flag is needed because moving the
    // scroll position can raise this event again, and each step of the way back would otherwise
    // start a new tween.
    if (_isScrollingBack || (y < SCROLL_LOCK_DISTANCE && y >= -SCROLL_LOCK_DISTANCE)) return;
    _isScrollingBack = true;
    // A drag or leftover momentum would pull against the tween, so both end before it starts.
    _scrollRect->EndDrag();
    _scrollRect->StopMovement();
    Tweens::KillId(SCROLL_BACK_ID);
    Tweens::Value(this, _scrollRect->VerticalNormalizedPosition(), 1.f, SCROLL_BACK_SECONDS,
                  [this](float position) { _scrollRect->SetVerticalNormalizedPosition(position); })
        .Id(SCROLL_BACK_ID)
        .OnComplete(this, [this] { _isScrollingBack = false; });
}
