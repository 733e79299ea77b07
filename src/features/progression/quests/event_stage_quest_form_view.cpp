/*
 * Shows one quest as a row with its picture, title, progress and reward, and claims the reward
 * when tapped. Init binds the row to a quest and fills in what stays fixed; Refresh then draws
 * what changes with the count and the claim, and ends by calling RefreshEvent so that the popup
 * can look again for complete quests. A tap goes to the quest manager, which pays and saves, and
 * on success the row plays the flight of icons. The skin row builds on all this, adding the skin's
 * picture and ability text.
 */
#include "features/progression/quests/event_stage_quest_form_view.h"

#include "app/haptics/taptic.h"
#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/event_stage_quest_manager.h"
#include "features/progression/quests/event_stage_quest_inst.h"
#include "features/progression/reward_flight.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage_manager.h"
#include "statics/shop/skin.h"
#include "statics/shop/time_reward_tables.h"
#include "ui/hud/ui_manager.h"
#include "world/player/skins/skin_manager.h"

namespace {

using enum EQuestImageType;

constexpr float MONEY_PER_ICON = 100;
// TIMED_REWARD_ORDER must equal the quest manager's constant of that name, or the row would show
// another amount than the claim pays.
constexpr int TIMED_REWARD_ORDER = 3, SKIN_REWARD_INDEX = 15;
constexpr float HALF_OPACITY = 0.5f;

SpriteId QuestSprite(EQuestImageType type) {
    switch (type) {
        case Zerazo: return SpriteId::Zerazo;
        case ZerazoPackage: return SpriteId::ZerazoPackage;
        case Cola: return SpriteId::Coke;
        case Potato: return SpriteId::Potato;
        case Table: return SpriteId::Table;
        case Hotdog: return SpriteId::Hotdog;
        case PineappleJuice: return SpriteId::PineappleJuice;
        case Icecream: return SpriteId::Icecream;
        case HawaiiPackage: return SpriteId::Package1001;
        // Progress lands here, like the other types without a case: it gets a star, to which Init
        // adds the target count as text.
        default: return SpriteId::Star;
    }
}

// The money reward as the claim pays it.
float MoneyValue(float multiple) {
    const StageManager& stages = *Game().stageManager;
    const int stage = stages.IsEventStage() ? stages.PrevMainStageId() : stages.StageId();
    return std::ceil(multiple * static_cast<float>(
                                    Statics::TimeRewardAmountByStage::GetRewardAmount(TIMED_REWARD_ORDER, stage + 1)));
}

}  // namespace

void EventStageQuestFormView::Awake() {
    _button->onClick.Add(this, [this] { OnButtonEvent(_button); });
}

void EventStageQuestFormView::OnDestroy() {
    // At shutdown the game manager may be gone before the row, and then there is no event left to
    // leave.
    if (Singletons::gameManager()) Game().ChangeStageEvent.Remove(this);
}

void EventStageQuestFormView::Init(EventStageQuestInst& inst) {
    // Rows are pooled and bound again, and without this removal each binding would add one more
    // listener.
    Game().ChangeStageEvent.Remove(this);
    Game().ChangeStageEvent.Add(this, [this] {
        if (_questInst && _questInst->RewardTypeEnum() == ERewardType::Money) ShowMoneyIcon();
    });
    _questInst = Ref<EventStageQuestInst>(&inst);
    _questImageText->gameObject->SetActive(false);
    if (inst.QuestImageType() != EQuestImageType::Unknown)
        _questImage->SetSprite(Common::Helper::GetSprite(QuestSprite(inst.QuestImageType())));
    if (inst.QuestImageType() == EQuestImageType::Progress) {
        _questImageText->gameObject->SetActive(true);
        _questImageText->SetText(Format("{0}", inst.TargetCount));
    }

    switch (inst.RewardTypeEnum()) {
        case ERewardType::Money:
            ShowMoneyIcon();
            _rewardValue = MoneyValue(inst.RewardValueMultiple());
            PlaceReward(MONEY_REWARD_SIZE);
            break;
        case ERewardType::Jewel:
        case ERewardType::Ticket:
        case ERewardType::Token:
            _rewardImage->SetSprite(Common::Helper::GetSprite(
                inst.RewardTypeEnum() == ERewardType::Token ? SpriteId::Token : SpriteId::RewardJewel0));
            _rewardValue = std::ceil(inst.RewardValueMultiple());
            PlaceReward(REWARD_SIZE);
            break;
        // A skin reward is left to QuestFormViewForSkin, which fills it in after this Init.
        default: break;
    }
    Common::Helper::SetCountText(static_cast<int64_t>(_rewardValue), _rewardText);

    const std::string key = inst.QuestConditionNameKey();
    // Every key that contains QCN_E_SELL shares one title; other keys are looked up as they are.
    _questTitleText->SetText(
        Common::Helper::GetLanguageLocale(key.find("QCN_E_SELL") != std::string::npos ? "QCN_E_SELL" : key));
    Refresh();
}

