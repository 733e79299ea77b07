#include "support/food_ledger.h"

#include <fmt/format.h>

#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage_object_lists.h"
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

constexpr float TRASH_REACH = 2.5f, LONGEST_UNHELD_SECONDS = 2;

uint64_t LoanOf(const Ref<Item>& item) { return Pools().LoanNumber(item->transform); }

bool IsByATrashBox(Vec3 position) {
    return std::ranges::any_of(FindObjectsOfType<TrashBox>(), [&](const Ref<TrashBox>& box) {
        return Length(WithY(box->transform->Position() - position, 0)) < TRASH_REACH;
    });
}

}  // namespace

void FoodLedger::Observe() {
    ++_frame;
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const bool isPooled = LoanOf(entry->first) != entry->second.loan;
        if (isPooled) Close(entry->first, entry->second);
        entry = isPooled ? _entries.erase(entry) : std::next(entry);
    }
    NoteStock();
    food.held = packages.held = bags.held = 0;
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const bool hasEnded = entry->second.stockedFrame != _frame && Settle(entry->first, entry->second);
        if (!hasEnded) ++entry->second.account->held;
        entry = hasEnded ? _entries.erase(entry) : std::next(entry);
    }
}

void FoodLedger::NoteStock() {
    const StageObjectLists& objects = Game().Objects();
    const auto noteStore = [this](const FoodStore& store, Exit exit) {
        for (const auto& [slot, stack] : store.foodList) Note(stack, exit);
    };
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const auto& machine : objects.zoneCoffeeMachines[zone]) Note(machine->ingredients, Exit::Fault);
        for (const auto& counter : objects.zoneCounters[zone]) noteStore(*counter, Exit::Fault);
        for (const auto& window : objects.zoneDriveCarCounters[zone]) Note(window->getItems, Exit::Sale, &packages);
        for (const auto& table : objects.zonePackageTables[zone]) {
            noteStore(*table, Exit::Fault);
            Note(table->tempItem, Exit::Packing);
            Note(table->storageItems, Exit::Fault, &packages);
        }
    }
    if (objects.kiosk) noteStore(*objects.kiosk, Exit::Fault);
    if (objects.takeOutTable) {
        noteStore(*objects.takeOutTable, Exit::Packing);
        Note(objects.takeOutTable->packages, Exit::Fault, &bags);
    }
}

void FoodLedger::Note(std::span<const Ref<Item>> stack, Exit exit, Account* maker) {
    for (const Ref<Item>& item : stack) {
        if (!item) continue;
        Entry& entry = _entries[item];
        if (!entry.account) {
            entry = {.account = maker ? maker : &food, .loan = LoanOf(item)};
            ++entry.account->made;
        }
        if (entry.stockedFrame == _frame) Fault(item, entry, "is on two stacks");
        if (entry.loan == 0) Fault(item, entry, "is on a stack and in its pool");
        entry.exit = exit;
        entry.stockedFrame = _frame;
        entry.heldUntil = Time::Now();
    }
}

bool FoodLedger::Settle(const Ref<Item>& item, Entry& entry) {
    entry.position = item->transform->Position();
    if (item->GetComponentInParent<Customer>(true) || item->GetComponentInParent<Table>(true)) {
        ++entry.account->sold;
        return true;
    }
    if (entry.exit == Exit::Packing && item->GetComponentInParent<PackageItem>(true)) {
        ++entry.account->packed;
        return true;
    }
    if (item->GetComponentInParent<Character>(true)) entry.heldUntil = Time::Now();
    if (Time::Now() - entry.heldUntil < LONGEST_UNHELD_SECONDS) return false;
    Fault(item, entry, "was left lying");
    return true;
}

void FoodLedger::Close(const Ref<Item>& item, const Entry& entry) {
    if (entry.exit == Exit::Sale) {
        ++entry.account->sold;
    } else if (entry.exit == Exit::Packing) {
        ++entry.account->packed;
    } else if (entry.stockedFrame != _frame - 1 && IsByATrashBox(entry.position)) {
        ++entry.account->thrownAway;
    } else {
        Fault(item, entry, "vanished");
    }
}

void FoodLedger::Fault(const Ref<Item>& item, const Entry& entry, std::string_view what) {
    faults.push_back(fmt::format("at {:.1f} s, {} {} near ({:.1f}, {:.1f})", Time::Now(), EnumName(item->itemType), what,
                                 entry.position.x, entry.position.z));
}
