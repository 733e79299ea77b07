#pragma once

#include "game/game_manager.h"

class Character;
class Worker;
struct Boost;

// Starts, counts down and ends the current stage's timed boosts, and shows them on the characters. The boost state is
// the truth: all that shows is drawn from it.
class BoostController : public GameArea {
public:
    // The ride item that the player stands on and steers.
    static constexpr int TIME_LIMITED_RIDE = 1;

    using GameArea::GameArea;

    // Each adds to the time that is left. The caller runs the gauge (BoostGauges).
    void PlayerCapacityBoostOn(float boostTime);
    // A running boost keeps its ride item.
    void PlayerMoveSpeedBoostOn(float boostTime, int kind);
    void PlayerPriceUpBoostOn(float boostTime, int level);
    void WorkerCapacityBoostOn(float boostTime, int level);
    void WorkerMoveSpeedBoostOn(float boostTime, int level);
    void FoodEatSpeedBoostOn(float boostTime, int level);

    // The countdown, which runs for the whole session.
    Routine BoostRefresh();
    // Shows the boosts of a stage that has just been built.
    void SetBoostObject();
    // The premium ride and its carrier take the place of the player's boost objects.
    void ShowPlayerBoosts();
    // The puff with which an object comes or goes. A character that is not there gets none.
    static void Spark(const Ref<Character>& character);

    // Gives every worker the speed that now holds.
    void WorkerMoveSpeedChange();
    // Call in or send home the extra worker that an outfit or a decoration brings.
    void SkinWorkerEmployCheck();
    void DecorationWorkerEmployCheck();

private:
    void CountDown(float seconds);
    void WorkerBoostOn(Boost& boost, float boostTime, const std::vector<float>& factors, int level);
    void EndPlayerBoost(Boost& boost);
    void ShowWorkerBoosts();
    void SparkWorkers();
    void EmployCheck(const std::vector<Ref<Worker>>& workers, bool isGranted);
};
