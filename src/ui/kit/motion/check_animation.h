#pragma once

#include "engine/animation/animator.h"

// Clears a flag when the state is left, so that a one-shot state does not replay: `.OnExit(CheckAnimation{"Pose"})`.
struct CheckAnimation {
    void operator()(Animator& animator) const { animator.SetBool(Id, false); }

    AnimId Id;
};
