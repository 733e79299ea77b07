/*
 * Declares a drink bar whose points each pour up to three cups before a refill. The base class
 * picks a point from IsSpent and IsTaken, which read the vectors that Init sizes by the number of
 * drink points.
 */
#pragma once

#include "statics/vocabulary/item_type.h"
#include "world/customers/amenities/amenity.h"

class Customer;
class SelfDrinkRefill;
class TextLabel;

// The drink bar. Each of its points pours a few cups and then needs a refill.
class SelfDrink : public Amenity {
public:
    static constexpr int MAX_USE_COUNT = 3;
    static constexpr float DRINK_TIME = 10, PRICE_RATE = 1, REFILL_SECONDS_PER_USE = 0.5f;

    // One of each for every point.
    std::vector<Ref<Transform>> drinkPoint, drinkSlide;
    std::vector<Ref<GameObject>> refillSign;
    std::vector<Ref<TextLabel>> drinkSlideText;
    std::vector<Ref<SelfDrinkRefill>> selfDrinkRefill;
    std::vector<std::vector<Ref<GameObject>>> refillCups;
    LINKS_WITH(Amenity, customerWaitPoint, drinkPoint, drinkSlide, refillSign, drinkSlideText, selfDrinkRefill,
               refillCups)
    ItemType itemType = ItemType::Coke2;

    // The first covers a guest's use and the second after it, the other a refill in progress.
    // Either one keeps new guests away.
    std::vector<bool> isDrinkUsed, isRefill;
    // Cups poured since the last refill, from 0 to 3.
    std::vector<int> useCount;

    // Enabling starts over, so the bar comes back with its points full.
    void OnEnable() override { Init(); }
    void OnDisable() override;
    void Init();

    int SpotCount() const override { return static_cast<int>(drinkPoint.size()); }
    bool IsSpent(int spot) const override { return useCount.at(spot) >= MAX_USE_COUNT; }
    bool IsTaken(int spot) const override { return isDrinkUsed.at(spot) || isRefill.at(spot); }
    int GetSelfDrinkUseableIndex() const { return UseableIndex(); }

    void UseSelfDrink(const Ref<Customer>& customer, int index);
    // A point that has poured all 3 cups takes 3 * 0.5 = 1.5 seconds.
    float RefillSeconds(int index) const { return static_cast<float>(useCount.at(index)) * REFILL_SECONDS_PER_USE; }
    void Refill(int index);
    void DrinkRefresh(int index);

private:
    Routine UseDrink(Ref<Customer> customer, int index);
    Routine UseDrinkAfter(int index);
    void ReturnBalloon(int index);

    // Empty for a point where no balloon is showing.
    std::vector<Ref<Transform>> _kioskBalloon;
};
