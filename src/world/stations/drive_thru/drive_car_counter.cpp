/*
 * Runs a drive-through window: the player's packages go onto one stack, and from there to the car
 * at the front of the queue. Both moves share a pattern: a package leaves its list at once, flies,
 * and a landing callback finishes the work. Packages still flying to the stack are counted apart,
 * so that the room check sees them early. A car's order is lowered at the throw, but its payment
 * waits for the landing that finds the order empty. The player's storing gives way while
 * workerStorageEnter is set.
 */
#include "world/stations/drive_thru/drive_car_counter.h"

#include "features/boosts/boost_state.h"
#include "features/events/sales_challenge_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/level_table_helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "game/stage/stage_object_lists.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/customers/cars/car.h"
#include "world/customers/cars/car_movement.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/drive_thru/drive_car_counter_storage.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/kitchen/package_item.h"
#include "world/stations/player_trigger.h"

namespace {

constexpr std::string_view STORAGE = "Storage";
constexpr Vec3 CAR_WINDOW{0, 1, 0};
// Compared with a squared length, so the horn sounds when the player is within about 7.7 units of
// the window.
constexpr float HORN_SQR_DISTANCE = 60;
constexpr float RELEASE_SECONDS = 0.1f;

// The step after it leads to the kiosk, which shows it itself if it is built later.
void CompleteSellGuide() {
    if (PlayerTrigger::IsKioskOpen())
        Guides().Complete(GuideStep::Sell_Package);
    else
        PlayerTrigger::CompleteGuideSilently(GuideStep::Sell_Package);
}

}  // namespace

void DriveCarCounter::Start() {
    TurnGuideToCamera();
    StorageGuideSetting();
    moneyArea->transactionSystemName = "DriveCounter";
}

void DriveCarCounter::OnDisable() {
    SalesCounter::OnDisable();
    isPlayerStorageEnter = workerStorageEnter = false;
    workerTarget = {};
    _landing = 0;
    getItems.clear();
}

void DriveCarCounter::SetData(std::shared_ptr<DriveCarCounterData> data) {
    if (!data) return DebugLogger::LogError("DriveCarCounterData is null");
    _data = std::move(data);
}

float DriveCarCounter::GetSellPriceLevel() const { return GetSellPriceLevel(node->grade, node->GetNodeType()); }

// The extra is 0 at level 0 or below, and also when the table has no value for the level and type.
float DriveCarCounter::GetSellPriceLevel(int level, int type) const {
    return level > 0 ? Helper::TryGetLevelTypeValue(_data->sellPriceLevel, level, type).value_or(0) : 0;
}

std::optional<Vec3> DriveCarCounter::GetTargetPos(int carIndex, int wavepointIndex) const {
    return QueueTarget(driveInPath, Singletons::driveCarSpawner()->carSize, carIndex, wavepointIndex);
}

void DriveCarCounter::SetItemCount(int count) {
    // A saved count is cut off at the limit: with 45 packages on the stack, a count of 10 adds
    // only five.
    for (int i = 0; i < count && Transfer::Count(getItems) < STACK_LIMIT; ++i) {
        const Ref<Item> package = Pools().PopFromPool<Item>(itemType);
        PackageItem::ShowPlaceholders(package);
        Transfer::Hang(*package, itemParent);
        getItems.push_back(package);
        ItemReposition(Transfer::Count(getItems) - 1);
    }
}

void DriveCarCounter::Receive(Ref<Item> package) {
    Transfer::LandOnStack(package, itemParent, getItems);
    ItemReposition(Transfer::Count(getItems) - 1);
}

void DriveCarCounter::ItemReposition(int index) {
    Transfer::Lay(getItems, index);
    StorageGuideSetting();
}

void DriveCarCounter::ItemReposition() {
    const int count = Transfer::Count(getItems);
    // Compares nothing but the count, so a change that leaves the count as it was lays nothing.
    // The starting value of -1 matches no count, which lets the first call through.
    if (std::exchange(_lastItemCount, count) == count) return;
    Transfer::DropMissing(getItems);
    for (int i = 0; i < Transfer::Count(getItems); ++i) ItemReposition(i);
}

void DriveCarCounter::StorageGuideSetting() {
    if (storageGuideObject) storageGuideObject->SetActive(false);
}

