#pragma once

#include "statics/tuning/station_tuning.h"
#include "world/stations/item_transfer.h"
#include "world/stations/queue_path.h"
#include "world/stations/service/order.h"
#include "world/stations/service/sales_counter.h"

class Car;
class DriveCarCounterNode;
class DriveCarCounterStorage;

// The window at which cars queue, are handed packages from its one stack and pay.
class DriveCarCounter : public SalesCounter {
public:
    static constexpr int STACK_LIMIT = 50;

    Ref<DriveCarCounterNode> node;
    // From where cars appear to the window, and from the window to where they vanish.
    QueuePath driveInPath, driveOutPath;
    // Optional.
    Ref<DriveCarCounterStorage> storage;
    // The base of the stack.
    Ref<Transform> itemParent;
    LINKS_WITH(SalesCounter, node, driveInPath, driveOutPath, itemParent)

    ItemType itemType = ItemType::Package1;
    ItemList getItems;
    // Front first. Cars join and leave it themselves.
    std::vector<Ref<Car>> carList;
    // Kept by the car spawner.
    bool isCarMax = false;

    bool isPlayerStorageEnter = false;
    // The worker who has claimed to store here, and whether it is storing.
    Ref<Worker> workerTarget;
    bool workerStorageEnter = false;

    void Start() override;
    void OnDisable() override;

    void InitItemType(ItemType type) { itemType = type; }
    void SetData(std::shared_ptr<DriveCarCounterData> data);
    int MaxItemValue() const { return STACK_LIMIT; }
    // The extra money from each car.
    float GetSellPriceLevel() const;
    float GetSellPriceLevel(int level, int type) const;
    bool IsGuestReady() const override;
    bool CanServe() const override;
    // See QueueTarget.
    std::optional<Vec3> GetTargetPos(int carIndex, int wavepointIndex) const;

    // Restores a saved stack.
    void SetItemCount(int count);
    // Puts a package that has landed on top of the stack.
    void Receive(Ref<Item> package);
    void ItemReposition(int index);
    // Lays the whole stack, if its count has changed.
    void ItemReposition();
    void StorageGuideSetting();

    // The player's storing. It does not start without a package in hand, or twice.
    bool StartStorage();
    void StopStorage();

protected:
    bool HasStock() const override { return !getItems.empty(); }
    bool IsBeingStocked() const override { return isPlayerStorageEnter || workerStorageEnter; }
    Routine PlayerServe() override;
    Routine StaffServe(Ref<Animator> seller) override;
    void OnPlayerAtTill() override;
    void OnPlayerLeft() override;

private:
    int ZoneIndex() const;
    Routine Storage();
    bool StoreOne(TransferPace& pace);
    bool HasPackageFor(const Ref<Car>& car) const;
    void HandOver(const Ref<Car>& car);
    void OnPackageLanded(const Ref<Car>& car, const FoodOrder& rest);
    Routine GetFoodPrice(Ref<Car> car);
    int PriceFor(const Car& car) const;

    std::shared_ptr<DriveCarCounterData> _data = std::make_shared<DriveCarCounterData>();
    // The player's packages that are still in the air.
    int _landing = 0;
    int _lastItemCount = -1;
};
