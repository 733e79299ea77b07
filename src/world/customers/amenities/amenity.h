#pragma once

#include "engine/scene/component.h"

class MoneyArea;
class Worker;

// A few spots that guests use for a fee. Use spends a spot, and a chore makes it fit again.
class Amenity : public Component {
public:
    // What the search for a spot gives in place of an index.
    static constexpr int NONE_FREE = -1, ALL_SPENT = -2;

    Ref<MoneyArea> moneyArea;
    // The first is also where a worker comes to.
    std::vector<Ref<Transform>> customerWaitPoint;
    LINKS(moneyArea)

    // The worker who has claimed the chores, and whether the player is doing one.
    Ref<Worker> cleaningWorker;
    bool playerCleanEnter = false;

    virtual int SpotCount() const = 0;
    virtual bool IsSpent(int spot) const = 0;
    virtual bool IsTaken(int spot) const = 0;
    bool IsFree(int spot) const { return !IsTaken(spot) && !IsSpent(spot); }

protected:
    // A free spot, chosen at random.
    int UseableIndex() const;
    // The fee is a multiple of the price of the stage's first food, with the player's bonuses.
    void Charge(float priceRate, bool withDecorationBonus) const;
};
