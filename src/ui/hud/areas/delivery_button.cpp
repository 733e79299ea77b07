// The delivery event's half of the event buttons.
#include "features/events/delivery/delivery_manager.h"
#include "features/events/delivery/delivery_view.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/timer_text.h"

namespace {

constexpr float TUTORIAL_RETRY_SECONDS = 1;
constexpr std::string_view TUTORIAL_ROUTINE = "PlayDeliveryTutorial";

}  // namespace

void EventButtons::OpenDeliveryButtonUI(bool isAnimation) {
    if (!DeliveryManager::DeliveryActive() || !deliveryButton || deliveryButton->IsShown()) return;
    // Started before IsOperating is asked, so that the first showing is judged with the clock
    // already running.
    if (!DeliveryManager::IsTimerStarted()) DeliveryManager::StartTimer();
    if (!DeliveryManager::IsOperating()) return;
    deliveryButton->Show(isAnimation);
    // Only the button's first popping in, when the table that brings it is built, calls for the pointing hand: a
    // game that loads with the button already earned has shown its player where it is.
    if (isAnimation && TutorialManager::IsEnableTutorial(ETutorialType::Delivery)) {
        // Ends an attempt that is still waiting, so that only one goes on retrying.
        StopRoutine(TUTORIAL_ROUTINE);
        StartRoutine(TUTORIAL_ROUTINE, PlayDeliveryTutorial());
    }
}

void EventButtons::CloseDeliveryButtonUI() {
    if (deliveryButton) deliveryButton->Hide();
}

// Tries to lead the player to the button, and starts itself anew after a second if it could not.
// It ends once the tutorial is no longer enabled or StartLead succeeds. While the button is hidden
// it calls LeaveLine instead, and keeps trying.
Routine EventButtons::PlayDeliveryTutorial() {
    co_await Common::Helper::ShowEnableWait();
    // Asked after the wait, since the tutorial may have been played in the meantime.
    if (!TutorialManager::IsEnableTutorial(ETutorialType::Delivery)) co_return;
    if (!deliveryButton->IsShown())
        TutorialManager::LeaveLine(ETutorialType::Delivery);
    else if (TutorialManager::StartLead(ETutorialType::Delivery))
        co_return;
    co_await WaitForSeconds(TUTORIAL_RETRY_SECONDS);
    StartRoutine(TUTORIAL_ROUTINE, PlayDeliveryTutorial());
}

void EventButtons::DeliveryOpen() {
    if (TutorialManager::IsEnableTutorial(ETutorialType::Delivery)) TutorialManager::Play(ETutorialType::Delivery, 1);
    if (!DeliveryManager::DeliveryActive() || !DeliveryManager::View()) return;
    DeliveryManager::View()->Show();
    Hud().Counters().ActiveCurrency(false, true);
    Hud().Counters().SetMainMoneyCount();
}

void EventButtons::DeliveryClose() {
    // The popup stays open while its own tutorial is playing.
    if (TutorialManager::IsPlayingType(ETutorialType::Delivery) || !DeliveryManager::View()) return;
    DeliveryManager::View()->Hide({});
    // Sets the counters for the stage that the player returns to: the first flag is true only on
    // an event stage.
    Hud().Counters().ActiveCurrency(Game().IsEventStage(), false);
    Hud().Counters().SetMainMoneyCount();
}

void EventButtons::RefreshDeliveryTimer(TimeSpan remainingTime) {
    // Formatted once for both places, so the button and the popup show the same time. Either may
    // be absent.
    const TimerText text = RefreshTimerDayUIText(remainingTime.TotalMinutes());
    if (deliveryButton && deliveryButton->timeText) deliveryButton->timeText->SetText(text);
    if (DeliveryManager::View()) DeliveryManager::View()->SetTimerText(text);
}
