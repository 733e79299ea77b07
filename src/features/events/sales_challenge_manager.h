#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "statics/vocabulary/event_types.h"

// Runs the sales challenge, in which the player's work is ranked against rivals.
class SalesChallengeManager : public MonoSingleton<SalesChallengeManager> {
public:
    // Scores work done at a place in the world. Does nothing while no challenge has a rank controller.
    static void AddScore(ESalesChallengeScoreGetType /*type*/, int /*count*/, const Ref<Transform>& /*where*/) {
        NotBuiltYet("SalesChallengeManager::AddScore");
    }
};
