#pragma once

#include "engine/animation/anim_id.h"

// What the two opening cut-scenes share.
namespace CafeOpening {

// Whether either runs. The player, popups, ads and progress checks wait meanwhile.
bool IsPlaying();

// Which of the two runs, if any.
struct Running {
    bool flyOver = false, closeUp = false;
};

// Starts the player's celebration, and gives its state.
AnimId PlayClothesAnimation(int stageIndex);

}  // namespace CafeOpening
