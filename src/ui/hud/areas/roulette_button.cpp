/*
 * Shows or hides the roulette button, sets its icon to the wheel's state, and retries the wheel's
 * tutorial until it starts or is no longer due.
 */
#include "features/events/roulette/roulette_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

namespace {

constexpr float TUTORIAL_RETRY_SECONDS = 1;

}  // namespace

void EventButtons::ActiveRouletteBtn(bool active) {
    if (!rouletteButton) return;
    const bool shown = RouletteManager::RouletteActive() && active;
    if (shown) {
        rouletteButton->Show(false);
        // Made now, so that the icon tells of the wheel's state from the start.
        RouletteManager::Instance();
        if (TutorialManager::IsEnableTutorial(ETutorialType::Roulette)) {
            // Replaces a try still pending from an earlier call, so that two do not run side by
            // side.
            StopRoutine("PlayRouletteTutorial");
            StartRoutine("PlayRouletteTutorial", PlayRouletteTutorial());
        }
    } else {
        rouletteButton->Hide();
    }
}

Routine EventButtons::PlayRouletteTutorial() {
    co_await Common::Helper::ShowEnableWait();
    // Ends when the tutorial is not due, without calling StartLead, or when StartLead succeeds;
    // only a refusal goes on to the retry.
    if (!TutorialManager::IsEnableTutorial(ETutorialType::Roulette) ||
        TutorialManager::StartLead(ETutorialType::Roulette))
        co_return;
    co_await WaitForSeconds(TUTORIAL_RETRY_SECONDS);
    // Restarts under the same name, so the StopRoutine in ActiveRouletteBtn can still reach it.
    StartRoutine("PlayRouletteTutorial", PlayRouletteTutorial());
}

void EventButtons::RefreshRouletteIcon(ERouletteType curType, bool canSpinRv) {
    if (!rouletteButton) return;
    if (curType == ERouletteType::Normal) {
        rouletteButton->reddot->SetActive(true);
        rouletteX2->SetActive(false);
    } else if (curType == ERouletteType::Special) {
        // A special wheel lights the dot only while canSpinRv holds, whereas a normal one always
        // does.
        rouletteButton->reddot->SetActive(canSpinRv);
        rouletteX2->SetActive(true);
    }
}

void EventButtons::OnClickRoulette() { RouletteManager::Instance().ShowView(); }