int DriveCarCounter::ZoneIndex() const { return ZoneOf(Game().Objects().zoneDriveCarCounters, this); }

// True means that the player has a package to store, even if the routine was already running.
// Callers use it to choose between storing and selling or refusing.
bool DriveCarCounter::StartStorage() {
    if (PlayerTrigger::CarriedCount(itemType) < 1) return false;
    if (!IsRoutineRunning(STORAGE)) StartRoutine(STORAGE, Storage());
    return true;
}

void DriveCarCounter::StopStorage() {
    // A stopped routine does not reach its own reset, so the flag is lowered here. Packages
    // already in the air are left to land and stay counted in _landing.
    isPlayerStorageEnter = false;
    StopRoutine(STORAGE);
}

void DriveCarCounter::OnPlayerAtTill() {
    // Storing comes before selling: a player with packages in hand fills the stack first, and
    // Storage tries the sale at its end.
    if (StartStorage())
        LightBoard(true);
    else
        SalesCounter::OnPlayerAtTill();
}

void DriveCarCounter::OnPlayerLeft() {
    // The player may have stepped from the till into the second trigger, and then storing goes on
    // there.
    if (!storage || !storage->isPlayerEnter) StopStorage();
}

Routine DriveCarCounter::Storage() {
    const auto isWorkerStoring = [this] { return workerStorageEnter; };
    co_await WaitWhile(isWorkerStoring);
    isPlayerStorageEnter = true;
    Guides().Complete(GuideStep::Put_It_Counter2);

    TransferPace pace(CurPlayer().ItemCount(), PlayerTrigger::CarriedCount(itemType));
    while (true) {
        // A worker may have begun during the last pause, so the flag is looked at again before
        // each throw.
        if (isWorkerStoring()) co_await WaitWhile(isWorkerStoring);
        if (!StoreOne(pace)) break;
        co_await pace.Step();
    }
    CurPlayer().CarryAnimation();
    isPlayerStorageEnter = false;

    // The sale is tried only after the last throw has had its flight time and _landing is back at
    // zero, so that it starts from the complete stack.
    co_await WaitForSeconds(Transfer::FLIGHT_SECONDS);
    co_await WaitWhile([this] { return _landing > 0; });
    SellAfterStoring();
}

// Throws the topmost carried item, if it is a package of this counter. Another item on top ends
// the storing, even with packages below it. Packages in the air take up room too: 48 on the stack
// and 2 flying make 50, and the next is refused.
bool DriveCarCounter::StoreOne(TransferPace& pace) {
    Player& player = CurPlayer();
    const Ref<Item> package = player.getItems.empty() ? Ref<Item>() : player.getItems.back();
    const int storageItemCount = Transfer::Count(getItems) + _landing;
    if (!package || package->itemType != itemType || storageItemCount >= STACK_LIMIT) return false;

    player.RemoveItemReposition();
    Game().Objects().ItemCountInit();
    pace.Tick();
    package->transform->SetRotation({});
    ++_landing;
    const auto land = [this](Ref<Item> landed) {
        // OnDisable sets the count to zero whatever is in the air, so the clamp keeps a late
        // landing from taking it below zero.
        _landing = std::max(_landing - 1, 0);
        Receive(landed);
    };
    // Aimed with the count taken before this throw: with 3 packages lying and 2 in the air, this
    // one heads for the height of five.
    Transfer::Throw(*package,
                    Transfer::AimAtStack(*package, *itemParent, Transfer::StackHeight(*package, storageItemCount)),
                    {this, land});
    return true;
}

bool DriveCarCounter::IsGuestReady() const {
    return !carList.empty() && carList.front()->HasAnyFoodOrder() && Balloons().IsActiveCarOrderBalloon(ZoneIndex());
}

bool DriveCarCounter::CanServe() const { return !carList.empty() && HasPackageFor(carList.front()); }

// Looks only at the top of the stack. A package there that the car has not ordered stops the
// serving, whatever lies below it.
bool DriveCarCounter::HasPackageFor(const Ref<Car>& car) const {
    return car && !getItems.empty() && getItems.back() && car->GetFoodOrderCount(getItems.back()->itemType) > 0;
}

