#include "engine/ui/controls/button.h"
#include "platform/desktop/ads/ad_card.h"
#include "platform/desktop/ads/ad_house.h"
#include "services/ads/dis_manager.h"
#include "services/ads/intervals/diswp_view.h"
#include "support/game_driver.h"

namespace {

// Long enough for a show that waits for its ad to load.
constexpr float AD_PATIENCE_SECONDS = 6;
// The result of a rewarded ad comes half a second after the ad has gone.
constexpr float RESULT_SECONDS = 0.5f;
constexpr int RELAY_FRAMES = 3;

}  // namespace

bool GameDriver::IsAdShowing() { return static_cast<bool>(AdHouse::Current().Card()); }

void GameDriver::WatchAd(Where where) {
    AwaitAd(where);
    AwaitAdResult(where);
}

void GameDriver::CloseAd(Where where) {
    AwaitAd(where);
    Tap("AdCard/Close", where);
    AwaitAdResult(where);
}

void GameDriver::AwaitAd(Where where) {
    if (!Eventually([this] { return IsAdShowing(); }, AD_PATIENCE_SECONDS)) Fail("no ad came", where);
}

void GameDriver::AwaitAdResult(Where where) {
    RunUntil([this] { return !IsAdShowing(); }, USUAL_LIMIT, where);
    RunFor(RESULT_SECONDS);
    Step(RELAY_FRAMES);
}

// The button is worked directly, as the test's own finger may be down somewhere.
void GameDriver::SitThroughAdBreak() {
    if (!sitsThroughAdBreaks || !DISManager::IsInAdBreak()) return;
    if (const auto popup = FindObjectOfType<DISWPView>()) popup->BTN_OK->onClick.Raise();
    for (float waited = 0; waited < USUAL_LIMIT && DISManager::IsInAdBreak(); waited += frameSeconds) PlayFrame();
}
