/*
 * Decides from remote values whether an interstitial may show, and keeps the time its cooldown
 * counts from. CheckInterstitial goes through the main switch, the start stage, the interval and
 * the request count, reports a funnel step before each of them, and stops at the first refusal.
 * The interval runs from User::LastAdTime, which a closing rewarded ad moves; the count lives in a
 * window kept for the run.
 */
#include "services/ads/interstitial_rules.h"

#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "framework/extensions/collection_extensions.h"
#include "services/ads/ad_reports.h"
#include "statics/remote_config/remote_config.h"

using enum EInterstitialAdsFunnel;
using Statics::ExtensionMethod::RemoteConfigAsInt, Statics::ExtensionMethod::RemoteConfigAsString;

namespace InterstitialRules {
namespace {

constexpr char PAST_FIRST_KEY[] = "vrn_am_is_ifi";
constexpr int LEAST_INTERVAL = 5;

struct CountWindow {
    DateTime prvTime;
    int adCounter = 0;
};

int InterstitialInterval() { return RemoteConfigAsInt("IS_INTERVAL"); }

bool EnabledInterstitialIntervalWithA() {
    return RemoteConfigAsInt("IS_ITV_A_ON") == 1 && RemoteConfigExtension::GetRemoteConfigValue("IS_ITV_A");
}

bool Refuse(std::string_view reason) {
    Log::Info(Format("[Varnholt.AdManager.CheckInterstitial] {0}", reason));
    return false;
}

// A window admits the request that opens it and then as many as the limit.
bool CountRequest() {
    const std::vector<std::string> limits = ToStringList(RemoteConfigAsString("IS_N_SECSHOW"), ';');
    const int seconds = IntValue(ValueOrDefault(limits, 0)), count = IntValue(ValueOrDefault(limits, 1));
    CountWindow& window = PerRun<CountWindow>();
    // The window is timed from its opening, and later requests do not extend it. With "60;3" the
    // opening request and three more pass within 60 seconds, and the fifth is refused.
    if ((DateTime::Now() - window.prvTime).TotalSeconds() > seconds) {
        window = {DateTime::Now()};
        return true;
    }
    return window.adCounter++ < count ||
           Refuse(Format("More than {0} impressions were called per {1} seconds.", count, seconds));
}

}  // namespace

bool CheckInterstitial(int stage, bool checkInterstitial) {
    AdReports::Funnel(ADFN_ISC_2_ON);
    if (RemoteConfigAsInt("IS_ON") == 0) return Refuse("Is turned off.");
    if (!checkInterstitial) return true;

    AdReports::Funnel(ADFN_ISC_3_LV);
    if (stage < RemoteConfigAsInt("IS_START_LV"))
        return Refuse(Format("Failed to reach the exposure start stage. stage: {0}", User::Stage()));

    AdReports::Funnel(ADFN_ISC_4_INTER);
    // The first interstitial skips the interval. Its exemption is used up here, before the count,
    // so a request that the count refuses still spends it.
    if (IsFirstInterstitial())
        SetToNotFirstInterstitial();
    else if (!IsIntervalOver())
        return false;

    AdReports::Funnel(ADFN_ISC_5_N_N);
    return CountRequest();
}

// The key's presence is what counts, not its value.
bool IsFirstInterstitial() { return !Preferences::HasKey(PAST_FIRST_KEY); }
void SetToNotFirstInterstitial() { Preferences::SetInt(PAST_FIRST_KEY, 1); }

bool IsIntervalOver() {
    const double elapsed = (DateTime::Now() - User::LastAdTime()).TotalSeconds();
    // A remote interval of 2 still means a wait of 5 seconds.
    const bool isOver = elapsed >= std::max(LEAST_INTERVAL, InterstitialInterval());
    Log::Info(Format("[Varnholt.AdManager.IsIntervalOver] {0}: {1},  interval: {2}",
                     isOver ? "interval is over. timesec" : "During cooldown. timeSec", elapsed,
                     InterstitialInterval()));
    return isOver;
}

float RemainingInterstitialCooltime() {
    const TimeSpan left = User::LastAdTime().AddSeconds(InterstitialInterval()) - DateTime::Now();
    return std::max(0.f, static_cast<float>(left.TotalSeconds()));
}

void UpdateLastAdTimeAfterRewarded(DateTime displayStartTime) {
    const DateTime now = DateTime::Now(), before = User::LastAdTime();
    const double interval = InterstitialInterval();
    const float elapsed = std::max(0.f, static_cast<float>((displayStartTime - before).TotalSeconds()));
    const auto set = [&](std::string_view rule, DateTime time) {
        // The time is set before logging, so the cooltime in the log is already the new one.
        User::SetLastAdTime(time);
        Log::Info(
            Format("[Varnholt.ApplovinAdapter.RewardedVideoAdClosedEvent]  - {0} | now: {1},  "
                   "before-LastAdTime: {2},  after-LastAdTime: {3},  cooltime: {4}",
                   rule, now, before, time, RemainingInterstitialCooltime()));
    };
    // With an interval of 60 and IS_ITV_A at 20, a rewarded ad opened more than 30 seconds after
    // the last ad puts LastAdTime 40 seconds before now, which leaves 20 to wait. For one opened
    // sooner, the ad's own running time is added to LastAdTime, so the cooldown left at its start
    // is still left at its end.
    if (!EnabledInterstitialIntervalWithA())
        set("disabled Style A", now);
    else if (elapsed > interval / 2)
        set("run Style A", now.AddSeconds(RemoteConfigAsInt("IS_ITV_A") - interval));
    else
        set("run Org Value", before + (now - displayStartTime));
}

}  // namespace InterstitialRules
