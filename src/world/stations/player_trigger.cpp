#include "world/stations/player_trigger.h"

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/stations/service/kiosk.h"
#include "world/zones/area.h"

namespace {

// A player who comes to stand there while zones may not react, as under a station that is built where he stands while
// the camera shows it, is served once they may.
Routine TriggerEnter(Routine work) {
    co_await NextFrame();
    if (!Area::CanReact()) co_await WaitUntil([] { return Area::CanReact(); });
    co_await work;
}

Routine Calling(std::function<void()> work) {
    work();
    co_return;
}

}  // namespace

namespace PlayerTrigger {

void Restart(Component& station, Routine work) {
    Stop(station);
    station.StartRoutine(ROUTINE, TriggerEnter(std::move(work)));
}

void Restart(Component& station, std::function<void()> work) { Restart(station, Calling(std::move(work))); }

int CarriedCount(ItemType type) {
    return static_cast<int>(std::ranges::count_if(
        CurPlayer().getItems, [&](const Ref<Item>& item) { return item && item->itemType == type; }));
}

void SetPlayerWorking(bool isWorking) { CurPlayer().thisAnimator->SetBool(AnimHash::Work, isWorking); }

void CompleteGuideSilently(GuideStep step) {
    if (!Guides().IsAt(step)) return;
    Game().GuideInActiveEvent.Raise();
    Game().GuideNextEvent.Raise();
}

bool IsKioskOpen() {
    const Ref<Kiosk>& kiosk = Game().Objects().kiosk;
    return kiosk && kiosk->gameObject->ActiveInHierarchy();
}

}  // namespace PlayerTrigger
