#include "ui/hud/rewarded_ad.h"

#include "game/session/feature_hooks.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "ui/hud/ui_manager.h"
#include "world/player/screen/joystick.h"

namespace RewardedAd {

bool IsRunning() { return Hud().adScreenGuard->ActiveSelf(); }

bool Watch(RewardedPlacement placement, Callback<> grant, Options options) {
    if (IsRunning()) return false;
    Hud().adScreenGuard->SetActive(true);

    const auto finish = [placement, grant, delay = options.offerDelay, leadsToOffer = options.leadsToOffer,
                         done = options.done](bool earned) {
        earned = earned && IsRunning();
        if (earned) {
            grant();
            // Whatever goes wrong here, the guard has to come down.
            Guarded("RewardedAd", [&] {
                if (leadsToOffer) Game().Hooks().CompleteRewardAd(delay);
                AnalyticsForStageData::SetShowRewardAdCount(placement);
            });
        }
        Hud().adScreenGuard->SetActive(false);
        Singletons::joystick()->Clear();
        done(earned);
    };
    AdsHelper::RewardedVideo::Show(EnumName(placement), options.extInfo, {Hud(), finish});
    return true;
}

}  // namespace RewardedAd
