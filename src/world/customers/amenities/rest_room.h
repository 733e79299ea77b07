#pragma once

#include "world/customers/amenities/amenity.h"

class Customer;
class ObjectGauge;
class RestRoomTrashBox;
class ToiletDoor;

// Toilets with a queue. Each use fills a toilet's trash box, which must be emptied before the next.
class RestRoom : public Amenity {
public:
    static constexpr int MAX_GARBAGE_COUNT = 1;
    static constexpr float REST_TIME = 30, PRICE_RATE = 3;

    // One of each for every toilet.
    std::vector<Ref<Transform>> toiletPoint;
    std::vector<Ref<ToiletDoor>> toiletDoor;
    std::vector<Ref<RestRoomTrashBox>> restRoomTrashBox;
    std::vector<Ref<GameObject>> dirtyToilet, cleanSign;
    LINKS_WITH(Amenity, customerWaitPoint, toiletPoint, toiletDoor, restRoomTrashBox, dirtyToilet, cleanSign)

    std::vector<bool> isToiletUsed;
    // Front first. Customers join, overtake and leave by themselves.
    std::vector<Ref<Customer>> waitCustomer;

    void OnEnable() override { Init(); }
    void OnDisable() override;
    void Init();

    int SpotCount() const override { return static_cast<int>(toiletPoint.size()); }
    bool IsSpent(int spot) const override;
    bool IsTaken(int spot) const override { return isToiletUsed.at(spot); }
    int GetRestRoomUseableIndex() const { return UseableIndex(); }

    void UseRestRoom(const Ref<Customer>& customer, int index);
    void ToiletRefresh();
    void ToiletRefresh(int index);

private:
    Routine UseToilet(Ref<Customer> customer, int index);
    Routine UseToiletAfter(int index);

    std::vector<Ref<ObjectGauge>> _restroomGauge;
};
