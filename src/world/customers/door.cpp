/*
 * Picks the opening animation by the side a collider enters from and counts those inside, so the
 * door shuts when the last one leaves. Shut zeroes the count, so a surplus exit cannot leave it
 * negative.
 */
#include "world/customers/door.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/motion/anim_hash.h"

void Door::OnTriggerEnter(Collider& other) {
    const bool isInFront = glm::dot(other.transform->Position() - transform->Position(), transform->Forward()) > 0;
    doorAnimator->SetBool(isInFront ? AnimHash::OutOpen : AnimHash::Open, true);
    ++triggerEnterCount;
}

void Door::OnTriggerExit(Collider& /*other*/) {
    if (--triggerEnterCount <= 0) Shut();
}

void Door::Shut() {
    triggerEnterCount = 0;
    doorAnimator->SetBool(AnimHash::Open, false);
    doorAnimator->SetBool(AnimHash::OutOpen, false);
}
