/*
 * Shows the rolling offer's button and countdown, opens and closes its screen, and starts its
 * tutorial. Awake registers a close and a reopen action with ContentsStack, both built on the
 * public methods. OpenRollingOfferButtonUI picks its path by the offer's state: it waits out a
 * cool-down and calls itself again, begins a cool-down when the chain is used up, or shows the
 * button and starts the tutorial routine.
 */
#include "ui/hud/areas/rolling_offer_hud.h"

#include "engine/ui/text_label.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/timer_text.h"
#include "ui/kit/locale/font_manager.h"

namespace {

constexpr float TUTORIAL_RETRY_SECONDS = 1;

// The offer's instants are UTC, so they are compared with the event clock, never with the local one.
bool IsCoolingDown() { return TimerManager::GetCurrentTime() < RollingOfferManager::ClosedDate(); }

}  // namespace

RollingOfferHud& UIManager::RollingOffer() { return Area<RollingOfferHud>(); }

void RollingOfferHud::Awake() {
    const auto close = [this](EContents, Callback<> done) {
        RollingOfferClose(done);
        return true;
    };
    // Reopening is forced, yet it can still return false, as when the offer is no longer active.
    const auto reopen = [this](EContents, Callback<> done) { return RollingOfferOpen(true, done); };
    ContentsStack::Register(EContents::RollingOffer, this, {close, reopen});
    // The countdown is written once a minute: a change of language writes it again at once, in the new units.
    FontManager::Instance().RegisteListener({this, &RollingOfferHud::RewriteTimer});
}

void RollingOfferHud::RewriteTimer() {
    // Before the first refresh there is no value, and nothing is written.
    if (_shownMinutes) RefreshRollingOfferTimer(*_shownMinutes);
}

bool RollingOfferHud::RollingOfferOpen(bool isForceOpen, Callback<> complete) {
    const bool playing = TutorialManager::IsPlayingType(ETutorialType::RollingOffer);
    // On false, complete is not called from here, so the caller must act on the result.
    if (!RollingOfferManager::RollingOfferActive() || !Common::Helper::ShowEnable(isForceOpen, playing)) return false;
    // The popup is stacked when it is forced or when its own tutorial is playing.
    Hud().Popups().Open(EPopupView::ROLLING_OFFER, 0, isForceOpen || playing, complete);
    Hud().Counters().SetMaxMoneyCount();
    Hud().Counters().ActiveCurrencyAtRollingOffer(true);
    return true;
}

void RollingOfferHud::RollingOfferClose(Callback<> complete) {
    Hud().Popups().Close(EPopupView::ROLLING_OFFER);
    Hud().Counters().ActiveCurrencyAtRollingOffer(false);
    Hud().Counters().SetMainMoneyCount();
    // Comes last, so whatever follows finds the popup closed and the counters back to the main
    // ones.
    complete();
}

void RollingOfferHud::OpenRollingOfferButtonUI(bool isAnimation) {
    if (!RollingOfferManager::RollingOfferActive()) return;
    if (IsCoolingDown()) {
        // The handle keeps repeated calls from starting a second wait; the isAnimation of the
        // first call stands.
        if (!_closeTimeWait) _closeTimeWait = StartRoutine(RollingOfferCloseTimeWait(isAnimation));
    } else if (!RollingOfferManager::RollingOfferOpenEnable()) {
        // The chain is used up, so what is left of its period gives way to the cool-down.
        if (RollingOfferManager::OpenedDate() <= TimerManager::GetCurrentTime()) return;
        // Zero leaves nothing of the open period, and the cool-down is then set to its full
        // CloseTime. The button is not shown on this path.
        RollingOfferManager::OpenTimerReset(0);
        RollingOfferManager::CloseTimerReset(RollingOfferManager::CloseTime());
    } else if (!button->IsShown()) {
        button->Show(isAnimation);
        // Stopped by name first, so that only one tutorial routine runs at a time.
        StopRoutine("PlayRollingOfferTutorial");
        StartRoutine("PlayRollingOfferTutorial", PlayRollingOfferTutorial());
    }
}

Routine RollingOfferHud::RollingOfferCloseTimeWait(bool isAnimation) {
    co_await WaitWhile(IsCoolingDown);
    // Goes through the whole check again instead of showing the button, since the offer may have
    // ended during the wait.
    OpenRollingOfferButtonUI(isAnimation);
}

Routine RollingOfferHud::PlayRollingOfferTutorial() {
    const auto isDue = [] { return TutorialManager::IsEnableTutorial(ETutorialType::RollingOffer); };
    while (isDue()) {
        co_await Common::Helper::ShowEnableWait();
        // With the button hidden the tutorial has nothing to point at, so it gives up its place in
        // line and the loop looks again a second later.
        if (isDue() && !button->IsShown()) TutorialManager::LeaveLine(ETutorialType::RollingOffer);
        // isDue is asked afresh because the wait above may have outlasted it; a refused StartLead
        // leads to another try.
        if (isDue() && button->IsShown() && TutorialManager::StartLead(ETutorialType::RollingOffer)) break;
        co_await WaitForSeconds(TUTORIAL_RETRY_SECONDS);
    }
}

void RollingOfferHud::CloseRollingOfferButton() { button->Hide(); }

void RollingOfferHud::RefreshRollingOfferTimer(float minutes) {
    // Kept so that RewriteTimer can repeat the same value in another language.
    _shownMinutes = minutes;
    const TimerText time = RefreshTimerDayUIText(minutes);
    button->timeText->SetText(time);
    Hud().Popups().RefreshTimer(EPopupView::ROLLING_OFFER, time);
}
