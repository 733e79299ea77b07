#pragma once

#include <map>

#include "game/game_manager.h"

// The factors of each boost, by level. Those for eating multiply a time.
struct BoostADData {
    std::vector<float> playerCapacityBoost{1.8f, 2, 2.5f}, playerMoveSpeedBoost{1.8f, 2, 2.5f};
    std::vector<float> playerPriceUpBoost{1.5f, 2, 2.5f};
    std::vector<float> workerCapacityBoost{1.8f, 2, 2.5f}, workerMoveSpeedBoost{1.8f, 2, 2.5f};
    std::vector<float> foodEatSpeedBoost{0.5f, 0.4f, 0.3f};
};

// One timed boost.
struct Boost {
    static constexpr int NO_LEVEL = -1;

    float factor = 1;
    int level = NO_LEVEL;
    // Seconds left.
    float timer = 0;
    // Whether the player shows an object for it.
    bool showsObject = false;
};

// The boosts of one stage. They count down only while it is the current one, and are not saved.
struct StageBoosts {
    Boost playerCapacity, playerMoveSpeed, playerPriceUp, workerCapacity, workerMoveSpeed, foodEatSpeed;
    // The ride shown with the speed boost; -1 once that has ended.
    int selectedPlayerMoveSpeedBoostItem = 0;
    // The cleaning robot's running time: what is left, and of how much.
    float cleanerChargeTimer = 0, cleanerBoostTimer = 0;
};

// Every factor that the world reads while it works out capacities, speeds, prices and eating times.
class BoostState : public GameArea {
public:
    static constexpr float BoostTime = 180, UIBoostTime = 300, SegwayExperienceTime = 180;
    static constexpr float VipPriceRate = 2, VipFoodSellTimeRate = 0.5f, VipFoodEatTimeRate = 0.5f;
    static constexpr float TableCustomerFoodEatTimeRate = 0.2f;

    using GameArea::GameArea;

    // Each is 1 or 2, set by a purchase or a buff.
    int priceDouble = 1, subscritionPriceDouble = 1, offlineRewardDouble = 1, salesChallengeScoreRatio = 1;
    float subscritionCapacityDouble = 1, subscritionMoveSpeedDouble = 1;
    float segwayCapacityDouble = 1, segwayMoveSpeedDouble = 1;
    // A factor on sale prices that no feature changes.
    float iapItemPriceDebuff = 1;

    StageBoosts& OfStage(int stageId) { return _stages[stageId]; }
    StageBoosts& Cur() { return OfStage(_game.StageId()); }

    float CurPlayerCapacityBoost() { return Cur().playerCapacity.factor; }
    float CurPlayerMoveSpeedBoost() { return Cur().playerMoveSpeed.factor; }
    float CurPlayerPriceUpBoost() { return Cur().playerPriceUp.factor; }
    float CurWorkerCapacityBoost() { return Cur().workerCapacity.factor; }
    float CurWorkerMoveSpeedBoost() { return Cur().workerMoveSpeed.factor; }
    int CurWorkerCapacityBoostLevel() { return Cur().workerCapacity.level; }
    int CurWorkerMoveSpeedBoostLevel() { return Cur().workerMoveSpeed.level; }
    float CurFoodEatSpeedBoost() { return Cur().foodEatSpeed.factor; }
    int CurSelectedPlayerMoveSpeedBoostItem() { return Cur().selectedPlayerMoveSpeedBoostItem; }

    // Seconds left.
    float CurPlayerCapacityBoostTimer() { return Cur().playerCapacity.timer; }
    float CurPlayerMoveSpeedBoostTimer() { return Cur().playerMoveSpeed.timer; }
    float CurPlayerPriceUpBoostTimer() { return Cur().playerPriceUp.timer; }
    float CurWorkerCapacityBoostTimer() { return Cur().workerCapacity.timer; }
    float CurWorkerMoveSpeedBoostTimer() { return Cur().workerMoveSpeed.timer; }
    float CurFoodEatSpeedBoostTimer() { return Cur().foodEatSpeed.timer; }

private:
    std::map<int, StageBoosts> _stages;
};
