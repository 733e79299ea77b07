// The event stages' half of the event buttons.
#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "engine/ui/text_label.h"
#include "features/progression/quests/event_popup_view.h"
#include "game/flow/feature_buttons.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "services/analytics/analytics_helper.h"
#include "statics/time_units.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/kit/locale/font_manager.h"

namespace {

constexpr float TIME_UPDATE_SECONDS = 60;

using enum Statics::TimeUnit;
using Statics::UnitMark;

std::string LongTime(TimeSpan left) {
    if (left.TotalSeconds() < 0) return Format("0{0} 0{1} 0{2}", UnitMark(Day), UnitMark(Hour), UnitMark(Minute));
    return Format("{0}{1} {2}{3} {4}{5} ", left.Days(), UnitMark(Day), left.Hours(), UnitMark(Hour), left.Minutes(),
                  UnitMark(Minute));
}

// The two largest units that matter are kept: 2 days, 3 hours and 10 minutes gives 2 and 3 with
// the day and hour marks, while 3 hours and 10 minutes gives 3 and 10. Under a minute it reads 0
// minutes, as it does once the time is negative.
std::string ShortTime(TimeSpan left) {
    if (left.TotalSeconds() < 0) return Format("0{0}", UnitMark(Minute));
    if (left.Days() > 0) return Format("{0}{1} {2}{3} ", left.Days(), UnitMark(Day), left.Hours(), UnitMark(Hour));
    if (left.Hours() > 0)
        return Format("{0}{1} {2}{3} ", left.Hours(), UnitMark(Hour), left.Minutes(), UnitMark(Minute));
    return Format("{0}{1} ", left.Minutes(), UnitMark(Minute));
}

// The result can be empty, so callers test it before they use the popup.
Ref<EventPopupView> PopupOf(int eventStageIndex) {
    return Hud().Popups().ViewOf<EventPopupView>(PopupView::EventKind(eventStageIndex));
}

// Stages past the table of seen flags have none, and never show the first-visit dot.
std::optional<std::string_view> VisibleKey(int eventStageIndex) {
    if (eventStageIndex < 0 || eventStageIndex >= std::ssize(EventButtons::KEY_VISIBLE_EVENTSTAGE)) return {};
    return EventButtons::KEY_VISIBLE_EVENTSTAGE.at(eventStageIndex);
}

}  // namespace

void EventButtons::Awake() {
    // The time left is written once a minute: a change of language writes it again at once, in the new units.
    FontManager::Instance().RegisteListener({this, [this] {
                                                 if (_timedEventStage) WriteEventStageTime(*_timedEventStage);
                                             }});
}

// Writes the time in two places, the long form in the popup and the short one on the button, and
// hands back the span so that TimeUpdate can judge the end from the same reading. The span is that
// of the current event stage; the index only chooses where it is written.
TimeSpan EventButtons::WriteEventStageTime(int eventStageIndex) {
    const Ref<StageManager> stages = Game().stageManager;
    const TimeSpan left = stages->GetRemainOpendEventStageTime(stages->CurrentEventStageId());
    Hud().Popups().RefreshTimerInEventPopupView(eventStageIndex, LongTime(left));
    eventStageButtons.at(eventStageIndex)->timeText->SetText(ShortTime(left));
    return left;
}

Routine EventButtons::TimeUpdate(int eventStageIndex) {
    // Remembered for the language listener in Awake, which has no index of its own.
    _timedEventStage = eventStageIndex;
    while (true) {
        const TimeSpan left = WriteEventStageTime(eventStageIndex);
        // An ended event takes its button away; its stage, if the player is there, runs on until it is left.
        if (left.TotalSeconds() < 0 && !Game().stageManager->IsEventStage()) {
            // Forgotten before the button goes, so that a later change of language does not write
            // to a hidden button.
            _timedEventStage.reset();
            co_return InActiveEventStageButton(eventStageIndex);
        }
        // While the player stays on the event stage after its end, the loop keeps writing zeros
        // here, and the button goes at the first pass after the player has left, at most a minute
        // later.
        co_await WaitForSeconds(TIME_UPDATE_SECONDS);
    }
}

void EventButtons::ActiveEventStageButton(bool isPlayShowBtn, int eventStageIndex) {
    if (eventStageIndex < 0 || eventStageIndex >= std::ssize(eventStageButtons)) return;
    const Ref<HudButton>& button = eventStageButtons[eventStageIndex];
    // A button already shown keeps its running countdown, and neither the popup nor the dot is
    // checked again.
    if (button->IsShown()) return;
    // The event buttons share one routine name, so the countdown of an earlier button ends before
    // this one starts.
    StopRoutine("TimeUpdate");
    // Shown before the countdown starts, because the countdown hides the button if the event has
    // already ended; the other order could leave an ended event's button on the screen.
    button->Show(isPlayShowBtn);
    StartRoutine("TimeUpdate", TimeUpdate(eventStageIndex));
    if (const Ref<EventPopupView> popup = PopupOf(eventStageIndex)) popup->CheckAnyoneCompleteQuest();
    if (const auto key = VisibleKey(eventStageIndex); !key)
        DebugLogger::LogError("KEY_VISIBLE_EVENTSTAGE.length error");
    else if (!Preferences::GetBool(*key))
        RefreshReddot(eventStageIndex, true);
}

// Hides the button but leaves the countdown running: that ends by itself in TimeUpdate or is
// replaced in ActiveEventStageButton.
void EventButtons::InActiveEventStageButton(int stageIndex) {
    if (stageIndex < 0 || stageIndex >= std::ssize(eventStageButtons)) return;
    eventStageButtons[stageIndex]->Hide();
}

void EventButtons::OpenEventStageUI(int stageId) {
    if (Singletons::transitionManager()->IsTransitioning()) return;
    SetFirstVisible(stageId);
    Hud().Popups().Open(EPopupView::EVENTSTAGE, stageId);
}

void EventButtons::CloseEventStageUI(int stageId) { Hud().Popups().Close(EPopupView::EVENTSTAGE, stageId); }

// Takes a stage id, not an index, and turns it into the index that the keys and popups use. The
// click is reported on the first visit only, and the flag is set even when reporting is switched
// off.
void EventButtons::SetFirstVisible(int stageId) {
    const int index = Game().stageManager->GetStageIndex(stageId);
    if (const auto key = VisibleKey(index); key && !Preferences::GetBool(*key)) {
        if (Game().Buttons().IsInvokeAnalyticsForEventStageButtonClick())
            AnalyticsHelper::Offer(EOfferId::EventButton, EInteractionType::Click, stageId);
        // Set before the quests are checked below, since RefreshReddot reads this flag and would
        // keep the dot on while it is still false.
        Preferences::SetBool(*key, true);
    }
    if (const Ref<EventPopupView> popup = PopupOf(index)) popup->CheckAnyoneCompleteQuest();
}

void EventButtons::RefreshReddot(int eventStageIndex, bool isActive) {
    if (eventStageIndex < 0 || eventStageIndex >= std::ssize(eventStageButtons)) return;
    const Ref<HudButton>& button = eventStageButtons[eventStageIndex];
    const auto key = VisibleKey(eventStageIndex);
    // Until the popup has been seen, the dot stays whatever the quests say.
    button->reddot->SetActive(isActive || (key && !Preferences::GetBool(*key)));
}
