#include "ui/hud/rewarded_ad.h"

#include "engine/core/runtime.h"
#include "game/session/feature_hooks.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "ui/hud/ui_manager.h"
#include "world/player/screen/joystick.h"

namespace RewardedAd {

namespace {

struct Watching {
    // The guard of the HUD that the ad began on, kept until its result: a HUD built since has no ad running.
    Ref<GameObject> guard;
    Event<>::Id closed{};
};

Watching& Current() { return PerRun<Watching>(); }

// The guard comes down as soon as the ad has left the screen, though its result may come a while later: a key or
// finger pressed from then on walks the chef. What was held before it came down counts no more.
void LowerTheGuard() {
    if (!Hud().adScreenGuard->ActiveSelf()) return;
    Hud().adScreenGuard->SetActive(false);
    Singletons::joystick()->Clear();
}

}  // namespace

bool IsRunning() {
    const Ref<GameObject>& guard = Current().guard;
    return guard && guard == Hud().adScreenGuard;
}

bool Watch(RewardedPlacement placement, Callback<> grant, Options options) {
    if (IsRunning()) return false;
    Current().guard = Hud().adScreenGuard;
    Hud().adScreenGuard->SetActive(true);
    Current().closed = AdManager::OnRewardedAdClosed().Add(Hud(), [] { LowerTheGuard(); });

    const auto finish = [placement, grant, delay = options.offerDelay, leadsToOffer = options.leadsToOffer,
                         done = options.done](bool earned) {
        earned = earned && IsRunning();
        AdManager::OnRewardedAdClosed().RemoveById(std::exchange(Current().closed, {}));
        if (earned) {
            grant();
            // Whatever goes wrong here, the guard has to come down.
            Guarded("RewardedAd", [&] {
                if (leadsToOffer) Game().Hooks().CompleteRewardAd(delay);
                AnalyticsForStageData::SetShowRewardAdCount(placement);
            });
        }
        Current().guard = {};
        LowerTheGuard();
        done(earned);
    };
    AdsHelper::RewardedVideo::Show(EnumName(placement), options.extInfo, {Hud(), finish});
    return true;
}

}  // namespace RewardedAd
