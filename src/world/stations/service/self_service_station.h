#pragma once

#include "world/stations/food_store.h"
#include "world/stations/queue_path.h"
#include "world/stations/service/sale.h"

// How a self-service station shows its stock. Each list is by food position.
struct FoodLayout {
    Ref<GameObject> foodParentObject;
    std::vector<Ref<Transform>> foodParents;
    // Shown while the stack is empty, and while it is full.
    std::vector<Ref<GameObject>> foodGuide, maxItemObject;
};
using KioskFoodParent = FoodLayout;
using TakeOutTableFoodParent = FoodLayout;

// A station that sells by itself and only needs stocking: the base of the kiosk and the take-out table. It takes the
// first food of each counter.
class SelfServiceStation : public Component, public FoodStore {
public:
    Ref<Transform> customerOutPoint;
    Ref<MoneyArea> moneyArea;
    // The layouts for one food and for two.
    std::array<FoodLayout, 2> foodParent;
    // By food position.
    std::vector<Ref<Transform>> workerPoints;
    LINKS(customerOutPoint, moneyArea, workerPoints)

    // Seconds that a customer takes to order, and between two items.
    float orderTime;
    float sellTimer = 0.25f;
    // How many foods the layout in use is for; 0 until a machine has appeared.
    int foodCount = 0;

    void OnEnable() override;
    void OnDisable() override;

    // From the food map of each counter of the stage.
    void InitItemType(const std::vector<FoodMap>& foodTypes);
    // Hears of each machine that is enabled, and makes room for its food.
    void FoodParentSet(ItemType itemType);
    Ref<Transform> FoodParent(EFoodType type) const override { return GetFoodTransform(type); }
    Ref<Transform> GetFoodTransform(EFoodType type) const;
    Ref<Transform> GetWorkerTransform(EFoodType type) const override;
    virtual void RefreshGuide();

protected:
    explicit SelfServiceStation(float orderSeconds);

    // The layout to change to for the machine of the food at this position.
    virtual int FoodCountFor(int position) const = 0;
    // Restores the stack of the food at this position.
    void RestoreStack(int index, int count);
    // Takes the payment and sends the customer off.
    Routine GetFoodPrice(Ref<Customer> customer, CustomerLine* line);

    void StorageGuideSetting(EFoodType) override { RefreshGuide(); }
    void OnPlayerStoreBegins() override;

private:
    Ref<Transform> AtPositionOf(EFoodType type, const std::vector<Ref<Transform>>& anchors) const;
    void UseLayout(int count);
};
