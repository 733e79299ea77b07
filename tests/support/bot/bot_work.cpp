/*
 * Turns what the stage needs at the moment into errands, each with a site, a worth and an action
 * to run later. The worths of food and packages grow with the load and with how badly it is
 * needed, so hauling, packing, selling, cleaning and chores can be weighed against each other.
 * Most actions visit the site and then stay while some count keeps changing, such as the items
 * carried or the stock of a till. The actions outlive the functions that build them, so they
 * capture their references by value.
 */
#include "framework/gameplay/helper.h"
#include "support/bot/bot.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/parking_enforcement.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/amenities/self_drink_refill.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/customers/phone_orders/phone_order.h"
#include "world/customers/phone_orders/phone_order_customer.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_counter_storage.h"
#include "world/stations/food_drop_zone.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/kitchen/package_table_pickup.h"
#include "world/stations/service/counter.h"
#include "world/stations/trash_box.h"

namespace {

// A stack of this many needs no more for now.
constexpr int AMPLE_FOOD = 14, AMPLE_PACKAGES = 6;
constexpr int MOST_CUPS = 20;
constexpr float TRANSFER_LULL = 0.6f, PACKING_LULL = 1.2f, SELLING_LULL = 2, CHORE_SECONDS = 5;
constexpr float TABLE_WORTH = 2.5f, LAST_TABLE_WORTH = 10, CHORE_WORTH = 4, TROUBLE_WORTH = 10, SALE_WORTH = 8;
// Full hands are good for nothing else.
constexpr float UNLOADING_WORTH = 3, PHONE_ORDER_WORTH = 12;

int Carried() { return CurPlayer().ItemCount(); }

// Judges the whole stack by its first item; the count is tested first because front() needs a
// stack that is not empty.
bool Carries(ItemType type) { return Carried() > 0 && CurPlayer().getItems.front()->itemType == type; }

// From 1 for an empty stack down to nearly 0 for an ample one; 0 where the food cannot be left.
float Need(const FoodStore& store, ItemType food) {
    const EFoodType slot = Helper::GetEFoodType(food);
    if (!store.foodList.ContainsKey(slot) || store.StackCount(slot) >= FoodStore::STACK_LIMIT) return 0;
    return std::max(1 - static_cast<float>(store.StackCount(slot)) / AMPLE_FOOD, 0.05f);
}

// Empty unless one is open on this stage.
Ref<PhoneOrder> OpenPhoneOrder() {
    const Ref<PhoneOrderCustomer> caller = PhoneOrders().customer;
    return caller && PhoneOrders().IsExistPhoneOrderAtCurrentStage() ? caller->phoneOrder : Ref<PhoneOrder>();
}

bool IsOrderedByPhone(ItemType food) {
    const Ref<PhoneOrder> order = OpenPhoneOrder();
    // Find gives a null pointer for food that is not part of the order, and an entry that has
    // dropped to 0 no longer counts as wanted.
    const int* wanted = order ? order->OrderItems().Find(Helper::GetEFoodType(food)) : nullptr;
    return wanted && *wanted > 0;
}

// A phone order counts as much as an empty stack. The result is 0 when no zone on the stage takes
// the food or has room for it.
float GreatestNeed(ItemType food) {
    float greatest = IsOrderedByPhone(food) ? 1 : 0;
    for (const Ref<FoodDropZone>& zone : FindObjectsOfType<FoodDropZone>())
        greatest = std::max(greatest, Need(*zone->store, food));
    return greatest;
}

bool WantsPackages(ItemType type) {
    return std::ranges::any_of(FindObjectsOfType<DriveCarCounter>(), [type](const Ref<DriveCarCounter>& window) {
        return window->itemType == type && std::ssize(window->getItems) < AMPLE_PACKAGES;
    });
}

int Ingredients(const PackageTable& table) {
    int count = 0;
    for (const auto& [slot, stack] : table.foodList) count += static_cast<int>(stack.size());
    return count;
}

// What changes with each item sold.
int Stock(const Ref<SalesCounter>& till) {
    // A drive-through window keeps its goods in getItems. Any other till must be a Counter, since
    // the cast below is used without a test.
    if (const Ref<DriveCarCounter> window = till.As<DriveCarCounter>()) return std::ssize(window->getItems);
    int count = 0;
    for (const auto& [slot, stack] : till.As<Counter>()->foodList) count += static_cast<int>(stack.size());
    return count;
}

}  // namespace

