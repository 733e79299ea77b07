/*
 * Connects a caller's order with its camera visit, its introduction and its saved record. A new
 * caller goes through PlaceOrder, which orders at once or, on the first appearance of its kind,
 * after a scene; a recorded one goes through LoadTempData instead. The counts live in phoneOrder,
 * and the manager's customer field decides whether this caller is still the current one.
 */
#include "world/customers/phone_orders/phone_order_customer.h"

#include "features/boosts/boost_state.h"
#include "framework/gameplay/object_pool_manager.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/customer_movement.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"

namespace {

FocusInfo VisitTo(OrderCustomerType type) {
    using Times = PhoneOrderManager;
    if (type == OrderCustomerType::TableCustomer)
        return {.goTime = Times::STREAMER_CAMERA_FOCUS_GO_TIME,
                .focusTime = Times::STREAMER_CAMERA_STAY_TIME,
                .backTime = Times::STREAMER_CAMERA_FOCUS_BACK_TIME};
    return {.goTime = Times::DELIVERY_CAMERA_FOCUS_GO_TIME,
            .focusTime = Times::DELIVERY_CAMERA_STAY_TIME,
            .backTime = Times::DELIVERY_CAMERA_FOCUS_BACK_TIME};
}

int WithMultipliers(int price) {
    BoostState& boosts = Game().Boosts();
    // Rounded up once, after all factors: a price of 7 with factors that multiply to 1.1 gives 7.7
    // and is stored as 8.
    return CeilToInt(boosts.CurPlayerPriceUpBoost() * price * Game().CurStageData()->money_unit * boosts.priceDouble *
                     boosts.subscritionPriceDouble);
}

}  // namespace

void PhoneOrderCustomer::Init() {
    HideBalloon(smileParticle);
    HideBalloon(angryParticle);
    // Clears what an earlier use of this pooled customer may have left behind.
    phoneOrderCheckWorker = {};
    targetTable = {};
    phoneOrder->Init(this);
}

void PhoneOrderCustomer::UnInit() {
    phoneOrder->UnInit();
    // Reads the singleton directly, because PhoneOrders() throws when the manager is gone.
    if (const Ref<PhoneOrderManager> manager = Singletons::phoneOrderManager()) manager->OnCustomerGone(*this);
}

void PhoneOrderCustomer::ReturnToPool() { Pools().PushToPool(orderCustomerType, transform); }

// Counts the kinds ordered, not those carried, so an order of two foods uses the two-stack layout
// from its first item on.
void PhoneOrderCustomer::ItemReposition() { FoodCarrier::ItemReposition(phoneOrder->MenuKindCount()); }

void PhoneOrderCustomer::PlaceOrder() {
    FocusInfo visit = VisitTo(orderCustomerType);
    // The question itself marks the kind as seen, so it may be asked only once per arrival.
    if (PhoneOrderManager::IsFirstAppear(orderCustomerType)) {
        visit.isBack = false;
        visit.focusTime = 0;
        visit.completeAction = {this, &PhoneOrderCustomer::PlayIntroduction};
    } else {
        // Ordered at once, so the order's timer already runs during the camera's visit.
        phoneOrder->PlaceOrder();
    }
    // The courier or the streamer comes in by itself, whatever the player is doing.
    GameCamera().FocusByItself(transform, visit, [this] { return IsCalled(); });
}

// A stage switch may take the customer away while the camera or the scene waits for its turn.
bool PhoneOrderCustomer::IsCalled() const { return gameObject->ActiveSelf() && PhoneOrders().customer == this; }

void PhoneOrderCustomer::PlayIntroduction() {
    const auto order = [this] {
        if (IsCalled()) phoneOrder->PlaceOrder();
    };
    // If the customer has gone, the scene gets an empty transform. The order step checks again, as
    // the customer may also leave while the scene plays.
    Singletons::directionManager()->Play(Role(), IsCalled() ? transform : Ref<Transform>(), {this, order});
}

void PhoneOrderCustomer::SaveTempData() {
    TempDataManager::Save({.type = orderCustomerType,
                           .orderItems = GetOrderItems(),
                           .holdItems = GetHoldItems(),
                           .position = transform->Position(),
                           .tableIndex = tableIndex,
                           .chairIndex = chairIndex,
                           .foodPrice = WithMultipliers(FoodPrice())});
}

void PhoneOrderCustomer::LoadTempData() {
    const CustomerData* record = TempDataManager::Load();
    if (!record) return;
    movement->inPathEnd = true;
    transform->SetPosition(record->position);
    // Needs the restored position: the courier turns towards the counter from where it stands.
    RestorePlace(*record);
    // Comes last, as it puts the balloon at the current position and held food on the customer's
    // table.
    phoneOrder->LoadPlaceOrderData(*record);
}

void PhoneOrderCustomer::SuccessAction() { Balloons().InActiveCustomerOrder(zone, true); }

void PhoneOrderCustomer::FailAction() { Balloons().InActiveCustomerOrder(zone, true); }

void PhoneOrderCustomer::Exit(bool isHappy) {
    movement->Exit(false);
    InActiveEatBalloon();
    InActiveAngryBalloon();
    ShowBalloon(isHappy ? smileParticle : angryParticle);
    // Only the current caller clears the field, so a late exit cannot drop its successor. From
    // here on Save does nothing and IsCalled is false.
    if (PhoneOrders().customer == this) PhoneOrders().customer = {};
}
