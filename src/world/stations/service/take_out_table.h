#pragma once

#include "world/stations/service/self_service_station.h"

// Bags two ingredients at a time and sells the bags to a line of its own. Its FoodStore side holds the ingredients.
class TakeOutTable : public SelfServiceStation {
public:
    static constexpr int MAX_PACKAGES = 6;

    QueuePath customerPath;
    // One childless slot for each package, and the sign that all are taken.
    std::vector<Ref<Transform>> itemParents;
    Ref<GameObject> maxItemObject;
    LINKS_WITH(SelfServiceStation, customerPath, itemParents, maxItemObject)

    ItemType itemType = ItemType::TakeOutPackage;
    float createDelay = 2;
    // Customers join and leave it themselves.
    CustomerLine customerList;
    // In the order of their making.
    ItemList packages;

    TakeOutTable();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // These restore the ingredient at this index of `itemTypes`, and the packages.
    void SetIngredientCount(int index, int count) { RestoreStack(index, count); }
    void SetItemCount(int count);
    void RefreshGuide() override;
    // See QueueTarget.
    std::optional<Vec3> GetTargetPos(int customerIndex, int wavepointIndex) const;

protected:
    int FoodCountFor(int position) const override { return position == 0 ? 1 : 2; }
    void OnFoodRefused(EFoodType type) override;

private:
    Ref<Transform> FreeSlot() const;
    bool CanMake() const;
    Routine MakeIngredients();
    void UseIngredients();
    void AddPackage(const Ref<Transform>& slot);
    Routine WorkerSell();
    void OnItemLanded(Ref<Customer> customer, const FoodOrder& rest);
};