Routine DriveCarCounter::PlayerServe() {
    CompleteSellGuide();
    // Needs a car in the list, which CanServe checks. The reference is kept, so the whole serving
    // stays with this car even if the queue moves.
    const Ref<Car> car = carList.front();
    TransferPace pace(car->GetAllFoodOrderCount());
    while (HasPackageFor(car)) {
        pace.Tick();
        HandOver(car);
        co_await pace.Step();
    }
}

Routine DriveCarCounter::StaffServe(Ref<Animator> seller) {
    const Ref<Car> car = carList.front();
    co_await WaitForSeconds(_data->workerSellTimer);
    CompleteSellGuide();
    while (!IsRelieved(seller) && HasPackageFor(car)) {
        LightBoard(true);
        HandOver(car);
        // Leaves as soon as the order is filled, without sitting through another selling pause.
        if (!car->HasAnyFoodOrder()) break;
        co_await WaitForSeconds(_data->workerSellTimer * (car->isVIP ? BoostState::VipFoodSellTimeRate : 1));
        // While someone else holds the till the seller waits, but being relieved ends the wait,
        // and then the loop.
        co_await WaitWhile([&] { return IsTillBusy() && !IsRelieved(seller); });
    }
}

void DriveCarCounter::HandOver(const Ref<Car>& car) {
    const Ref<Item> package = Transfer::TakeTop(getItems);
    // Lowered at the throw and not at the landing, so that the next pass of the serving loop does
    // not hand over more than was ordered.
    car->AddFoodOrderCount(package->itemType, -1);
    if (car->GetFoodOrderCount(package->itemType) == 0) car->RemoveFoodOrder(package->itemType);
    AnalyticsForStageData::AddSellPackageCount();

    // Each flight carries the order as it stood after its own throw. For an order of three
    // packages, the first two landings show what is left, and the third finds nothing left and
    // starts the payment.
    const auto land = [this, car, rest = car->CopyFoodOrder()](Ref<Item> landed) {
        Pools().PushToPool(landed);
        OnPackageLanded(car, rest);
    };
    package->transform->SetRotation({});
    Transfer::Throw(*package, car->transform->Position() + CAR_WINDOW, {this, land});
    ItemReposition(Transfer::Count(getItems) - 1);
}

void DriveCarCounter::OnPackageLanded(const Ref<Car>& car, const FoodOrder& rest) {
    if (rest.Count() > 0) return Balloons().SetCarOrderText(Balloons().SetBalloonText(rest, true), car->zone);
    if (SqrLength(CurPlayer().transform->Position() - transform->Position()) < HORN_SQR_DISTANCE)
        Sounds().PlayFXOneShot(SoundId::CarHorns);
    if (IsActiveAndEnabled()) StartRoutine("GetFoodPrice", GetFoodPrice(car));
}

Routine DriveCarCounter::GetFoodPrice(Ref<Car> car) {
    Balloons().InActiveCarOrder(car->zone);
    ResumePlayer();
    moneyArea->gameObject->SetActive(true);
    moneyArea->AddMoneyCount(PriceFor(*car));
    SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::PackageSell, car->foodCount, transform);
    co_await WaitForSeconds(RELEASE_SECONDS);
    // The car is let go last, after its zone, price and food count have been read.
    car->movement->outPathStart = true;
}

// The level's extra is added once for each car, after the multipliers. If the charged price is 12
// for each of 3 packages, the total is 36; a VIP rate of 2 makes it 72, a boost of 1.5 makes it
// 108, and an extra of 20 gives 128. Fractions are rounded up after each rate.
int DriveCarCounter::PriceFor(const Car& car) const {
    const int bonus = PackageItem::PACKAGING_MAX_STEP * CurPlayer().PriceUp() +
                      Saturate(Skins().Bonus(ESkinAbilityType::PackagePriceUp));
    int total = SaturatingMultiply(Order::ChargedPrice(SaturatingAdd(car.foodPrice, bonus)), car.foodCount);
    if (car.isVIP) total = CeilToInt(BoostState::VipPriceRate * total);
    return SaturatingAdd(CeilToInt(Game().Boosts().CurPlayerPriceUpBoost() * total), Saturate(GetSellPriceLevel()));
}
