/*
 * Answers whether an interstitial or the banner may appear now, and starts them.
 * StartIntervalInterstitials hands DISManager a context whose questions lead back to
 * InterstitialReady and whose show request leads to ShowInterstitialAds. The banner takes its own
 * path through a named routine that loads, waits and then shows.
 */
#include "services/ads/ad_gate_keeper.h"

#include "app/build_setting.h"
#include "features/progression/tutorial_manager.h"
#include "game/flow/flow_progress.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "services/ads/ads_helper.h"
#include "services/ads/intervals/diswp_view.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"

namespace Interstitial = AdsHelper::Interstitial;

AdGateKeeper& GameManager::AdGates() { return Own(_adGates); }

bool AdGateKeeper::CheckInterstitialTime() {
    if (_enableInterstitialCoroutine) return true;
    const int rule = _game.Switches().abFirstInterstitial;
    // The assignment stores the answer as well as returning it, so a later call skips the
    // conditions once they have held. Rule 0 looks at a flow gate and rule 1 at the guide's step;
    // with any other rule, leaving the first stage is the one way in.
    return _enableInterstitialCoroutine = _game.IsPastFirstStage() ||
                                          (rule == 0 && _game.Flow().HasPassed(FlowGates::INTERSTITIAL_OPEN)) ||
                                          (rule == 1 && Guides().guideIndex >= ToInt(GuideStep::Create_Table2));
}

bool AdGateKeeper::InterstitialReady() {
    // CheckInterstitialTime opens for good, while the other conditions describe this moment and
    // can turn false again on the next call.
    return CheckInterstitialTime() && !TutorialManager::IsPlaying() && TutorialManager::WaitingCount() == 0 &&
           !Singletons::transitionManager()->IsTransitioning() && !CurPlayer().isAreaEnter && !Hud().IsStoreOpen() &&
           GameCamera().EnableFocus() && !CafeOpening::IsPlaying();
}

bool AdGateKeeper::IsNoBanner() const { return Interstitial::HasNoAds() && _game.Switches().abYesBanner == 0; }

void AdGateKeeper::ShowInterstitialAds(Callback<> doneCallback) {
    // The flag has to be read before it is set, or no interstitial would count as the first.
    const bool isFirst = !OneTimeFlags::ShowFirstInterstitial.IsSet();
    OneTimeFlags::ShowFirstInterstitial.Set();
    _game.StartRoutine(Hud().Interstitials().OpenInterstitial(isFirst, std::move(doneCallback)));
}

void AdGateKeeper::StartBanner() {
    if (!Interstitial::HasNoAds() || _game.Switches().abYesBanner == 1)
        _game.RestartRoutine("WaitShowBanner", WaitShowBanner());
}

Routine AdGateKeeper::WaitShowBanner() {
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    co_await WaitUntil(AdsHelper::Banner::IsLoaded);
    const bool skipsAds = BuildSetting::IS_DEV && Preferences::GetBool("ah_is_sk");
    // HasNoAds is asked after the wait, so a change made while the banner was loading still
    // counts. The preference for skipping ads has an effect in a development build alone.
    if (!Interstitial::HasNoAds() && !skipsAds) AdsHelper::Banner::Show();
}

void AdGateKeeper::StartIntervalInterstitials() {
    struct Context final : DISContext {
        bool IsEnableInterstitial() const override { return !Interstitial::HasNoAds(); }
        // A break waits for a real pause, as an offer does, whether it is announced or leads straight into the ad.
        static bool IsCalm() { return PlayerAttention::MayABreakComeByItself(); }
        bool IsInterstitialReady() const override {
            // The memory check comes last, so it is consulted just when an ad is ready and the
            // game would allow it.
            return Interstitial::IsAdReady() && Game().AdGates().InterstitialReady() && IsCalm() &&
                   !Interstitial::ShouldSkipByLowMemory();
        }
        void TryShowInterstitial(Callback<> done) override { Game().AdGates().ShowInterstitialAds(std::move(done)); }
        void RequestRewardDistribution(int amount) override { Game().Wallets().AddMoneyWithSave(amount, true); }
        std::string GetPopupViewPrefabPath() const override { return DISWPView::PATH; }
        bool AutoInterstitialExposure() const override { return true; }
    };
    // The pacing's state stays off the screen, in a developer run too.
    DISManager::Init(std::make_unique<Context>(), false);
    // Init comes first because it hands over the context that the pacing questions.
    DISManager::Start();
}
