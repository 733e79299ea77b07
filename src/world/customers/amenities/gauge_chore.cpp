/*
 * Runs a timed chore for the player or for a worker, with the subclass supplying the duration and
 * the effects. Both paths go through OnBegin, then OnStop, then OnDone, and a cancelled chore gets
 * OnStop without the effects of OnDone. The player's path is a named routine that leaving the spot
 * stops, while a worker's is tracked by its own flag.
 */
#include "world/customers/amenities/gauge_chore.h"

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "world/customers/amenities/amenity.h"
#include "world/customers/haptic_pulse.h"
#include "world/player/player.h"

namespace {

constexpr std::string_view WORK = "Work";

}  // namespace

void GaugeChore::BeginChore() {
    // The flag on the site is shared by its spots, so the player does one chore per amenity at a
    // time.
    if (workerCleanEnter || playerCleanEnter || Site().playerCleanEnter || !IsDue()) return;
    StartRoutine(WORK, Work());
}

Routine GaugeChore::Work() {
    _doer = CurPlayer().transform;
    SetWorking(true);
    OnBegin();
    HapticPulse pulse;
    // The frame's wait comes before its time is subtracted, so pulse and countdown use the same
    // delta.
    for (float left = Seconds(); left > 0; left -= Time::Delta()) {
        co_await NextFrame();
        pulse.Advance(Time::Delta());
        OnProgress();
    }
    // Cleared before the callbacks, so a later OnPlayerLeft finds nothing to cancel and OnStop
    // isn't repeated.
    SetWorking(false);
    OnStop();
    OnDone();
}

Routine GaugeChore::WorkerChore(Ref<Transform> worker) {
    if (!IsDue()) co_return;
    _doer = worker;
    workerCleanEnter = true;
    OnBegin();
    co_await WaitForSeconds(Seconds());
    StopWorkerChore();
    OnDone();
}

void GaugeChore::StopWorkerChore() {
    // Taking the flag and clearing it in one step lets OnStop run once, whether the chore finishes
    // or is stopped early.
    if (std::exchange(workerCleanEnter, false)) OnStop();
}

void GaugeChore::OnPlayerLeft() {
    if (!playerCleanEnter) return;
    StopRoutine(WORK);
    SetWorking(false);
    OnStop();
}

void GaugeChore::OnDisable() {
    OnPlayerLeft();
    StopWorkerChore();
}

void GaugeChore::SetWorking(bool working) {
    playerCleanEnter = Site().playerCleanEnter = working;
    // The game manager or the player may be absent, for instance when OnDisable cancels a chore.
    if (const Ref<GameManager>& game = Singletons::gameManager(); game && game->curPlayer)
        game->curPlayer->thisAnimator->SetBool(AnimHash::Work, working);
}
