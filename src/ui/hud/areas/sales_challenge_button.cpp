/*
 * Opens, closes and refreshes the sales challenge button of the HUD. Opening resets the button to
 * its title without a reddot, shows it, then fills in score and rank from the manager and hands
 * over to the tutorial. The refresh methods can also be called on their own, and do nothing while
 * their target is null.
 */
#include "engine/render/particle_system.h"
#include "engine/ui/text_label.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/timer_text.h"

namespace {

constexpr float TUTORIAL_DELAY_AFTER_POP = 0.7f;

}  // namespace

bool EventButtons::IsSalesChallengeButtonShown() const {
    return salesChallengeButton && salesChallengeButton->IsShown();
}

void EventButtons::OpenSalesChallengeButton(bool isAnimation) {
    // A call while the button already shows changes nothing, so a rank or reddot set since it
    // opened is not reset.
    if (!SalesChallengeManager::Active() || !salesChallengeButton || IsSalesChallengeButtonShown()) return;
    ShowSalesChallengeRank(false);
    SetSalesChallengeReddot(false);
    salesChallengeButton->Show(isAnimation);
    const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance();
    // Without a manager the button stays shown, but score, rank and tutorial are skipped.
    if (!manager) return;
    RefreshSalesChallengeScore(manager->RankInfoCtrl().Score());
    RefreshSalesChallengeRank(manager->RankInfoCtrl().Rank());
    // An animated opening passes 0.7 as the delay, an immediate one 0.
    manager->PlayTutorialOpenButton(isAnimation ? TUTORIAL_DELAY_AFTER_POP : 0);
}

void EventButtons::CloseSalesChallengeButton() {
    if (!salesChallengeButton) return;
    salesChallengeButton->particle->Stop();
    ShowSalesChallengeRank(false);
    SetSalesChallengeReddot(false);
    salesChallengeButton->Hide();
}

// Title and rank are switched together, so one shows at a time.
void EventButtons::ShowSalesChallengeRank(bool showRank) {
    if (!salesChallengeButton) return;
    salesChallengeTitle->SetActive(!showRank);
    salesChallengeRank->SetActive(showRank);
}

void EventButtons::SetSalesChallengeReddot(bool shown) {
    if (salesChallengeButton) salesChallengeButton->reddot->SetActive(shown);
}

void EventButtons::RefreshSalesChallengeScore(int amount) {
    if (salesChallengeScoreText) Common::Helper::SetCountText(amount, salesChallengeScoreText);
}

void EventButtons::RefreshSalesChallengeRank(int amount) {
    // Rank 3 reads "RANK 3"; this sets only the text, not whether the rank or the title shows.
    if (salesChallengeRankText) salesChallengeRankText->SetText(Format("RANK {0}", amount));
}

void EventButtons::RefreshSalesChallengeTimer(float time) {
    // The time goes to the view rather than the button, so it depends only on the view being
    // there.
    if (salesChallengeView)
        salesChallengeView->RefreshTimer(std::string(std::string_view(RefreshTimerDayUIText(time))));
}

void EventButtons::OnClickSalesChallenge() { Hud().Screens().OpenSalesChallengeNoTransition(false); }
