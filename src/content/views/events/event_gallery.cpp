/*
 * Drives the sales challenge and the roulette into chosen states and registers each state as a
 * gallery picture. An entry pairs a preparation, which writes a save, with a script that plays the
 * game forward to the moment to be shown. The scripts build on one another, so a later state is
 * reached by running through the earlier ones: the super wheel's button needs a full special spin,
 * which needs a normal spin and its prize. They wait on conditions where the game decides the
 * moment, and for a fixed time where an effect should settle or be caught midway.
 */
#include "content/gallery.h"
#include "content/views/events/event_views.h"
#include "devtools/prepared_save.h"
#include "engine/io/preferences.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "features/events/sales_challenge_manager.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "statics/events/sales_challenge_tables.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popups.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

// Writes a save for an open shop in which the given tutorial, if there is one, is still to be
// played. Each With call returns the changed save, so its result has to be assigned; calling the
// save then applies it.
void PrepareLeading(std::optional<ETutorialType> unseen) {
    PreparedSave save = saves::OpenForBusiness().WithoutGuide().OnStage(1).WithJewels(50);
    if (unseen) save = save.WithTutorial(*unseen);
    save();
    Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
    Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, true);
}

void Prepare() { PrepareLeading({}); }

SalesChallengeManager& Sales() { return *SalesChallengeManager::Instance(); }

// The popup is opened only once the challenge is ready. The second wait asks for an active popup
// before it looks at the popup's animation, so the pointer is not used too early.
void OpenSales(GalleryRun& run) {
    run.RunUntil([] { return Sales().State() == ESalesChallengeState::Ready; });
    Hud().Screens().OpenSalesChallengeNoTransition(true);
    run.RunUntil([] { return Sales().ActivePopup() && !Sales().Popup()->IsAnimation(); });
}

// The score is added only after the start has had time to play, from two different sources, so
// that the picture shows a challenge under way.
void StartSales(GalleryRun& run) {
    OpenSales(run);
    Sales().Popup()->OnStart();
    run.RunFor(2);
    SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::FoodSell, 60, {});
    SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::TrashClean, 60, {});
    run.RunFor(1.5f);
}

void EndSales(GalleryRun& run) {
    StartSales(run);
    // Closing the timer by force ends the challenge at once, without waiting out its countdown.
    TimerManager::ForceClose(ETimerType::SalesChallenge);
    run.RunFor(2);
}

// Closes the offers that come by themselves as the stage opens, as a player would: a lead waits for them.
void CloseOffers() {
    // Popups whose kind maps to no product are not offers and stay open.
    for (const EPopupView kind : Hud().Popups().ActiveKinds())
        if (OfferPopups::ProductOf(kind) != EProductName::Unknown) Hud().Offers().ClosePopup(kind);
}

// A lead at the HUD button, once its hand has come to rest there.
void LeadAtButton(GalleryRun& run, ETutorialType type) {
    // The offers are closed inside the condition, so on every check, since another may open while
    // the wait goes on. The wait ends when the lead is playing and the button it points to is on
    // show.
    run.RunUntil([type] {
        CloseOffers();
        return TutorialManager::IsPlayingType(type) && Hud().Events().IsSalesChallengeButtonShown();
    });
    run.RunFor(1.5f);
}

void LeadToStart(GalleryRun& run) {
    LeadAtButton(run, ETutorialType::SalesChallenge);
    Hud().Screens().OpenSalesChallengeNoTransition(true);
    run.RunUntil([] { return Sales().ActivePopup() && !Sales().Popup()->IsAnimation(); });
    run.RunFor(1.5f);
}

void LeadToGaugeReward(GalleryRun& run) {
    OpenSales(run);
    Sales().Popup()->OnStart();
    run.RunFor(2);
    Sales().Popup()->OnClose(false);
    // The popup has to be gone before the score changes, as this lead is awaited at the HUD
    // button.
    run.RunUntil([] { return !Sales().ActivePopup(); });
    // The score is set to exactly what the first gauge reward asks for. If the table has no such
    // row, it is left alone.
    if (const auto* first = Statics::SalesChallengeGaugeRewardData::GetNextData(Sales().Type(), 1))
        Sales().RankInfoCtrl().ChangeScore(first->score);
    LeadAtButton(run, ETutorialType::SalesChallengeGaugeReward);
}

