#pragma once

#include "engine/scene/transform.h"

// The HUD's area with the buttons and popups that offer boosts.
class BoostPopups : public Component {
public:
    void WorkerMoveSpeedBoostADReward() { NotBuiltYet("BoostPopups::WorkerMoveSpeedBoostADReward"); }
    void WorkerCapacityBoostADReward() { NotBuiltYet("BoostPopups::WorkerCapacityBoostADReward"); }
    void FoodEatSpeedBoostADReward() { NotBuiltYet("BoostPopups::FoodEatSpeedBoostADReward"); }
    void SegwayFreeExperienceUIOpen() { NotBuiltYet("BoostPopups::SegwayFreeExperienceUIOpen"); }
    void HideWorkerBoostButtons() { NotBuiltYet("BoostPopups::HideWorkerBoostButtons"); }
};
