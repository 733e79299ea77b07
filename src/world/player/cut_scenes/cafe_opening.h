#pragma once

#include "engine/animation/anim_id.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Animator;

// What the two opening cut-scenes share.
namespace CafeOpening {

// From the door's appearance until the player wears the stage's uniform.
inline constexpr float CELEBRATION_SECONDS = 1.5f;

// Whether either runs. The player, popups, ads and progress checks wait meanwhile.
bool IsPlaying();

// Which of the two runs, if any.
struct Running {
    bool flyOver = false, closeUp = false;
};

// Starts the player's celebration, and gives its state.
AnimId PlayClothesAnimation(int stageIndex);
// Until the state has played that far, or has been left.
Routine WaitForState(Ref<Animator> animator, AnimId state, float normalizedTime);

}  // namespace CafeOpening
