#include "ui/hud/areas/event_buttons.h"

#include "engine/core/format.h"
#include "engine/ui/text_label.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"

namespace {

constexpr float TIME_UPDATE_SECONDS = 60;

std::string LongTime(TimeSpan left) {
    return left.TotalSeconds() < 0 ? "0d 0h 0m" : Format("{0}d {1}h {2}m ", left.Days(), left.Hours(), left.Minutes());
}

std::string ShortTime(TimeSpan left) {
    if (left.TotalSeconds() < 0) return "0m";
    if (left.Days() > 0) return Format("{0}d {1}h ", left.Days(), left.Hours());
    return left.Hours() > 0 ? Format("{0}h {1}m ", left.Hours(), left.Minutes()) : Format("{0}m ", left.Minutes());
}

}  // namespace

EventButtons& UIManager::Events() { return Area<EventButtons>(); }

Routine EventButtons::TimeUpdate(int eventStageIndex) {
    const Ref<StageManager> stages = Game().stageManager;
    while (true) {
        const TimeSpan left = stages->GetRemainOpendEventStageTime(stages->CurrentEventStageId());
        Hud().Popups().RefreshTimerInEventPopupView(eventStageIndex, LongTime(left));
        eventStageButtons.at(eventStageIndex)->timeText->SetText(ShortTime(left));
        co_await WaitForSeconds(TIME_UPDATE_SECONDS);
    }
}

void EventButtons::ActiveEventStageButton(bool, int) { NotBuiltYet("EventButtons::ActiveEventStageButton"); }

void EventButtons::InActiveEventStageButton(int) { NotBuiltYet("EventButtons::InActiveEventStageButton"); }

void EventButtons::OpenEventStageUI(int, bool) { NotBuiltYet("EventButtons::OpenEventStageUI"); }

void EventButtons::CloseEventStageUI(int) { NotBuiltYet("EventButtons::CloseEventStageUI"); }
