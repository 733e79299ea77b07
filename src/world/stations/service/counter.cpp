/*
 * Sells stored food to the customer at the front of the line, by the player's hand or a worker's.
 * Either way a Sale is opened for that customer and foods are handed over until it names no
 * further one. Each landing updates the order balloon, and the landing that leaves nothing
 * outstanding starts the payment routine, which charges, reports the sale and releases the
 * customer. Grade and type come from the node, timings from the data set on the counter.
 */
#include "world/stations/service/counter.h"

#include "features/events/real_event/real_event_quests.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/level_table_helper.h"
#include "framework/log/debug_logger.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/kit/audio/stage_music.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/trouble_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/service/counter_customer.h"
#include "world/stations/service/counter_node.h"

namespace {

constexpr float DEFAULT_SELL_TIME = 1.3f;

}  // namespace

Counter::Counter() : FoodStore(*this, {ItemType::Zerazo1, ItemType::Coke1, ItemType::Potato1}) {}

void Counter::Awake() { moneyArea->transactionSystemName = "Counter"; }

void Counter::OnEnable() {
    InitFoodList();
    SalesCounter::OnEnable();
    const Ref<Player> player = Game().curPlayer;
    // With no player present, the music opens for Zone_1.
    StageMusic::Open(player ? player->zone : Zone::Zone_1);
}

void Counter::Start() {
    TurnGuideToCamera();
    appearanceChanger->RefreshStorageGuide();
}

void Counter::OnDisable() {
    SalesCounter::OnDisable();
    ClearStore();
}

void Counter::SetData(std::shared_ptr<CounterData> data) {
    // Null is logged and refused, so the data set before stays in use.
    if (!data) return DebugLogger::LogError("CounterData is null");
    _data = std::move(data);
}

// A counter that is not built yet follows too, as it hears of each machine only once.
void Counter::ChangeAppearance(EFoodTypeFlag machineType, bool) {
    // An unbuilt node has grade -1, which is raised to 0 here.
    appearanceChanger->Change(machineType, std::max(node->grade, 0));
}

Ref<Transform> Counter::FoodParent(EFoodType type) const { return appearanceChanger->GetFoodTransform(type); }

void Counter::StorageGuideSetting(EFoodType type) { appearanceChanger->RefreshStorageGuide(type); }

float Counter::GetWorkerSellTimerLevel() const { return GetWorkerSellTimerLevel(node->grade, node->GetNodeType()); }

float Counter::GetWorkerSellTimerLevel(int level, int type) const {
    // Without a positive entry for this level and type, the worker takes 1.3 seconds.
    return Helper::TryGetPositiveLevelTypeValue(_data->workerSellTimerLevel, level, type, "Counter SellTimer")
        .value_or(DEFAULT_SELL_TIME);
}

std::optional<Vec3> Counter::GetTargetPos(int customerIndex, int wavepointIndex) const {
    return QueueTarget(customerPath, Singletons::customerSpawner()->customerSize,
                       customerIndex + PlacesLostToTrouble(customerIndex), wavepointIndex);
}

// Those behind a caller stay where they were when the call began.
int Counter::PlacesLostToTrouble(int customerIndex) const {
    const TroubleManager& troubles = *Singletons::troubleManager();
    const int zone = ZoneIndex();
    if (!troubles.zoneHasWaitCounterTrouble[zone]) return 0;
    const auto caller = std::ranges::find(customerList, troubles.zoneWaitCounterTroubleCustomer[zone]);
    const int callerIndex = static_cast<int>(caller - customerList.begin());
    // A caller who is no longer in the line costs nobody a place, and neither does one who stands
    // behind this customer. The caller himself loses none either, so he can still move up.
    if (caller == customerList.end() || callerIndex >= customerIndex) return 0;
    // If the call began at index 4 and the caller is now at 1, the customer at index 2 gets 3
    // added and keeps standing at place 5.
    return troubles.zoneWaitCounterTroubleIndex[zone] - callerIndex;
}

