/*
 * Shows an app-open ad to a player who returns after a long enough absence. Init puts one
 * controller on an object that outlives scene changes; it notes the time of each pause and decides
 * on resume. The locks that the other ad code sets through SetLock share the per-run State with it
 * and veto the ad.
 */
#include "app/user/user.h"
#include "engine/engine.h"
#include "services/ads/ad_memory_guard.h"
#include "services/ads/ads_helper.h"
#include "services/ads/app_open_ad_manager.h"
#include "statics/remote_config/remote_config_helper.h"

namespace AdsHelper_Paused {
namespace {

constexpr double MEMORY_WATCH_SECONDS = 20;

struct State {
    bool isInited = false;
    int lockPlacements = 0;
};

class ResumeAdController : public Component {
public:
    explicit ResumeAdController(float interval) : _interval(interval) {}

    void OnApplicationPause(bool paused) override {
        if (paused)
            _lastTimePaused = DateTime::Now();
        else if (IsDue())
            StartRoutine(ShowAd());
    }

private:
    // With an interval of 30, a return after 45 seconds is due and one after 20 is not.
    bool IsDue() const {
        return !User::NoAds() && (DateTime::Now() - _lastTimePaused).TotalSeconds() >= _interval &&
               PerRun<State>().lockPlacements == 0;
    }

    Routine ShowAd() {
        co_await NextFrame();
        co_await NextFrame();
        // Asked again because a lock may have been taken, or the ads bought away, during the two
        // frames.
        if (!IsDue() || AdMemoryGuard::ShouldSkipAd()) co_return;
        AppOpenAdManager::Instance().ShowAdIfAvailable();
        _memoryWatch.Stop();
        _memoryWatch = StartRoutine(CleanUpAfterAd());
    }

    static Routine CleanUpAfterAd() {
        const double deadline = Time::RealNow() + MEMORY_WATCH_SECONDS;
        // The ad counts as shown only once it has opened, so "not showing" means "over" only after
        // it was seen. The deadline ends the watch if it never opens.
        for (bool wasSeen = false; Time::RealNow() < deadline; co_await NextFrame()) {
            if (AppOpenAdManager::Instance().IsShowingAd()) {
                wasSeen = true;
            } else if (wasSeen) {
                AdMemoryGuard::TriggerAfterAdShow();
                co_return;
            }
        }
    }

    float _interval;
    DateTime _lastTimePaused = DateTime::Now();
    RoutineHandle _memoryWatch;
};

}  // namespace

void Init() {
    // The first call counts even when it then finds the feature off, so the remote configuration
    // must be there before it.
    if (std::exchange(PerRun<State>().isInited, true)) return;
    if (RemoteConfigHelper::GetToInt("PD_ON") != 1 || User::NoAds()) return;
    const Ref<GameObject> object = GameObject::Create("PausedAd");
    DontDestroyOnLoad(object);
    object->AddComponent<ResumeAdController>(RemoteConfigHelper::GetToFloat("PD_INTERVAL"));
}

void SetLock(ELockPlacement placement, bool lockStatus) {
    int& locks = PerRun<State>().lockPlacements;
    // One bit for each placement: 1 and 2 held together make 3, and releasing 1 leaves 2. This is
    // no counter, so one release undoes any number of takes by the same placement.
    locks = lockStatus ? locks | ToInt(placement) : locks & ~ToInt(placement);
}

}  // namespace AdsHelper_Paused
