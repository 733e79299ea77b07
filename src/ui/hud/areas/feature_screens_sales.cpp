/*
 * Opens and closes the sales challenge's screen at once, without doors. Opening can be refused,
 * which the result tells; otherwise the main counter is turned to the current money and three
 * counters are switched off in both columns. Closing puts back the counters and the main money
 * that the stage usually shows.
 */
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/popup_view.h"

bool FeatureScreens::OpenSalesChallengeNoTransition(bool isForceOpen, Callback<> complete) {
    using enum ETutorialType;
    // While either tutorial plays, the popup is opened as forced even if the caller did not ask
    // for it.
    const bool playing = TutorialManager::IsPlayingType({SalesChallenge, SalesChallengeGaugeReward});
    if (!Common::Helper::ShowEnable(isForceOpen, playing)) return false;
    Hud().Popups().Open(EPopupView::SALES_CHALLENGE, 0, isForceOpen || playing, std::move(complete));
    HudCounters& counters = Hud().Counters();
    counters.SetMoneyCount(Game().CurMoneyIndex());
    for (const auto& view : {counters.currencyView, counters.currencyEffectView}) {
        for (const ECurrencyUIType type : {ECurrencyUIType::Money, ECurrencyUIType::Jewel, ECurrencyUIType::Token})
            view->InActiveCurrency(type);
        // Refreshed once per column, after the three counters are out.
        view->Refresh();
    }
    return true;
}

void FeatureScreens::CloseSalesChallengeNoTransition(Callback<> complete) {
    Hud().Popups().Close(EPopupView::SALES_CHALLENGE);
    Hud().Counters().ActiveCurrencyAtPopup(false);
    Hud().Counters().SetMainMoneyCount();
    complete();
}
