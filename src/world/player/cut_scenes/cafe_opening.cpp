/*
 * Tells from two per-run flags whether an opening scene plays, and starts the celebration whose
 * returned state a scene can hand to WaitForState.
 */
#include "world/player/cut_scenes/cafe_opening.h"

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "world/player/player.h"

namespace CafeOpening {

bool IsPlaying() { return PerRun<Running>().flyOver || PerRun<Running>().closeUp; }

AnimId PlayClothesAnimation(int stageIndex) {
    const AnimId state = stageIndex == 0 ? AnimHash::NoneChangeCloth_CafeOpen : AnimHash::ChangeCloth_CafeOpen;
    CurPlayer().thisAnimator->CrossFade(state, 0);
    return state;
}

Routine WaitForState(Ref<Animator> animator, AnimId state, float normalizedTime) {
    // Checking the state as well ends the wait when another animation takes over before the given
    // time.
    co_await WaitWhile(
        [&] { return animator->CurrentState() == state && animator->NormalizedTime() < normalizedTime; });
}

}  // namespace CafeOpening