void EventStageQuestFormView::ShowMoneyIcon() {
    _rewardImage->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Stack, 0, true));
}

void EventStageQuestFormView::PlaceReward(Vec2 size) {
    TR_Reward->SetLocalPosition(REWARD_POSITION_HAS_RIBBON);
    RTF_Reward->SetSizeDelta(size);
}

EQuestState EventStageQuestFormView::GetQuestState() const {
    // Unknown for a row without a quest, so the popup's search for a complete one passes over it.
    return _questInst ? _questInst->StateEnum() : EQuestState::Unknown;
}

void EventStageQuestFormView::Refresh() {
    if (!_questInst) return;
    const EventStageQuestInst& quest = *_questInst;
    _questValueText->SetText(Format("{0}/{1}", quest.CurrentCount, quest.TargetCount));
    // A count of 7 out of 10 gives 0.7. A target of 0 shows an empty bar instead of dividing by
    // zero.
    _questSlider->SetValue(quest.TargetCount > 0 ? static_cast<float>(quest.CurrentCount) / quest.TargetCount : 0);
    // At 9/10 the button is gray, its label half faded, and it takes no tap; at 10/10 it turns
    // green and live. Once the quest is rewarded, the button's image gives way to the completed
    // mark.
    const bool isClaimable = quest.IsInited && !quest.IsRewarded && quest.CurrentCount == quest.TargetCount;
    _button->SetInteractable(isClaimable);
    _buttonImage->gameObject->SetActive(!(quest.IsInited && quest.IsRewarded));
    GO_Completed->SetActive(quest.IsInited && quest.IsRewarded);
    _buttonImage->SetSprite(Common::Helper::GetSprite(isClaimable ? SpriteId::Btn_Green : SpriteId::Btn_Gray));
    TMP_ClaimButton->color = Color(1, 1, 1, isClaimable ? 1 : HALF_OPACITY);
    RefreshEvent();
}

void EventStageQuestFormView::FlyReward(ERewardType type, int value) const {
    // A money reward of 250 asks for 2 icons, since the cast drops the fraction; other rewards ask
    // for one icon per unit. IconsFor then settles the number that flies.
    const int icons = type == ERewardType::Money ? static_cast<int>(static_cast<float>(value) / MONEY_PER_ICON) : value;
    RewardFlight::Play(type, RewardFlight::IconsFor(icons), TR_Reward);
}

void EventStageQuestFormView::OnButtonEvent(const Ref<Button>& button) {
    if (_lockedButtons || button != _button || !_questInst) return;
    // Turns away a second tap that arrives while the claim is still running.
    _lockedButtons = true;
    const int value = static_cast<int>(_rewardValue);
    const ERewardType type = _questInst->RewardTypeEnum();
    if (EventStageQuestManager::TryGetReward(*_questInst)) {
        Taptic::Light();
        FlyReward(type, value);
        RefreshEvent();
    }
    _lockedButtons = false;
}

void QuestFormViewForSkin::Init(EventStageQuestInst& inst) {
    // The base Init comes first because it binds the quest and sets the title; its switch leaves a
    // skin's picture, size and place alone, so they are set below.
    EventStageQuestFormView::Init(inst);
    if (inst.RewardTypeEnum() == ERewardType::Skin16) {
        _rewardImage->SetSprite(Common::Helper::GetSprite(SpriteId::Skin16));
        _rewardValue = std::ceil(inst.RewardValueMultiple());
        PlaceReward(REWARD_SIZE);
        GO_RewardRibon->SetActive(false);
        _skinData = Singletons::skinManager()->GetSkinData(SKIN_REWARD_INDEX);
        CheckLocaleChange();
    }
    Refresh();
}

void QuestFormViewForSkin::CheckLocaleChange() {
    if (!_skinData) return;
    const Statics::Skin& skin = *_skinData;
    // A value of 2 picks the unlock columns for both types and values; the two arrays must come
    // from the same set, since they are read in pairs.
    const bool isUnlock = Game().Switches().abSkinRoom == 2;
    const std::array types =
        isUnlock ? std::array{skin.unlock_ability_type_01, skin.unlock_ability_type_02, skin.unlock_ability_type_03}
                 : std::array{skin.ability_type_01, skin.ability_type_02, skin.ability_type_03};
    const std::array values =
        isUnlock ? std::array{skin.unlock_ability_value_01, skin.unlock_ability_value_02, skin.unlock_ability_value_03}
                 : std::array{skin.ability_value_01, skin.ability_value_02, skin.ability_value_03};
    std::string text;
    for (size_t line = 0; line < types.size(); ++line) {
        // The first ability is written whatever its value, the others only above 0: values of 10,
        // 0 and 5 give two lines, for the first and the third.
        if (line > 0 && values[line] <= 0) continue;
        if (line > 0) text += "\n";
        text += Format("{0} {1}", Common::Helper::GetLanguageLocale(Format("SKIN_ABILITY_{0}", types[line])),
                       Common::Helper::GetOffsetSkinData(values[line], ESkinAbilityType(types[line])));
    }
    _abilityText->SetText(text);
}
