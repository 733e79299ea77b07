#pragma once

#include "game/game_manager.h"

class FloorOffer;
class HudButton;

enum class ADObject { Money, MoveSpeed, Capacity };

// Offers rewarded ads from time to time: as objects on the floor near the player, as an upgrade pad's price, and as
// boost buttons in the HUD. Its routines run on the GameManager, under their own names, through every stage switch.
class AdObjectScheduler : public GameArea {
public:
    // The largest share of a price, in percent, that a player who has run out of money is offered an ad for.
    static constexpr int MONEY_CALL_CONDITION = 20;
    static constexpr float CHECK_CPAPCITY_COOL_TIME = 10;

    using GameArea::GameArea;

    // In seconds.
    float adObjectCheckTimer = 60, adMoneyObjectCheckTimer = 60, adSpeedObjectCheckTimer = 60,
          adCapacityObjectCheckTimer = 60;
    float adBoostUICheckTimer = 120, adBoostUIRemainTimer = 15, adUpgradeAreaCheckTimer = 60;

    // The money on offer; 0 once it is paid.
    int moneyBoostReward = 0;

    // Each offers an object a cycle after the last has gone. That for capacity offers only one.
    Routine MoneyADObjectCheck(float delay) { return PeriodicCheck(ADObject::Money, delay); }
    Routine SpeedBoostADObjectCheck(float delay) { return PeriodicCheck(ADObject::MoveSpeed, delay); }
    Routine CapacityBoostADObjectCheck(float delay) { return PeriodicCheck(ADObject::Capacity, delay); }
    Routine SpeedCapacityBoostADObjectCheck(float delay);
    // Begins the kind's cycle afresh.
    void RestartPeriodicCheck(ADObject type);

    // Offers an object of this kind at once.
    void StartADObjectCheck(ADObject type);
    // The player's hands are full, and the machine is not empty.
    void CheckCallCapacityADObject();
    // The player has left a pad with `remainRate` percent of its price unpaid.
    void CheckCallMoneyADObject(bool isReduceCost, float remainRate);

    Routine UpgradeAreaADCheck();
    Routine BoostADUICheck();
    Routine FoodEatSpeedBoostADUICheck();

    // A boost's factor as its labels give it: 1.8 is "180%".
    static std::string PercentText(const std::vector<float>& factors);

private:
    Routine PeriodicCheck(ADObject type, float delay);
    Routine ADObjectCheckADType(ADObject type);
    Routine ADObjectCheckMoneyADType();
    Routine WaitCycle(float seconds);
    Routine WaitShortGate();
    Routine LightButton(Ref<HudButton> button);
    bool IsFullGateOpen() const;
    float CycleOf(ADObject type) const;
    void Show(ADObject type, const Ref<FloorOffer>& offer);
    std::vector<Ref<HudButton>> IdleBoostButtons() const;

    double _nextCapacityCallTime = 0;
};