Bot::Errand Bot::Delivery(std::string name, const Ref<Component>& site, float worth) {
    return {std::move(name), site, worth, [this, site] {
                Visit(site);
                // Ends as soon as the hands are empty, or when the count stops changing because
                // the site takes no more.
                StayWhileChanging(Carried, [] { return Carried() == 0; }, TRANSFER_LULL);
            }};
}

Bot::Errand Bot::Pickup(std::string name, const Ref<Component>& site, float worth) {
    return {std::move(name), site, worth, [this, site] {
                Visit(site);
                // Has no finish of its own, since full hands and an empty source look the same
                // from here: the count stops changing.
                StayWhileChanging(Carried, [] { return false; }, TRANSFER_LULL);
            }};
}

// Needs at least one item in hand, as the first one decides the type for the whole load.
void Bot::AddCarryingErrands(Errands& errands) {
    const ItemType carried = CurPlayer().getItems.front()->itemType;
    const size_t otherErrands = errands.size();
    // Four pieces for a stack with need 0.5 are worth 3 * 0.5 * 4 = 6, so the emptier of two
    // stacks draws the load.
    for (const Ref<FoodDropZone>& zone : FindObjectsOfType<FoodDropZone>())
        if (const float need = Need(*zone->store, carried); need > 0)
            errands.push_back(Delivery("stock " + EnumName(carried), zone, UNLOADING_WORTH * need * Carried()));
    // Packages already in hand are brought up to STACK_LIMIT, while new ones are fetched only
    // below AMPLE_PACKAGES.
    for (const Ref<DriveCarCounterStorage>& zone : FindObjectsOfType<DriveCarCounterStorage>())
        if (const DriveCarCounter& window = *zone->driveCarCounter;
            window.itemType == carried && std::ssize(window.getItems) < DriveCarCounter::STACK_LIMIT)
            errands.push_back(Delivery("stock the drive-through", zone, UNLOADING_WORTH * Carried()));
    // Four ordered pieces are worth 12 * 4 = 48, against 12 at most for the same load at a food
    // zone.
    if (IsOrderedByPhone(carried))
        errands.push_back(Delivery("fill the phone order", OpenPhoneOrder(), PHONE_ORDER_WORTH * Carried()));
    // Throwing away is offered only when nothing above takes the load.
    if (errands.size() > otherErrands) return;
    for (const Ref<TrashBox>& box : FindObjectsOfType<TrashBox>())
        errands.push_back(Delivery("throw away", box, UNLOADING_WORTH));
}

void Bot::AddFetchingErrands(Errands& errands) {
    for (const Ref<CoffeeMachine>& machine : FindObjectsOfType<CoffeeMachine>()) {
        // What the player cannot carry adds no worth: ten pieces ready, a limit of four and a need
        // of 0.5 give 2. With no need anywhere the errand is still added, at worth 0.
        const int load = std::min<int>(std::ssize(machine->ingredients), CurPlayer().MaxCount());
        errands.push_back(Pickup("fetch food", machine, load * GreatestNeed(machine->ingredientType)));
    }
    for (const Ref<PackageTable>& table : FindObjectsOfType<PackageTable>()) AddPackingErrands(errands, table);
    for (const Ref<SalesCounter>& till : FindObjectsOfType<SalesCounter>()) AddSellingErrand(errands, till);
}

void Bot::AddPackingErrands(Errands& errands, const Ref<PackageTable>& table) {
    if (!WantsPackages(table->itemType)) return;
    // A finished package is rated at PACKAGING_MAX_STEP, which puts it on the same scale as the
    // packing errand, rated by its ingredients.
    const int packages = std::min<int>(std::ssize(table->storageItems), CurPlayer().MaxCount());
    errands.push_back(Pickup("fetch packages", table->GetComponentInChildren<PackageTablePickup>(),
                             packages * PackageTable::PACKAGING_MAX_STEP));

    const int ingredients = Ingredients(*table);
    // Packing is left to the table's own worker if it has one, and waits until there is enough for
    // at least one package.
    if (table->HasOwnWorker() || ingredients < PackageTable::PACKAGING_MAX_STEP) return;
    if (std::ssize(table->storageItems) >= table->GetMaxValueLevel()) return;
    errands.push_back({"pack", table, static_cast<float>(ingredients), [this, table] {
                           Visit(table);
                           StayWhileChanging([&] { return Ingredients(*table); }, [] { return false; }, PACKING_LULL);
                       }});
}

