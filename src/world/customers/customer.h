#pragma once

#include <ranges>

#include "engine/render/assets.h"
#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/item_type.h"
#include "statics/vocabulary/zone.h"
#include "world/customers/customer_types.h"
#include "world/customers/food_carrier.h"

class Counter;
class CustomerMovement;
class Goods;
class GuideArrow;
class Kiosk;
class ObjectGauge;
class SkinnedMeshRenderer;
class Table;
class TakeOutTable;
class Worker;

struct CustomerSkinData {
    MeshPtr skinMesh;
    std::vector<MaterialPtr> skinMaterials;
};

// One outfit with its variants.
struct CustomerSkin {
    std::vector<CustomerSkinData> skinDatas;
};

// Base of every guest on foot. One pooled instance serves visit after visit; its CustomerMovement does the walking.
class Customer : public FoodCarrier {
public:
    static constexpr int NONE = -1;
    // The routine that shows the no-seat balloon during a chair search.
    static constexpr std::string_view TABLE_CLEAN_BALLOON = "TableCleanBalloon";

    Ref<CustomerMovement> movement;
    Ref<GameObject> sleepBalloon, angryBalloon;
    std::vector<Ref<GameObject>> eatBalloon;
    LINKS_WITH(FoodCarrier, movement, sleepBalloon, angryBalloon, eatBalloon)
    Ref<GameObject> laptop, phone;
    // Without a renderer the customer always looks the same. The base look is worn in place of an outfit.
    Ref<SkinnedMeshRenderer> skinRenderer;
    CustomerSkin baseSkin;
    std::vector<CustomerSkin> customerSkin, customerEventSkin;

    ECustomerType type = ECustomerType::Normal;
    OrderCustomerType orderCustomerType = OrderCustomerType::Total;
    Zone zone = Zone::Zone_1;

    // The line that it stands in, its place there and the last point of the path that it passed.
    Ref<Counter> targetCounter;
    Ref<Kiosk> targetKiosk;
    Ref<TakeOutTable> targetTakeOutTable;
    int kioskIndex = 0, customerIndex = 0, wavepointIndex = 0;

    Ref<Table> targetTable;
    int tableZone = NONE, tableIndex = NONE, chairIndex = NONE;
    std::vector<Ref<Goods>> getGoods;

    bool isTrouble = false, isTroublePlayerEnter = false;
    Ref<Worker> troubleCheckWorker;
    Ref<GuideArrow> guideArrow;
    Ref<ObjectGauge> troubleCallGauge, troubleSleepGauge;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Init() {}
    virtual void UnInit() {}
    virtual void ReturnToPool() = 0;

    int ZoneIndex() const { return ToInt(zone); }
    // Whether it walks a counter's path.
    bool IsLineUp() const { return type != ECustomerType::Delivery && !IsKiosk() && !IsTakeOutTable(); }
    bool IsTableCustomer() const { return type == ECustomerType::Table; }
    bool IsKiosk() const { return orderCustomerType == OrderCustomerType::Kiosk; }
    bool IsTakeOutTable() const { return orderCustomerType == OrderCustomerType::TakeOutTable; }

    // What a seller asks.
    virtual bool HasAnyFoodOrder() const { return false; }
    // What is still to be served, copied into `copy`, whose room is used again: empty for one who orders nothing here.
    virtual void CopyFoodOrder(OrderedMap<ItemType, int>& copy) const { copy.Clear(); }
    // The kinds still to be served, in the order in which they were chosen, read where they stand.
    using FoodOrderTypes = std::ranges::keys_view<std::ranges::ref_view<const OrderedMap<ItemType, int>>>;
    virtual FoodOrderTypes GetFoodOrderType() const;
    virtual int GetAllFoodOrderCount() const { return 0; }
    virtual int GetFoodOrderCount(ItemType /*itemType*/) const { return 0; }
    virtual void AddFoodOrderCount(ItemType /*itemType*/, int /*count*/) {}
    virtual void RemoveFoodOrder(ItemType /*itemType*/) {}
    virtual void ItemReposition() {}
    using FoodCarrier::ItemReposition;
    // Puts an item that has landed into its hands.
    void TakeItem(const Ref<Item>& item);
    OrderedMap<ItemType, int> GetFoodCount() const;

    // Each leaves the customer in exactly one line.
    virtual void Spawn(Ref<Counter> target, int zoneIndex, bool isVip);
    virtual void SpawnKiosk(int line, bool isVip);
    virtual void SpawnTakeOutTable(bool isVip);
    void SetTargetCounter(const Ref<Counter>& target, int zoneIndex);
    void SetTargetKiosk(int line);
    void SetTargetTakeOutTable();

    virtual void TalkToCounter() {}
    virtual void PlaceOrder() {}
    virtual void Exit(bool /*isHappy*/) {}
    virtual void SaveTempData() {}
    virtual void LoadTempData() {}

    virtual void CheckChair();
    virtual void TakeUpAChair();
    virtual void Sit();
    Routine FoodToTable();
    void EatReady();
    virtual void Eat(bool isHappy);
    bool IsFullTable() const;
    // Forgets its place at the table, before it leaves.
    void GiveUpChair();

    static void ShowBalloon(const Ref<GameObject>& balloon);
    static void HideBalloon(const Ref<GameObject>& balloon);
    void InActiveEatBalloon();
    void InActiveAngryBalloon();

    void WaitCounterTroubleEnd(bool reward);
    void TableSleepTroubleEnd(bool reward);
    // Takes the pose of the trouble, and shows the arrow and the empty gauge.
    void BeginTrouble(Trouble trouble);
    Ref<ObjectGauge>& GaugeOf(Trouble trouble) {
        return trouble == Trouble::Call ? troubleCallGauge : troubleSleepGauge;
    }

private:
    void LeaveLines();
    void SetSkin(bool isVip);
    bool HasTable() const;
    Routine TableCleanBalloon();
    Routine EatBalloon(bool isHappy);

    void ClearTroubleMarkers();
    Routine WaitCounterTroubleEndCoroutine(bool reward);
    Routine TableSleepTroubleEndCoroutine(bool reward);
    void FinishTrouble();

    // The player and a worker may both clear a trouble while its end is playing.
    bool _troubleEnding = false;
};