int Counter::ZoneIndex() const { return ZoneOf(Game().Objects().zoneCounters, this); }

bool Counter::IsGuestReady() const {
    const Ref<Customer> customer = Sale::OrderingCustomer(customerList);
    return customer && !customer->IsTableCustomer() && Balloons().IsActiveCustomerOrderBalloon(ZoneIndex());
}

bool Counter::CanServe() const {
    const Ref<Customer> customer = Sale::OrderingCustomer(customerList);
    return customer && Sale::HasStockFor(*this, *customer);
}

// There must be a customer in the line, because the front one is read at once.
Routine Counter::PlayerServe() {
    Guides().Complete(GuideStep::Sell_Coffee);
    Sale sale(customerList.front(), Sale::LandingOf<&Counter::OnItemLanded>(this));
    TransferPace pace(customerList.front()->GetAllFoodOrderCount());
    // The next food is asked for anew after each pause, against the store as it is then.
    for (EFoodType food; (food = sale.NextFood(*this)) != EFoodType::None;) {
        pace.Tick();
        sale.HandOver(*this, food);
        co_await pace.Step();
    }
}

Routine Counter::StaffServe(Ref<Animator> seller) {
    Sale sale(customerList.front(), Sale::LandingOf<&Counter::OnItemLanded>(this));
    co_await WaitForSeconds(GetWorkerSellTimerLevel());
    // A later stage's first sale ends its first steps, whoever makes it: a worker who sells ahead of the player would
    // otherwise leave them asking him to sell for good.
    if (Guides().IsOnFirstSteps()) Guides().Complete(GuideStep::Sell_Coffee);
    // Being relieved is tested before the sale is asked, so a worker who has been relieved takes
    // no further food.
    for (EFoodType food; !IsRelieved(seller) && (food = sale.NextFood(*this)) != EFoodType::None;) {
        LightBoard(true);
        sale.HandOver(*this, food, Sale::STAFF_YAW);
        // Leaves as soon as the sale has closed, which spares the worker a last pause.
        if (!sale.IsOpen()) break;
        co_await WaitForSeconds(sale.Pause(GetWorkerSellTimerLevel()));
        // Only a seller who is the cashier waits here for the till to come free; others go
        // straight on to the next food.
        if (IsCashier(seller)) co_await WaitWhile([this] { return IsTillBusy(); });
    }
}

void Counter::OnPlayerStoreBegins() { Guides().Complete(GuideStep::Put_It_Counter1); }

void Counter::OnItemLanded(Ref<Customer> customer, const FoodOrder& rest) {
    // Decided by what is still outstanding after this landing: with 2 left the balloon is
    // rewritten, with 0 the payment starts. The payment is a routine of this counter and begins
    // only while the counter is active and enabled.
    if (rest.Count() > 0)
        Balloons().SetCustomerOrderText(Balloons().SetBalloonText(rest, false), ZoneIndex());
    else if (IsActiveAndEnabled())
        StartRoutine("GetFoodPrice", GetFoodPrice(customer));
}

Routine Counter::GetFoodPrice(Ref<Customer> customer) {
    Balloons().InActiveCustomerOrder(ZoneIndex(), false);
    ResumePlayer();
    Sale::Charge(customer, *moneyArea);
    // The result of the cast is used directly, so whoever is served here must be a
    // CounterCustomer.
    const int sold = customer.As<CounterCustomer>()->FoodCount();
    SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::FoodSell, sold, transform);
    RealEventQuestTrigger::EventOccurred(ERealEventQuestConditionType::RE_QCN_SELL_1, sold);
    // The routine's first wait. The charge and both reports are done by now, so nothing can come
    // between them, and the customer looks for a chair only once his release has finished.
    co_await Sale::Release(customer);
    customer->CheckChair();
}