void Bot::AddSellingErrand(Errands& errands, const Ref<SalesCounter>& till) {
    // Needs a till with nobody serving, a guest who is ready and something to serve; otherwise
    // standing there would sell nothing.
    if (till->HasOwnWorker() || till->workerSellEnter || !till->IsGuestReady() || !till->CanServe()) return;
    errands.push_back({"sell", till, SALE_WORTH, [this, till] {
                           Visit(till);
                           // Without this setting the bot walks on right after arriving instead of
                           // staying until the stock is gone or stops moving.
                           if (!sellsToTheEnd) return;
                           const auto stock = [&] { return Stock(till); };
                           StayWhileChanging(stock, [&] { return stock() == 0; }, SELLING_LULL);
                           // The guest pays when the last item has landed.
                           _game.RunFor(TRANSFER_LULL);
                       }});
}

void Bot::AddCleaningErrands(Errands& errands) {
    // Cleaning needs empty hands or a stack of empty cups with room left, since anything else
    // carried has to be delivered first.
    if (Carried() > 0 && (!Carries(ItemType::EmptyCup) || Carried() >= MOST_CUPS)) return;
    const std::vector<Ref<Table>> tables = FindObjectsOfType<Table>();
    // Counts all tables with garbage, including those skipped below, so the share shows how much
    // of the room is out of use.
    const auto dirty = std::ranges::count_if(tables, [](const Ref<Table>& table) { return bool(table->garbage); });
    // The one under the arrow, while the hint asks for a table to be cleared.
    const auto isAsked = [](const Table& table) {
        const Guide* hint = Guides().ShownGuide();
        return Guides().AsksToClearATable() && hint && hint->transform &&
               Distance(table.transform->Position() * Vec3(1, 0, 1), hint->transform->Position()) < 1;
    };
    for (const Ref<Table>& table : tables) {
        // A table with a sleeping guest, or one a worker or cleaner is already heading for, is
        // left alone.
        if (!table->garbage || table->customerSleep || table->workerTarget || table->cleanerTarget) continue;
        if (!clearsTablesUnasked && !isAsked(*table)) continue;
        // With 2 of 8 tables dirty the share is 0.25 and the worth 2.5 + 7.5 * 0.25 = 4.375; with
        // all of them dirty it reaches 10.
        const float dirtyShare = static_cast<float>(dirty) / tables.size();
        errands.push_back(Pickup("clear a table", table, Lerp(TABLE_WORTH, LAST_TABLE_WORTH, dirtyShare)));
    }
    for (const Ref<RestRoomTrashBox>& box : FindObjectsOfType<RestRoomTrashBox>())
        if (box->restRoomGarbageCount > 0) errands.push_back(Pickup("clean a toilet", box, CHORE_WORTH));
}

void Bot::AddPhoneRewardErrand(Errands& errands) {
    const Ref<PhoneOrder> order = OpenPhoneOrder();
    // Food still missing means the reward cannot be taken yet; AddCarryingErrands sees to that
    // part.
    if (!order || order->HasAnyFoodOrder()) return;
    errands.push_back({"take the phone order's reward", order, static_cast<float>(PhoneOrders().Reward()), [this] {
                           constexpr const char* GET = "PHONEORDER/Get";
                           // The order's icon is tapped only if the reward button is not already
                           // within reach.
                           if (!_game.CanTap(GET) && _game.CanTap("Icons/PhoneOrder")) _game.Tap("Icons/PhoneOrder");
                           if (_game.Eventually([&] { return _game.CanTap(GET); }, CHORE_SECONDS)) _game.Tap(GET);
                       }});
}

void Bot::AddStandingChores(Errands& errands) {
    // The same isDue test decides whether the errand is added now and, negated, when the bot may
    // leave later. A chore that is not done within CHORE_SECONDS is abandoned.
    const auto add = [&](std::string name, const Ref<Component>& site, float worth, std::function<bool()> isDue) {
        if (!isDue()) return;
        errands.push_back({std::move(name), site, worth, [this, site, isDue] {
                               Visit(site);
                               _game.Eventually(std::not_fn(isDue), CHORE_SECONDS);
                           }});
    };
    for (const Ref<SelfDrinkRefill>& pad : FindObjectsOfType<SelfDrinkRefill>())
        add("refill", pad, CHORE_WORTH, [pad] { return pad->selfDrink->IsSpent(pad->index); });
    // Worth 8, twice a refill, yet still below a guest in trouble at 10.
    for (const Ref<ParkingEnforcement>& pad : FindObjectsOfType<ParkingEnforcement>())
        add("send a car off", pad, CHORE_WORTH * 2, [pad] { return pad->parking->IsSpent(pad->index); });
    for (const Ref<Customer>& guest : FindObjectsOfType<Customer>())
        add("see to a guest", guest->transform, TROUBLE_WORTH, [guest] { return guest->isTrouble; });
}
