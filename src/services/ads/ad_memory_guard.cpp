/*
 * Decides whether there is memory enough for an ad and hands freed pages back to the system at
 * moments that disturb little. Triggers start CleanUp, which runs for several frames and is held
 * back by cooldowns; explicit requests go to ServeRequests, which waits for as long as it takes.
 * Both reach StartUnload, and they stay out of each other's way through isPreparing and
 * isUnloading. A warning from the system makes a cleanup urgent, which shortens its cooldowns.
 */
#include "services/ads/ad_memory_guard.h"

#include "app/app.h"
#include "app/performance/auto_frame_rate.h"
#include "engine/engine.h"
#include "game/singletons.h"
#include "platform/platform.h"
#include "platform/system_memory.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/cut_scenes/direction_manager.h"

namespace AdMemoryGuard {
namespace {

constexpr double GcCooldownSec = 90, UnloadCooldownSec = 120, SystemLowMemoryCooldownSec = 10;
constexpr double QuietWaitTimeoutSec = 30, UNLOAD_WAIT_TIMEOUT = 2, QueryCacheSec = 1;
constexpr float UnloadRequestPollWait = 1;
constexpr int64_t MinAvailableMemoryMB = 180, BYTES_PER_MB = 1 << 20;

SystemMemory& Memory() { return *Platform::Current().memory; }

// Objects and assets are freed as soon as nothing holds them, so a collection and an unload both come down to handing
// the freed pages back. They differ in when they may happen.
class Guard : public Object {
public:
    // Changed from outside through PendingAssetLoads(); above zero it holds back an unload.
    int pendingAssetLoads = 0;
    bool isUnloading = false, isPreparing = false;

    bool HasEnoughMemory(int64_t& availableMB) {
        // Answers within the same second share one reading of the system's memory.
        if (Time::RealNow() - _lastQueryTime >= QueryCacheSec) Query();
        availableMB = _availableMB;
        return _hasEnough;
    }

    void TriggerCleanup(bool isSystemLowMemory) {
        // Set even while a cleanup is running, whose remaining steps then use the short cooldown.
        _isUrgent = _isUrgent || isSystemLowMemory;
        if (isPreparing) return;
        // If neither step is due, the urgency is dropped, so that an old warning does not speed up
        // a later cleanup.
        if (ShouldGc() || ShouldUnload())
            App::Coroutine(CleanUp());
        else
            _isUrgent = false;
    }

    void RequestUnload() {
        _isUnloadWanted = true;
        // One routine serves all requests. One made during an unload sets the flag again, and the
        // running loop goes round once more.
        if (!_requests) _requests = App::Coroutine(ServeRequests());
    }

private:
    void Query() {
        std::optional<SystemMemory::Status> status;
        Guarded("[AdMemoryGuard] Failed to query memory info. ", [&] { status = Memory().Query(); });
        _lastQueryTime = Time::RealNow();
        _availableMB = status ? status->availableBytes / BYTES_PER_MB : -1;
        // A failed query leaves the status empty and counts as enough, so it does not hold back
        // ads. With the default limit, 179 MB is too little and 180 MB is enough, unless the
        // system itself reports low memory.
        _hasEnough = !status || (!status->isLow &&
                                 _availableMB >= RemoteConfigHelper::GetToLong("IS_LIMIT_MB", MinAvailableMemoryMB));
    }

    bool HasCooledDown(double since, double cooldown) const {
        // With 40 seconds gone since the last collection, an ordinary one still has to wait for
        // 90, while an urgent one may run.
        return Time::RealNow() - since >= (_isUrgent ? SystemLowMemoryCooldownSec : cooldown);
    }

    bool ShouldGc() const {
        const DeviceTier tier = AutoFrameRate::DeviceTier();
        const bool isHighTier = tier == DeviceTier::OldHigh || tier == DeviceTier::NewHigh;
        // Devices of the high tiers collect just when it is urgent.
        return (_isUrgent || !isHighTier) && HasCooledDown(_lastGcTime, GcCooldownSec);
    }

    bool ShouldUnload() const { return HasCooledDown(_lastUnloadTime, UnloadCooldownSec); }

