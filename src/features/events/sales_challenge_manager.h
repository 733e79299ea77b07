#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/event_types.h"

// The contest in which play earns points against rivals.
class SalesChallengeManager : public Component {
public:
    static void Init();
    static void AddScore(ESalesChallengeScoreGetType type, int count, const Ref<Transform>& from);

    // The lengths of the current challenge's open and closed periods, in minutes.
    static int SALES_CHALLENGE_OPEN_PERIOD_END();
    static int SALES_CHALLENGE_CLOSED_PERIOD_END();
};
