/*
 * Takes one phone order at a time through its cycle: countdown, spawn, order, timer, result and
 * countdown again. Play starts the timer, Save writes the record and marks the stage, and both a
 * timeout and a claimed reward end in Finish, which removes the record. currentPhoneOrderStageId
 * tells whether an order is pending and where, while the customer itself may lie in its pool.
 * Countdown and order share the timer field, so starting one stops the other's routine first.
 */
#include "world/customers/phone_orders/phone_order_manager.h"

#include "engine/io/preferences.h"
#include "features/progression/quest_triggers.h"
#include "framework/gameplay/helper.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/phone_order_popups.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/customers/phone_orders/phone_order_spawner.h"

namespace {

constexpr std::string_view COUNT_DOWN_ROUTINE = "ICountDown", DURATION_ROUTINE = "IDuration";
constexpr int MONEY_ICONS = 10;

void Report(std::string_view what) {
    AnalyticsSender::DesignEvent().SendEvent({"phoneOrder", std::string(what), Format("stage_{0}", Game().StageId())});
}

void OccurredRollingQuest(OrderCustomerType type) {
    const bool isStreamer = type == OrderCustomerType::TableCustomer;
    RollingQuestEventTrigger::EventOccurred(isStreamer ? ERollingQuestType::STREAMER : ERollingQuestType::DELIVERY, 1);
}

Ref<PhoneOrderPopupView> OrderPopup() { return Hud().Popups().ViewOf<PhoneOrderPopupView>(EPopupView::PHONEORDER); }

}  // namespace

void PhoneOrderManager::Awake() { Singletons::phoneOrderManager() = this; }

bool PhoneOrderManager::IsExistPhoneOrderAtCurrentStage() const { return currentPhoneOrderStageId == Game().StageId(); }

bool PhoneOrderManager::IsFirstAppear(OrderCustomerType type) {
    if (type != OrderCustomerType::TableCustomer && type != OrderCustomerType::DeliveryCustomer) return false;
    const std::string_view key =
        type == OrderCustomerType::TableCustomer ? PHONE_ORDER_STREAMER_APPEAR_KEY : PHONE_ORDER_DELIVERY_APPEAR_KEY;
    if (Preferences::GetBool(key)) return false;
    // Stored before the introduction has played, so a scene that is cut short is not repeated.
    Preferences::SetBool(key, true);
    return true;
}

void PhoneOrderManager::Open(bool isLoadReward) {
    _isOpen = true;
    Balloons().InActivePhoneOrder();
    // An order pending on another stage matches neither case: nothing is spawned or counted down
    // here, and its own timer goes on.
    if (IsExistPhoneOrderAtCurrentStage())
        Load();
    else if (!IsExistPhoneOrderAllStage())
        isLoadReward ? RestartCountDown() : Spawn();
}

void PhoneOrderManager::Close() {
    _isOpen = false;
    StopRoutine(COUNT_DOWN_ROUTINE);
}

void PhoneOrderManager::RestartCountDown() {
    StopRoutine(DURATION_ROUTINE);
    StopRoutine(COUNT_DOWN_ROUTINE);
    // On a closed stage both routines stay stopped, and it takes the next Open to get orders going
    // again.
    if (_isOpen) StartRoutine(COUNT_DOWN_ROUTINE, ICountDown());
}

Routine PhoneOrderManager::ICountDown() {
    for (timer = COUNT_DOWN_TIME; timer > 0;) {
        --timer;
        co_await WaitForSeconds(1);
    }
    Spawn();
}

void PhoneOrderManager::Spawn() {
    // Open can spawn directly while an earlier countdown still runs, which would otherwise call
    // another customer later.
    StopRoutine(COUNT_DOWN_ROUTINE);
    Singletons::phoneOrderSpawner()->Spawn(GetPhoneOrderType(), false);
}

void PhoneOrderManager::Play() {
    // The lowest bit picks the next kind, so the counts 0, 1, 2 give kinds 0, 1, 0. It is raised
    // when the order is placed, so a customer that leaves without ordering does not use up its
    // kind's turn.
    ++_selectCount;
    Hud().PhoneOrders().OpenPhoneOrderButton();
    Report("play");
    StopRoutine(COUNT_DOWN_ROUTINE);
    StopRoutine(DURATION_ROUTINE);
    StartRoutine(DURATION_ROUTINE, IDuration());
}

void PhoneOrderManager::Save() {
    if (!customer) return;
    // An order becomes pending with its first save, not with the customer's arrival.
    currentPhoneOrderStageId = Game().StageId();
    customer->SaveTempData();
}

