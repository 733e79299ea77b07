/*
 * Gives each food, package and bag on loan from its pool an entry, and settles it as sold, packed,
 * thrown away or at fault. Every Observe first closes the entries whose loan is over, then opens
 * new ones, stamps what lies on stacks, and works out from its parents what became of the rest.
 * The stamp is the number of the look, so it tells both whether an item was stacked this time and
 * whether it was seen twice. Only held is counted afresh at each look; the other counts add up.
 */
#include "support/food_ledger.h"

#include <fmt/format.h>

#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"

namespace {

constexpr float REACH = 2.5f, LONGEST_UNHELD_SECONDS = 2, SEARCH_SECONDS = 0.14f;

uint64_t LoanOf(const Ref<Item>& item) { return Pools().LoanNumber(item->transform); }

template <class T>
bool IsNear(Vec3 position) {
    return std::ranges::any_of(FindObjectsOfType<T>(), [&](const Ref<T>& thing) {
        return Length(WithY(thing->transform->Position() - position, 0)) < REACH;
    });
}

}  // namespace

void FoodLedger::Observe() {
    std::erase_if(_entries, [this](const auto& pair) {
        const auto& [item, entry] = pair;
        // Comparing numbers rather than asking whether the item is lent also catches one that was
        // returned and lent again between two looks: its old entry closes and a new one can open.
        if (LoanOf(item) == entry.loan) return false;
        if (!entry.hasEnded) Close(item, entry);
        return true;
    });
    // Raised only after the closing above, where _frame must still be the number of the last look.
    // An item stacked in look 7 and gone in the next has stackedFrame 7 and _frame 7, so it did
    // not vanish from the air.
    ++_frame;
    // Some items are thrown in the frame of their making, and never seen on a stack. No flight is shorter than this.
    if (Time::Now() - _searchedAt > SEARCH_SECONDS) {
        _searchedAt = Time::Now();
        for (const Ref<Item>& item : FindObjectsOfType<Item>()) Open(item);
    }
    // Stacks are stamped before the loop below, which follows only the items without this look's
    // stamp.
    NoteStacks();
    food.held = packages.held = bags.held = 0;
    for (auto& [item, entry] : _entries) {
        // Close judges by this place, since an item back in its pool no longer tells where it was.
        entry.position = item->transform->Position();
        if (!entry.hasEnded && entry.stackedFrame != _frame) Follow(item, entry);
        if (!entry.hasEnded) ++entry.account->held;
    }
}

void FoodLedger::Open(const Ref<Item>& item) {
    const ItemType type = item->itemType;
    if (type == ItemType::Money || type == ItemType::EmptyCup || _entries.contains(item) || !LoanOf(item)) return;
    Account& account = type == ItemType::TakeOutPackage ? bags : IsPackage(type) ? packages : food;
    _entries[item] = {.account = &account, .loan = LoanOf(item), .heldUntil = Time::Now()};
    ++account.made;
}

void FoodLedger::NoteStacks() {
    const StageObjectLists& objects = Game().Objects();
    const auto noteStore = [this](const FoodStore& store, bool isForPacking = false) {
        for (const auto& [slot, stack] : store.foodList) Note(stack, isForPacking);
    };
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const auto& machine : objects.zoneCoffeeMachines[zone]) Note(machine->ingredients);
        for (const auto& counter : objects.zoneCounters[zone]) noteStore(*counter);
        for (const auto& window : objects.zoneDriveCarCounters[zone]) Note(window->getItems);
        for (const auto& table : objects.zonePackageTables[zone]) {
            noteStore(*table);
            Note(table->tempItem, true);
            Note(table->storageItems);
        }
    }
    if (objects.kiosk) noteStore(*objects.kiosk);
    if (objects.takeOutTable) {
        noteStore(*objects.takeOutTable, true);
        Note(objects.takeOutTable->packages);
    }
}

void FoodLedger::Note(std::span<const Ref<Item>> stack, bool isForPacking) {
    for (const Ref<Item>& item : stack) {
        if (!item) continue;
        // An item may reach a stack between two searches, so it is opened here too; one that has
        // an entry already is left as it is.
        Open(item);
        const auto found = _entries.find(item);
        if (found == _entries.end()) {
            Fault(item, {.position = item->transform->Position()}, "is on a stack and in its pool");
            continue;
        }
        Entry& entry = found->second;
        if (entry.stackedFrame == _frame || entry.hasEnded) Fault(item, entry, "is in two places");
        // This outlasts the stack, so an item that has left the tray and is in the air still
        // counts as meant for packing.
        entry.isForPacking = isForPacking;
        entry.stackedFrame = _frame;
        entry.heldUntil = Time::Now();
    }
}

void FoodLedger::Follow(const Ref<Item>& item, Entry& entry) {
    if (item->GetComponentInParent<Character>(true)) entry.heldUntil = Time::Now();
    // Assumed settled here, and taken back in the last branch when no end fits yet.
    entry.hasEnded = true;
    if (item->GetComponentInParent<Customer>(true) || item->GetComponentInParent<Table>(true)) {
        ++entry.account->sold;
    } else if (entry.isForPacking && item->GetComponentInParent<PackageItem>(true)) {
        ++entry.account->packed;
    } else if (Time::Now() - entry.heldUntil > LONGEST_UNHELD_SECONDS) {
        Fault(item, entry, "was left lying");
    } else {
        entry.hasEnded = false;
    }
}

void FoodLedger::Close(const Ref<Item>& item, const Entry& entry) {
    const bool wasInTheAir = entry.stackedFrame != _frame;
    // The take-out table may use a food in the very frame in which it lands.
    if (entry.isForPacking || (wasInTheAir && entry.account == &food && IsNear<TakeOutTable>(entry.position))) {
        ++entry.account->packed;
    } else if (wasInTheAir && entry.account == &packages && IsNear<Car>(entry.position)) {
        ++entry.account->sold;
    } else if (wasInTheAir && IsNear<TrashBox>(entry.position)) {
        ++entry.account->thrownAway;
    } else {
        Fault(item, entry, "vanished");
    }
}

void FoodLedger::Fault(const Ref<Item>& item, const Entry& entry, std::string_view what) {
    faults.push_back(fmt::format("at {:.1f} s, {} {} near ({:.1f}, {:.1f})", Time::Now(), EnumName(item->itemType),
                                 what, entry.position.x, entry.position.z));
}
