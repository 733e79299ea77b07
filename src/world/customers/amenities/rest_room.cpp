/*
 * Seats a guest on a toilet for a fixed time, charges the fee and sends the guest out. UseToilet
 * follows the guest, and UseToiletAfter then dirties the toilet and frees it a little later.
 * Whether a toilet is spent is read from its trash box rather than stored here, so the box and the
 * signs are brought into line by ToiletRefresh.
 */
#include "world/customers/amenities/rest_room.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/toilet_door.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/overhead_gauge.h"
#include "world/player/guide/guide_manager.h"

namespace {

constexpr float TURN_SECONDS = 0.5f, STAND_UP_SECONDS = 0.1f, VACATE_SECONDS = 1;

void SetSeated(Customer& customer, bool seated) {
    customer.animator->SetBool(AnimHash::Restroom, seated);
    customer.animator->SetBool(AnimHash::Sit, seated);
}

}  // namespace

// The trash counts aren't reset, so a box that is still full keeps its toilet spent.
void RestRoom::Init() {
    waitCustomer.clear();
    isToiletUsed.assign(SpotCount(), false);
    _restroomGauge.assign(SpotCount(), {});
}

void RestRoom::OnDisable() {
    for (Ref<ObjectGauge>& gauge : _restroomGauge) OverheadGauge::Return(gauge, ObjectGaugeType::Restroom);
}

bool RestRoom::IsSpent(int spot) const { return restRoomTrashBox.at(spot)->restRoomGarbageCount >= MAX_GARBAGE_COUNT; }

void RestRoom::UseRestRoom(const Ref<Customer>& customer, int index) { StartRoutine(UseToilet(customer, index)); }

Routine RestRoom::UseToilet(Ref<Customer> customer, int index) {
    const Ref<Transform> seat = toiletPoint.at(index);
    // The agent is switched off so that it doesn't pull against the tweens that place the guest on
    // the seat.
    customer->navAgent->SetEnabled(false);
    Tweens::Move(customer->transform, seat->Position(), TURN_SECONDS);
    Tweens::Rotate(customer->transform, seat->Rotation(), TURN_SECONDS);
    // Locked from the start of the turn until the guest has stood up, about 30.6 seconds later.
    toiletDoor.at(index)->isLock = true;
    co_await WaitForSeconds(TURN_SECONDS);

    SetSeated(*customer, true);
    isToiletUsed[index] = true;
    OverheadGauge::Take(_restroomGauge[index], ObjectGaugeType::Restroom, seat->Position());
    OverheadGauge::Run(*_restroomGauge[index], REST_TIME);
    co_await WaitForSeconds(REST_TIME);

    OverheadGauge::Return(_restroomGauge[index], ObjectGaugeType::Restroom);
    SetSeated(*customer, false);
    co_await WaitForSeconds(STAND_UP_SECONDS);

    toiletDoor[index]->isLock = false;
    // A routine of its own, so the guest can leave at once while the toilet stays taken for one
    // more second.
    StartRoutine(UseToiletAfter(index));
    Charge(PRICE_RATE, /*withDecorationBonus=*/true);
    customer->movement->Exit(true);
}

Routine RestRoom::UseToiletAfter(int index) {
    // Keeps the count from passing the maximum of 1.
    if (!IsSpent(index)) {
        ++restRoomTrashBox[index]->restRoomGarbageCount;
        ToiletRefresh(index);
    }
    co_await WaitForSeconds(VACATE_SECONDS);
    isToiletUsed[index] = false;
}

void RestRoom::ToiletRefresh() {
    for (int index = 0; index < SpotCount(); ++index) ToiletRefresh(index);
}

void RestRoom::ToiletRefresh(int index) {
    RestRoomTrashBox& box = *restRoomTrashBox.at(index);
    // Passing the box its own count changes no number but redraws the garbage pieces to match it.
    box.SetGarbageCount(box.restRoomGarbageCount);
    const bool isDirty = IsSpent(index);
    dirtyToilet.at(index)->SetActive(isDirty);
    cleanSign.at(index)->SetActive(isDirty);
    // Raised when the guide is waiting at the cleaning step, as there is now a dirty toilet for it
    // to point at.
    if (isDirty && Guides().IsAt(GuideStep::Clean_Toilet) && Guides().CurrentGuide())
        Game().GuideActiveEvent.Raise(true);
}