void OpenWheel(GalleryRun& run) {
    run.RunUntil([] { return Common::Helper::ShowEnable(); });
    RouletteManager::Instance().ShowView();
    run.RunUntil([] { return RouletteManager::Instance().View()->IsShown(); });
}

void SpinningWheel(GalleryRun& run) {
    OpenWheel(run);
    run.RunFor(0.5f);
    RouletteManager::Instance().OnClickSpin(false);
    run.RunFor(1.2f);
}

// Once the wheel has stopped, the reward's screen that says what it gave.
void WheelsPrize(GalleryRun& run) {
    SpinningWheel(run);
    run.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::GET_REWARD); }, 20);
    run.RunFor(1);
}

// After the first prize is closed, two waits follow in order: the view finishes its work, then the
// change of panel ends. Only then is the second spin started, with true for the special wheel. Its
// prize is closed too, so the script ends with the view at rest.
void SpecialWheel(GalleryRun& run) {
    WheelsPrize(run);
    Hud().Popups().ViewOf<GetRewardPopup>(EPopupView::GET_REWARD)->GetRewardPopupClose();
    run.RunUntil([] { return !RouletteManager::Instance().View()->IsBusy(); }, 20);
    run.RunUntil([] { return !RouletteManager::Instance().PanelChangeTransition(); }, 10);
    RouletteManager::Instance().OnClickSpin(true);
    run.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::GET_REWARD); }, 20);
    Hud().Popups().ViewOf<GetRewardPopup>(EPopupView::GET_REWARD)->GetRewardPopupClose();
    run.RunUntil([] { return !RouletteManager::Instance().View()->IsBusy(); }, 20);
}

// The HUD's wheel button, plain and then marked "x2" once the super wheel is on.
void WheelsButton(GalleryRun& run) {
    run.RunUntil([] { return Hud().Events().rouletteButton->IsShown() && Common::Helper::ShowEnable(); }, 30);
    run.RunFor(1);
}

void SuperWheelsButton(GalleryRun& run) {
    SpecialWheel(run);
    // The wheel's screen must be closed before the picture, or it would cover the HUD button.
    RouletteManager::Instance().OnClickClose();
    run.RunUntil([] { return !RouletteManager::Instance().View()->IsShown(); }, 10);
    run.RunFor(1);
}

}  // namespace

void RegisterEventGallery() {
    Gallery::AddView("events/sales_ready", OpenSales).InGame(Prepare);
    Gallery::AddView("events/sales_started", StartSales).InGame(Prepare);
    Gallery::AddView("events/sales_finished", EndSales).InGame(Prepare);
    Gallery::AddView("events/sales_lead_button", [](GalleryRun& run) {
        LeadAtButton(run, ETutorialType::SalesChallenge);
    }).InGame([] { PrepareLeading(ETutorialType::SalesChallenge); });
    Gallery::AddView("events/sales_lead_start", LeadToStart).InGame([] {
        PrepareLeading(ETutorialType::SalesChallenge);
    });
    Gallery::AddView("events/sales_lead_gauge", LeadToGaugeReward).InGame([] {
        PrepareLeading(ETutorialType::SalesChallengeGaugeReward);
    });
    Gallery::AddView("events/wheel_rest", OpenWheel).InGame(Prepare);
    Gallery::AddView("events/wheel_spinning", SpinningWheel).InGame(Prepare);
    Gallery::AddView("events/wheel_prize", WheelsPrize).InGame(Prepare);
    Gallery::AddView("events/wheel_special", SpecialWheel).InGame(Prepare);
    Gallery::AddView("events/wheel_button", WheelsButton).InGame(Prepare);
    Gallery::AddView("events/wheel_button_super", SuperWheelsButton).InGame(Prepare);
}
