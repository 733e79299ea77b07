#pragma once

#include <array>
#include <map>

#include "game/game_manager.h"

// The levels of the player, the hired workers and the cleaning robot, and the walk animations that follow them.
class UpgradeLevels : public GameArea {
public:
    static constexpr int MaxCleanerSpeedLevel = 5;

    using GameArea::GameArea;

    // Live copies of the current stage's record: the build copies them in, the save copies them back.
    int playerMaxCountLevel = 0, playerMoveSpeedLevel = 0, playerPriceUpLevel = 0;
    std::array<int, 2> zoneWorkerCount{}, zoneWorkerMaxCountLevel{}, zoneWorkerMoveSpeedLevel{};

    // Also refreshes the walk animation and the speed particle.
    void SetPlayerMoveSpeedLevel(int level);

    // The account-wide levels, of which each event stage has its own. They live in the preferences.
    int PlayerTotalMaxCountLevel() const;
    int PlayerTotalMoveSpeedLevel() const;
    int PlayerTotalPriceUpLevel() const;
    void SetPlayerTotalMaxCountLevel(int level);
    void SetPlayerTotalMoveSpeedLevel(int level);
    void SetPlayerTotalPriceUpLevel(int level);
    void DeleteEventLevels(int stageId);

    int CleanerSpeedLevel() const;
    int CleanerChargeTimeLevel() const;
    void SetCleanerSpeedLevel(int level);
    void SetCleanerChargeTimeLevel(int level);
    float GetCleanerMoveSpeed() const;
    float GetCleanerChargeTime() const;

    // How fast the legs move. On a ride they only shuffle.
    static float AnimationSpeed(int level, bool rides);
    void SetPlayerMoveSpeedAnimation();
    void SetPlayerTotalMoveSpeedAnimation();
    void SetWorkerMoveSpeedAnimation();

private:
    struct TotalLevels {
        int maxCount, moveSpeed, priceUp;
    };

    const TotalLevels& Totals() const;
    void SetTotal(std::string_view ability, int level);
    void AnimatePlayer(int level);

    // By event stage id; the main stages share one entry.
    mutable std::map<int, TotalLevels> _totals;
};
