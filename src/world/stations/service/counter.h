/*
 * Joins the selling side of SalesCounter to the food held by FoodStore, for customers who stand in
 * a single line. CounterNode hands over the data through SetData when it is enabled. The selling
 * side learns through HasStock and IsBeingStocked whether there is food to sell and whether
 * someone is still bringing more.
 */
#pragma once

#include "statics/tuning/station_tuning.h"
#include "world/stations/appearance_changer.h"
#include "world/stations/food_drop_zone.h"
#include "world/stations/food_store.h"
#include "world/stations/queue_path.h"
#include "world/stations/service/sale.h"
#include "world/stations/service/sales_counter.h"

// Only declared here, since counter_node.h includes this header and needs the full Counter.
class CounterNode;

// Where walk-in customers queue, order, are handed their food and pay.
class Counter : public SalesCounter, public FoodStore, public IChangeableAppearance {
public:
    Ref<CounterNode> node;
    Ref<AppearanceChanger> appearanceChanger;
    Ref<CounterStorage> counterStorage;
    QueuePath customerPath;
    Ref<Transform> customerOutPoint;
    LINKS_WITH(SalesCounter, node, appearanceChanger, counterStorage, customerPath, customerOutPoint)

    // Customers join and leave it themselves.
    CustomerLine customerList;
    // Kept by the customer spawner.
    bool isCustomerMax = false;

    Counter();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void InitItemType(const FoodMap& foodTypes) { TakeItemTypes(foodTypes); }
    void SetData(std::shared_ptr<CounterData> data);
    void ChangeAppearance(EFoodTypeFlag machineType, bool isMachineCreated) override;
    Ref<Transform> FoodParent(EFoodType type) const override;
    void StorageGuideSetting(EFoodType type) override;
    // A cashier's or worker's seconds for one item.
    float GetWorkerSellTimerLevel() const;
    float GetWorkerSellTimerLevel(int level, int type) const;
    bool IsGuestReady() const override;
    bool CanServe() const override;
    // See QueueTarget.
    std::optional<Vec3> GetTargetPos(int customerIndex, int wavepointIndex) const;

protected:
    bool HasStock() const override { return HasAnyFood(); }
    bool IsBeingStocked() const override { return IsPlayerStorageFoodEnter() || IsWorkerStorageFoodEnter(); }
    Routine PlayerServe() override;
    Routine StaffServe(Ref<Animator> seller) override;
    void OnPlayerStoreBegins() override;
    void OnPlayerStoreEnded() override { SellAfterStoring(); }

private:
    int ZoneIndex() const;
    int PlacesLostToTrouble(int customerIndex) const;
    // `rest` is what was left of the order when this item set off, not when it lands, so it is
    // empty for the last item of an order.
    void OnItemLanded(Ref<Customer> customer, const FoodOrder& rest);
    Routine GetFoodPrice(Ref<Customer> customer);

    // Starts as a default object, so that a read before the first SetData does not meet a null
    // pointer.
    std::shared_ptr<CounterData> _data = std::make_shared<CounterData>();
};
