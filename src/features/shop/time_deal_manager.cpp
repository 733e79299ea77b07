/*
 * Keeps a deal's state for one run and switches it on and off. AddWatchCount decides when
 * ActiveTimeDeal runs, and that sets the timer which calls DeactiveTimeDeal.
 */
#include "features/shop/time_deal_manager.h"

#include "app/user/user.h"
#include "engine/tween/tweens.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/areas/offer_popups.h"

namespace TimeDealManager {

namespace {

struct State {
    bool isFirstWatch = false, isActive = false;
    int watchCount = 0, popupActiveCount = 0;
};

State& The() { return PerRun<State>(); }

}  // namespace

bool IsFirstWatch() { return The().isFirstWatch; }
int WatchCount() { return The().watchCount; }
bool IsActive() { return The().isActive; }
int PopupActiveCount() { return The().popupActiveCount; }
bool Activeable() { return The().isFirstWatch && The().watchCount >= WatchCountLimit; }

void AddWatchCount() {
    State& state = The();
    if (User::NoAds() || state.isActive) return;
    // The first watch sets the flag and starts a deal without being counted. After that deal, the
    // 20th counted watch starts the next.
    if (!std::exchange(state.isFirstWatch, true)) return ActiveTimeDeal();
    ++state.watchCount;
    if (Activeable()) ActiveTimeDeal();
}

// Doesn't look for a running deal itself; AddWatchCount does so before calling.
void ActiveTimeDeal() {
    State& state = The();
    state.isActive = true;
    ++state.popupActiveCount;
    Hud().Offers().ShowTimeDealBtn();
    Hud().Offers().OpenTimeDealPopupView();
    AnalyticsHelper::Offering().IsTimeDealOffering = true;
    Tweens::After(&Hud().Offers(), ActiveSeconds, DeactiveTimeDeal);
}

void DeactiveTimeDeal() {
    State& state = The();
    // isFirstWatch stays set, so the next deal has to be earned by count.
    state.watchCount = 0;
    state.isActive = false;
    AnalyticsHelper::Offering().IsTimeDealOffering = false;
}

}  // namespace TimeDealManager