void PhoneOrderManager::Load() {
    // Relies on the customer field being kept while an order is pending, which OnCustomerGone sees
    // to.
    const Zone zone = customer->zone;
    // The star levels may be applied again while the customer stands here.
    if (customer->gameObject->ActiveSelf()) return Balloons().ActiveCustomerOrder(zone, true);

    Singletons::phoneOrderSpawner()->Spawn(customer->orderCustomerType, true);
    // Set before the load, which uses the zone to find the counters and place the balloon.
    customer->zone = zone;
    customer->LoadTempData();
    // Restored food does not pass through HandOver, so the popup learns the held counts here.
    for (const auto& [foodType, held] : customer->GetHoldItems()) RefreshUI(foodType, held);
}

// A pending order still needs its customer's kind and zone. Any other would keep all further ones away.
void PhoneOrderManager::OnCustomerGone(const PhoneOrderCustomer& gone) {
    if (customer == &gone && !IsExistPhoneOrderAllStage()) customer = {};
}

void PhoneOrderManager::RefreshUI(EFoodType foodType, int holdCount) { OrderPopup()->Refresh(foodType, holdCount); }

Routine PhoneOrderManager::IDuration() {
    timer = DURATION;
    while (true) {
        // Lowered before the first wait, so 300 shows as 299 at once.
        timer = std::max(timer - 1, 0);
        Hud().PhoneOrders().RefreshPhoneOrderTimer(static_cast<float>(timer));
        if (timer == 0) break;
        co_await WaitForSeconds(1);
    }
    CheckResult();
}

bool PhoneOrderManager::IsCompleteOrderItems() const {
    // On this stage the live customer is asked. Elsewhere the saved record answers, and a missing
    // record counts as not complete.
    if (IsExistPhoneOrderAtCurrentStage()) return customer && !customer->HasAnyFoodOrder();
    const CustomerData* record = TempDataManager::Load(currentPhoneOrderStageId);
    return record && PhoneOrder::IsComplete(record->orderItems);
}

void PhoneOrderManager::CheckResult() {
    if (!IsCompleteOrderItems()) return Fail();
    if (IsExistPhoneOrderAtCurrentStage()) {
        // The counter has to show before anything can fly to it.
        Hud().PhoneOrders().ClosePhoneOrderPopupUI();
        Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(Hud().moneyEffector, customer->transform->Position());
        Helper::CurrencyEffectorPlay(Hud().moneyEffector, {.count = MONEY_ICONS});
        Sounds().PlayFXOneShot(SoundId::GetMoney);
    }
    // Also reached for a filled order on another stage, which is paid without the flying icons.
    TryGetReward(false);
}

int PhoneOrderManager::Reward() const {
    const CustomerData* record = TempDataManager::Load(currentPhoneOrderStageId);
    // A price of 101 gives 151.5, rounded up to 152. The product is taken in double because float
    // cannot hold every whole number above 16,777,216.
    return record ? CeilToInt(static_cast<double>(REWARD_MULTIPLE) * record->foodPrice) : 0;
}

void PhoneOrderManager::TryGetReward(bool isAdReward) {
    // The timer may have settled the order while an ad ran.
    if (!IsExistPhoneOrderAllStage()) return;
    // The ad's factor applies after rounding, so 152 becomes 760, and a product too large for the
    // type stops at its limit. It has to be worked out before Success, which removes the record.
    const int amount = SaturatingMultiply(Reward(), isAdReward ? REWARD_AD_MULTIPLE : 1);
    Game().Wallets().AddMainMoneyWithSave(amount);
    AnalyticsHelper::Transaction(Format("Reward_Phone_Order_Stage_{0}", Game().StageId()), ECurrencyItemType::Money,
                                 amount, 0, 0, 0);
    Success();
}

void PhoneOrderManager::Success() {
    // Read before Finish, which deletes the record that names the customer's kind.
    if (const CustomerData* record = TempDataManager::Load(currentPhoneOrderStageId))
        OccurredRollingQuest(record->type);
    Finish(true);
    Report("success");
}

void PhoneOrderManager::Fail() {
    Finish(false);
    Hud().PhoneOrders().SayOrderTimedOut();
    Report("fail");
}

void PhoneOrderManager::Finish(bool isHappy) {
    Hud().PhoneOrders().ClosePhoneOrderPopupUI2();
    // A customer lying in its pool has no exit to play, so only the reference is dropped.
    if (customer && customer->gameObject->ActiveSelf())
        Exit(isHappy);
    else
        customer = {};
    Hud().PhoneOrders().ClosePhoneOrderButton();
    RemoveData();
    RestartCountDown();
}

void PhoneOrderManager::Exit(bool isHappy) {
    isHappy ? customer->SuccessAction() : customer->FailAction();
    Hud().PhoneOrders().ClosePhoneOrderPopupUI();
    // Has to be the last use of the customer: the courier's Eat leads to its Exit, which clears
    // the field.
    customer->Eat(isHappy);
}

void PhoneOrderManager::RemoveData() {
    // The stage id is reset in the same step, so a second claim finds no pending order and pays
    // nothing.
    TempDataManager::Remove(std::exchange(currentPhoneOrderStageId, NO_STAGE));
    OrderPopup()->Clear();
}
