#pragma once

#include <span>

#include "engine/scene/component.h"
#include "world/customers/customer_types.h"

class Customer;
class GoodsTable;
class RestRoom;
class SelfDrink;

// Walks a customer through its visit: straight along a station's path while it queues, by navigation everywhere else.
class CustomerMovement : public Component {
public:
    Ref<Customer> customer;
    LINKS(customer)

    Vec3 targetPos{0};
    // It has reached the front of its line, or the delivery point.
    bool inPathEnd = false;
    // It stands in its line until somebody ahead leaves.
    bool waitCounter = false;

    void OnEnable() override;
    void Update() override;

    // Sets off, or looks again for its place in the line.
    void WaveStart();
    void EndInPath();
    void MoveToTable();
    // `exit` forbids a trip to an amenity on the way.
    void Exit(bool exit);

    void WaitTroubleCheck(int zoneIndex);
    void TableSleep();
    // Restarts the walk of this customer and of all behind it, who are no longer angry.
    void ReleaseLine();

private:
    // Queueing: customer_movement.cpp.
    bool WalksAPath() const;
    std::span<const Ref<Transform>> Path() const;
    std::span<const Ref<Customer>> Line() const;
    int IndexInLine() const;
    std::optional<Vec3> PlaceInLine() const;
    void AimAtPlace();
    void GetNextWaypoint();
    bool IsCallDue() const;
    Routine LineWait();
    Routine WaitGuide();
    Routine MoveToDeliveryPoint();
    void SetOff(const Vec3& destination);
    bool HasArrived() const;
    Routine WalkTo(Vec3 destination);

    // The table, the amenities and the way out: customer_trips.cpp.
    Routine TakeSeat();
    Routine MoveToGoodsTable(Ref<GoodsTable> goodsTable);
    void MoveToRestRoom();
    Routine WaitRestRoom(Ref<RestRoom> restRoom);
    Routine StandAtWaitSpot(Ref<RestRoom> restRoom, int spot);
    bool MayOvertake(const RestRoom& restRoom, int place) const;
    Routine UseRestRoom(Ref<RestRoom> restRoom, int toilet);
    void MoveToSelfDrinkNoWait();
    Routine UseSelfDrink(Ref<SelfDrink> selfDrink, int point);
    void Leave();
    Vec3 ExitPoint() const;
    Routine MoveToExit();

    // Troubles: customer_troubles.cpp.
    void GetAngry();
    void CalmDown();
    Routine AngryBalloon();
    Routine TroublePlayerCheck(Trouble trouble);
    bool IsPlayerHelping() const;
    void EndTrouble(Trouble trouble, bool reward);
};
