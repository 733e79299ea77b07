/*
 * Fills the entry popup of an event stage and keeps its quest rows. A list refresh hands the old
 * rows back to their pools and binds a pooled row to each quest, whereas a refresh for one quest
 * goes straight to that quest's row. A row reports its own refresh through RefreshEvent, from
 * which the popup works out whether a reward is waiting and sets the red dot for the stage. Open
 * fills the texts once, then on each call chooses the lower part and frees the enter button.
 */
#include "features/progression/quests/event_popup_view.h"

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/progression/quests/event_stage_quest_form_view.h"
#include "features/progression/quests/event_stage_quest_inst.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/one_time_flags.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "platform/app_info.h"
#include "save/instance_save_data.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/kit/locale/string_manager.h"
#include "world/player/skins/skin_manager.h"

namespace {

// The skin that a skin quest gives.
constexpr int REWARD_SKIN_ID = 16;

// Stage 1000 turns the pattern Cafe_Name{0}_DESC into Cafe_Name1000_DESC, which goes through
// ChangeKey before the lookup.
std::string Localized(std::string_view pattern, int stageId) {
    return Common::Helper::GetLanguageLocale(StringManager::ChangeKey(Format(pattern, stageId)));
}

}  // namespace

void EventPopupView::Awake() {
    BTN_StageEnter->onClick.Add(this, [this] { OnButtonEvent(BTN_StageEnter); });
}

void EventPopupView::Init(int stageId) {
    // Only the first stage id is kept; a later Open with another one leaves the id and the texts
    // as they are.
    if (std::exchange(_isInit, true)) return;
    this->stageId = stageId;
    _titleText->SetText(Localized("Cafe_Name{0}", stageId));
    _descText->SetText(Localized("Cafe_Name{0}_DESC", stageId));
    _greetingText->SetText(Localized("Cafe_Name{0}_Greeting", stageId));
}

void EventPopupView::Open(int stageId) {
    Init(stageId);
    gameObject->SetActive(true);
    SetButton();
    for (const int id : _questFormIdList) _questFormViewList.at(id)->CheckLocaleChange();
    _lockedButtons = false;
}

void EventPopupView::RefreshTimer(std::string_view time) { _timeText->SetText(time); }

bool EventPopupView::IsShowing(const std::vector<EventStageQuestInst*>& insts) const {
    if (std::ssize(insts) != _questCount) return false;
    for (size_t row = 0; row < insts.size(); ++row) {
        const auto found = _questFormViewList.find(_questFormIdList.at(row));
        // Compares the quest objects themselves, not their ids, because a new run makes new
        // objects with the same ids.
        if (found == _questFormViewList.end() || found->second->Quest().Get() != insts[row]) return false;
    }
    return true;
}

void EventPopupView::ClearQuestFormViews() {
    for (size_t row = 0; row < _questFormIdList.size(); ++row) {
        const auto found = _questFormViewList.find(_questFormIdList[row]);
        if (found == _questFormViewList.end() || !found->second) continue;
        // Cleared before the row goes back to the pool, where it would otherwise still hold a call
        // into this popup.
        found->second->RefreshEvent = {};
        // The kind stored at the same index names the pool that the row came from.
        Pools().PushToPool(_questFormPrefabList.at(row), found->second->transform);
    }
    _questFormViewList.clear();
    _questFormIdList.clear();
    _questFormPrefabList.clear();
}

void EventPopupView::Refresh(const std::vector<EventStageQuestInst*>& insts) {
    // Rows that show other quests of the same number, after a new run of the stage, would count and claim for those.
    if (IsShowing(insts)) return;
    ClearQuestFormViews();
    for (EventStageQuestInst* inst : insts) {
        const bool isSkin = inst->RewardTypeEnum() == ERewardType::Skin16;
        const UIPrefab kind = isSkin ? UIPrefab::QuestFormViewForSkin : UIPrefab::QuestFormView;
        const Ref<EventStageQuestFormView> row = Pools().PopFromPool<EventStageQuestFormView>(kind);
        if (!row) continue;
        row->transform->SetParent(RTF_Content, false);
        row->transform->SetLocalScale(1);
        _questFormPrefabList.push_back(kind);
        // Marked before the row is bound, so that its first refresh already shows the quest of an
        // owned skin as paid.
        if (isSkin && Singletons::skinManager()->HasSkin(REWARD_SKIN_ID)) inst->PaidReward();
        _questFormViewList[inst->QuestId] = row;
        row->Init(*inst);
        // Hooked up after Init, whose own refresh would otherwise run the check for each row while
        // the list is half built; one check follows at the end.
        row->RefreshEvent = {this, [this] { CheckAnyoneCompleteQuest(); }};
        _questFormIdList.push_back(inst->QuestId);
    }
    _questCount = static_cast<int>(insts.size());
    // Five quests keep the short layout, six take the long one.
    Layout(_questCount > ROWS_BEFORE_SCROLLING);
    CheckAnyoneCompleteQuest();
}

void EventPopupView::Layout(bool isLong) {
    TR_Bottom->SetLocalPosition(isLong ? BOTTOM_TEXT_POSITION_FIVE_MORE : BOTTOM_TEXT_POSITION);
    RT_Viewport->SetOffsets({0, isLong ? BOTTOM_SCALE_FIVE_MORE : BOTTOM_SCALE}, {0, -31});
    TR_EnterCondition->SetLocalPosition(isLong ? ENTER_CONDITION_POSITION_FIVE_MORE : ENTER_CONDITION_POSITION);
    TR_Enter->SetLocalPosition(isLong ? ENTER_POSITION_FIVE_MORE : ENTER_POSITION);
}

void EventPopupView::Refresh(const EventStageQuestInst& inst) {
    if (const auto found = _questFormViewList.find(inst.QuestId); found != _questFormViewList.end() && found->second)
        found->second->Refresh();
}

void EventPopupView::CheckAnyoneCompleteQuest() {
    const bool isAnyComplete = std::ranges::any_of(_questFormViewList, [](const auto& row) {
        return row.second && row.second->GetQuestState() == EQuestState::Complete;
    });
    // The quests can be refreshed before the first Open, when the id is still -1 and names no
    // stage.
    if (stageId >= 0) Hud().Events().RefreshReddot(Game().stageManager->GetStageIndex(stageId), isAnyComplete);
}

void EventPopupView::OnButtonEvent(const Ref<Button>& button) {
    if (_lockedButtons || button != BTN_StageEnter) return;
    if (!OneTimeFlags::FirstEventStageEnter.IsSet()) {
        const std::string category =
            OneTimeFlags::NewUser() ? Format("EventEnter_{0}", AppInfo::VERSION) : "EventEnter_Preview";
        AnalyticsSender::DesignEvent().SendEvent(
            {category, Format("Stage_{0}", Game().StageId()),
             Format("progress_{0}", RoundToInt(Game().CurInstanceData().stageProgress))});
        OneTimeFlags::FirstEventStageEnter.Set();
    }
    Game().Switcher().StageChange(stageId);
    // Stays locked until the next Open, so that a second tap cannot ask for the stage change
    // again.
    _lockedButtons = true;
}

// Exactly one of the three shows: the greeting inside an event stage, and outside it the button
// when this stage is open or the condition when it is not.
void EventPopupView::SetButton() {
    const bool isInside = Game().IsEventStage();
    const bool isOpen = Game().stageManager->IsOpenEventStage(stageId);
    GO_EventGreeting->SetActive(isInside);
    GO_EnterButton->SetActive(!isInside && isOpen);
    GO_EnterCondition->SetActive(!isInside && !isOpen);
}
