/*
 * Plays no ad: each show starts a timer of SHOW_SECONDS and then reports success.
 */
#include "services/ads/stand_in_adapters.h"

#include "app/user/user.h"
#include "services/ads/ad_timers.h"

namespace {

constexpr float SHOW_SECONDS = 1;

}  // namespace

void DummyAdapter::ShowInterstitial(Callback<bool> callback, Text, bool, float) {
    AdTimers::After(SHOW_SECONDS, {this, [callback] { callback(true); }});
}

void DummyAdapter::ShowRewardedVideo(Callback<Code> callback, Text, bool, float) {
    AdTimers::After(SHOW_SECONDS, {this, [callback] {
                                       // Stored before the callback, so that code run by it
                                       // already finds the new ad time.
                                       User::SetLastAdTime(DateTime::Now());
                                       callback(Code::REWARED);
                                   }});
}