    // A manager that does not exist counts as quiet.
    bool IsQuiet() const {
        const auto transition = Singletons::transitionManager();
        const auto direction = Singletons::directionManager();
        return pendingAssetLoads <= 0 && !isUnloading &&
               !(Singletons::uiManager() && Hud().Popups().IsActiveAnyone()) &&
               !(transition && transition->IsTransitioning()) && !(direction && direction->IsDirecting());
    }

    void TryGc() {
        if (!ShouldGc()) return;
        _lastGcTime = Time::RealNow();
        Memory().Trim({});
    }

    void TryUrgentGc() {
        if (_isUrgent) TryGc();
    }

    void StartUnload() {
        _lastUnloadTime = Time::RealNow();
        _isUnloadWanted = false;
        // Set before Trim, as a completion reported within the call would otherwise be overwritten
        // and IsQuiet would stay false.
        isUnloading = true;
        Memory().Trim({this, [this] { isUnloading = false; }});
    }

    Routine CleanUp() {
        isPreparing = true;
        co_await NextFrame();
        co_await NextFrame();
        TryUrgentGc();
        if (ShouldUnload()) co_await UnloadWhenQuiet();
        co_await NextFrame();
        TryGc();
        co_await NextFrame();
        // Catches a warning that came during the last frame, when TryGc had refused because
        // nothing was urgent yet.
        TryUrgentGc();
        isPreparing = _isUrgent = false;
    }

    Routine UnloadWhenQuiet() {
        for (const double deadline = Time::RealNow() + QuietWaitTimeoutSec; !IsQuiet(); co_await NextFrame()) {
            // Gives up after 30 seconds without a quiet moment and leaves the unload's cooldown
            // untouched, so the next trigger may try again.
            if (Time::RealNow() >= deadline) co_return;
            TryUrgentGc();
        }
        StartUnload();
        // Limits how long the cleanup waits, not the unload: isUnloading stays set until Trim
        // reports back.
        const double deadline = Time::RealNow() + UNLOAD_WAIT_TIMEOUT;
        while (isUnloading && Time::RealNow() < deadline) co_await NextFrame();
    }

    Routine ServeRequests() {
        while (_isUnloadWanted) {
            while (isPreparing || !IsQuiet()) co_await WaitForSecondsRealtime(UnloadRequestPollWait);
            StartUnload();
            while (isUnloading) co_await NextFrame();
        }
    }

    // The system itself has warned, which shortens the cooldowns.
    bool _isUrgent = false;
    // Starting one full cooldown in the past makes both steps due from time zero.
    double _lastGcTime = -GcCooldownSec, _lastUnloadTime = -UnloadCooldownSec;

    bool _isUnloadWanted = false;
    RoutineHandle _requests;

    double _lastQueryTime = -QueryCacheSec;
    bool _hasEnough = true;
    int64_t _availableMB = -1;
};

Guard& TheGuard() { return PerRun<Guard>(); }

void OnSystemLowMemory() { TheGuard().TriggerCleanup(true); }

}  // namespace

bool ShouldSkipAd() {
    if (int64_t availableMB = 0; HasEnoughMemoryForAd(availableMB)) return false;
    // The skipped ad starts a cleanup, which may make room for a later one.
    TriggerOnLowMemory();
    return true;
}

bool HasEnoughMemoryForAd(int64_t& availableMB) { return TheGuard().HasEnoughMemory(availableMB); }
void TriggerAfterAdShow() { TheGuard().TriggerCleanup(false); }
void TriggerOnLowMemory() { TheGuard().TriggerCleanup(false); }

void RegisterLowMemoryHandler() {
    // Removing first keeps a repeated registration from adding the handler twice.
    Memory().lowMemory.Remove(TheGuard());
    Memory().lowMemory.Add(TheGuard(), OnSystemLowMemory);
}

bool IsCleaning() { return TheGuard().isPreparing; }

void RequestUnload() {
    if (!Runtime::Current().HasQuit()) TheGuard().RequestUnload();
}

bool IsUnloading() { return TheGuard().isUnloading; }
int& PendingAssetLoads() { return TheGuard().pendingAssetLoads; }

}  // namespace AdMemoryGuard
