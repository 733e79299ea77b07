/*
 * Takes a customer from the front of the line to its table, perhaps to an amenity, and out to the
 * pool. Exit decides whether there is a detour; those that find nothing free, and a visit to a
 * goods table, end in Leave, while a toilet or a drink point takes the customer over on arrival.
 * Toilets and drink points are marked as used before the walk to them starts, so that no two
 * customers head for the same one. The order of waitCustomer is the rest room queue, and each
 * customer's routine follows its own index there.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "framework/motion/anim_hash.h"
#include "game/singletons.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/amenities/goods_table.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/customers/lists.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"

namespace {

constexpr int AMENITY_TRIP_PERCENT = 20;
constexpr float TABLE_APPEAR_SECONDS = 0.6f, LEAVE_LINE_SECONDS = 0.5f, BROWSE_SECONDS = 1;
constexpr float TURN_SECONDS = 0.1f, TOILET_POLL_SECONDS = 0.1f;
// In squared distance: how much nearer an overtaker must be.
constexpr float OVERTAKE_MARGIN = 1;

// A goods table has a separate point for customers to stand at; an amenity is measured from its
// own position.
Vec3 PlaceOf(const GoodsTable& goodsTable) { return goodsTable.customerTargtet->Position(); }
Vec3 PlaceOf(const Amenity& amenity) { return amenity.transform->Position(); }

// Empty and inactive candidates are passed over, and the result is empty if none remain. Squared
// distances are enough for comparing.
template <class T>
Ref<T> NearestActive(const std::vector<Ref<T>>& candidates, const Vec3& from) {
    Ref<T> nearest;
    for (const Ref<T>& candidate : candidates) {
        if (!candidate || !candidate->gameObject->ActiveInHierarchy()) continue;
        if (!nearest || SqrLength(PlaceOf(*candidate) - from) < SqrLength(PlaceOf(*nearest) - from))
            nearest = candidate;
    }
    return nearest;
}

template <class Station>
Ref<Transform> OutPointOf(const Ref<Station>& station) {
    return station ? station->customerOutPoint : Ref<Transform>();
}

// The first counter speaks for its zone. A negative zone or one without counters has no point.
Ref<Transform> OutPointOfZone(int zone) {
    if (zone < 0) return {};
    const std::vector<Ref<Counter>>& counters = Game().Objects().zoneCounters.at(zone);
    return counters.empty() ? Ref<Transform>() : OutPointOf(counters.front());
}

}  // namespace

void CustomerMovement::MoveToTable() { StartRoutine(TakeSeat()); }

Routine CustomerMovement::TakeSeat() {
    const Ref<Table> table = Game().Objects().zoneTables.at(customer->tableZone).at(customer->tableIndex);
    customer->targetTable = table;
    customer->TakeUpAChair();
    // A table that is not at full scale is still appearing, so the customer gives it time first.
    if (table->transform->LocalScale() != Vec::ONE) co_await WaitForSeconds(TABLE_APPEAR_SECONDS);

    SetOff(table->chairs.at(customer->chairIndex).chairTargetTransform->Position());
    co_await WaitForSeconds(LEAVE_LINE_SECONDS);
    // Leaving the list moves up everybody behind, whose LineWait is watching for it. The pause
    // before it lets this customer clear the front.
    if (customer->targetCounter) std::erase(customer->targetCounter->customerList, customer);
    co_await WaitUntil([this] { return HasArrived(); });

    customer->Sit();
    // A table customer orders only once it is seated, so its routine ends here without waiting for
    // food.
    if (customer->IsTableCustomer()) {
        customer->EatReady();
        customer->PlaceOrder();
        co_return;
    }
    co_await customer->FoodToTable();
    customer->EatReady();
    customer->Eat(true);
}

void CustomerMovement::Exit(bool exit) {
    // A stage switch may have taken the customer back while a table or an amenity was still serving it.
    if (!gameObject->ActiveInHierarchy()) return;
    if (exit || !customer->IsLineUp() || customer->orderCustomerType == OrderCustomerType::TableCustomer)
        return Leave();
    // Draws from 20 upwards go straight home, which leaves about one in five for a trip. A VIP
    // always tries one.
    if (Random::Range(0, 100) >= AMENITY_TRIP_PERCENT && customer->type != ECustomerType::VIP) return Leave();

    // Only the first kind that the stage has is tried.
    const StageObjectLists& objects = Game().Objects();
    const std::vector<Ref<GoodsTable>>& goodsTables = objects.zoneGoodsTables.at(customer->ZoneIndex());
    // If all goods tables are inactive, the routine gets an empty one and the customer just
    // leaves.
    if (!goodsTables.empty())
        StartRoutine(MoveToGoodsTable(NearestActive(goodsTables, transform->Position())));
    else if (!objects.restRoom.empty())
        MoveToRestRoom();
    else
        MoveToSelfDrinkNoWait();
}

Routine CustomerMovement::MoveToGoodsTable(Ref<GoodsTable> goodsTable) {
    if (goodsTable) {
        co_await WalkTo(PlaceOf(*goodsTable));
        goodsTable->PickupGoods(customer);
        co_await WaitForSeconds(BROWSE_SECONDS);
    }
    Leave();
}

void CustomerMovement::MoveToRestRoom() {
    const Ref<RestRoom> restRoom = NearestActive(Game().Objects().restRoom, transform->Position());
    // Each place in the queue has a wait point of its own, so the queue may not outgrow the
    // points.
    if (!restRoom || restRoom->waitCustomer.size() >= restRoom->customerWaitPoint.size()) return Leave();
    Lists::Join(restRoom->waitCustomer, customer);
    StartRoutine(WaitRestRoom(restRoom));
}

Routine CustomerMovement::WaitRestRoom(Ref<RestRoom> restRoom) {
    // A rest room that is gone counts as having no place, which ends the loop and sends the
    // customer home.
    const auto place = [&] { return restRoom ? Lists::IndexOf(restRoom->waitCustomer, customer) : Customer::NONE; };
    customer->animator->SetBool(AnimHash::Restroom, true);

    // The place is read afresh after every wait, as anybody may have been overtaken meanwhile.
    int spot = Customer::NONE;
    while (place() != Customer::NONE) {
        // A new place means a walk to its spot. The first pass always comes here, since no spot
        // has been taken yet.
        if (place() != spot) {
            const bool isMovingUp = spot != Customer::NONE;
            spot = place();
            co_await StandAtWaitSpot(restRoom, spot);
            // One who is still on the way when the queue moves again skips a turn, unless it is now the first.
            if (isMovingUp && place() > 0 && place() < spot) spot = place();
        } else if (spot > 0) {
            // With a toilet free, a customer may jump to the front past slower ones: A, B, C with
            // C at spot 2 becomes C, A, B. The wait below then ends at once, and the next pass
            // walks C to spot 0. The chance is checked once per spot.
            if (restRoom->GetRestRoomUseableIndex() >= 0 && MayOvertake(*restRoom, spot))
                std::rotate(restRoom->waitCustomer.begin(), restRoom->waitCustomer.begin() + spot,
                            restRoom->waitCustomer.begin() + spot + 1);
            co_await WaitWhile([&] { return place() == spot; });
        } else if (const int toilet = restRoom->GetRestRoomUseableIndex(); toilet >= 0) {
            // The rest room takes over from here, so the routine ends without Leave.
            co_await UseRestRoom(restRoom, toilet);
            co_return;
        } else {
            co_await WaitForSeconds(TOILET_POLL_SECONDS);
        }
    }
    customer->animator->SetBool(AnimHash::Restroom, false);
    Leave();
}

Routine CustomerMovement::StandAtWaitSpot(Ref<RestRoom> restRoom, int spot) {
    co_await WalkTo(restRoom->customerWaitPoint.at(spot)->Position());
    // The first in the queue faces the rest room, the others the wait point ahead of them.
    const Ref<Transform> ahead = spot > 0 ? restRoom->customerWaitPoint.at(spot - 1) : restRoom->transform;
    customer->navAgent->SetEnabled(false);
    // The target is put at the customer's own height, so that it turns without tilting.
    Tweens::LookAt(transform, WithY(ahead->Position(), transform->Position().y), TURN_SECONDS);
    co_await WaitForSeconds(TURN_SECONDS);
    customer->navAgent->SetEnabled(true);
}

// Everybody ahead must still be running and be clearly farther from their own spot. At 3 units
// against 2 the test is 9 < 4 + 1, which fails, so the way is free; at 2.1 units it is 4.41 < 5
// and blocks. One who already stands still blocks as well.
bool CustomerMovement::MayOvertake(const RestRoom& restRoom, int place) const {
    for (int k = 0; k < place; ++k) {
        const Customer& ahead = *restRoom.waitCustomer.at(k);
        const Vec3 spot = restRoom.customerWaitPoint.at(k)->Position();
        if (!ahead.animator->GetBool(AnimHash::Run) ||
            SqrLength(ahead.transform->Position() - spot) < SqrLength(transform->Position() - spot) + OVERTAKE_MARGIN)
            return false;
    }
    return true;
}

Routine CustomerMovement::UseRestRoom(Ref<RestRoom> restRoom, int toilet) {
    // Leaving the queue lets the next customer become first, so the toilet must be marked before
    // the walk below suspends this routine.
    std::erase(restRoom->waitCustomer, customer);
    restRoom->isToiletUsed.at(toilet) = true;
    co_await WalkTo(restRoom->toiletPoint.at(toilet)->Position());
    restRoom->UseRestRoom(customer, toilet);
}

void CustomerMovement::MoveToSelfDrinkNoWait() {
    const Ref<SelfDrink> selfDrink = NearestActive(Game().Objects().selfDrink, transform->Position());
    // There is no queue for drinks: without a free point the customer leaves.
    const int point = selfDrink ? selfDrink->GetSelfDrinkUseableIndex() : Amenity::NONE_FREE;
    if (point < 0) return Leave();
    StartRoutine(UseSelfDrink(selfDrink, point));
}

Routine CustomerMovement::UseSelfDrink(Ref<SelfDrink> selfDrink, int point) {
    // Taken before the walk, so that nobody else is given this point meanwhile.
    selfDrink->isDrinkUsed.at(point) = true;
    co_await WalkTo(selfDrink->drinkPoint.at(point)->Position());
    selfDrink->UseSelfDrink(customer, point);
}

void CustomerMovement::Leave() { StartRoutine(MoveToExit()); }

// The first point that exists wins: the zone of the table, then the station, then the customer's
// own zone for delivery customers and those of Zone_1. The stage's firstPosition is the last
// resort.
Vec3 CustomerMovement::ExitPoint() const {
    const Ref<Transform> choices[] = {
        OutPointOfZone(customer->IsLineUp() ? customer->tableZone : Customer::NONE),
        OutPointOf(customer->targetCounter), OutPointOf(customer->targetKiosk),
        OutPointOf(customer->targetTakeOutTable),
        OutPointOfZone(!WalksAPath() || customer->zone == Zone::Zone_1 ? customer->ZoneIndex() : Customer::NONE)};
    for (const Ref<Transform>& point : choices)
        if (point) return point->Position();
    return Game().curStage->firstPosition;
}

Routine CustomerMovement::MoveToExit() {
    const Vec3 exit = ExitPoint();
    // ExitPoint reads tableZone, so it may be cleared only after the exit is known.
    customer->tableZone = Customer::NONE;
    co_await WalkTo(exit);
    customer->ReturnToPool();
}
