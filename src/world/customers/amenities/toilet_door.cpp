/*
 * Counts entries while unlocked, and shuts when exits bring the count below one or when someone
 * exits while it is locked.
 */
#include "world/customers/amenities/toilet_door.h"

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"

void ToiletDoor::OnTriggerEnter(Collider& /*other*/) {
    if (isLock) return;
    doorAnimator->SetBool(AnimHash::Open, true);
    ++triggerEnterCount;
}

void ToiletDoor::OnTriggerExit(Collider& /*other*/) {
    if (--triggerEnterCount < 1 || isLock) Shut();
}
