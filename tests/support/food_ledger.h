#pragma once

#include <map>

#include "engine/engine.h"

class Item;

// Follows every food and package from the station that makes it to its end. Call Observe after every frame.
class FoodLedger {
public:
    struct Account {
        // What was in stock at the first look counts as made.
        int made = 0, sold = 0, packed = 0, thrownAway = 0;
        // In stock, carried or in the air.
        int held = 0;
    };

    Account food, packages, bags;
    // A line for each item that vanished, was left lying about or was in two places.
    std::vector<std::string> faults;

    void Observe();

private:
    struct Entry {
        Account* account = nullptr;
        uint64_t loan = 0;
        // Where it was last seen, and when last on a stack or in somebody's hands.
        Vec3 position{0};
        double heldUntil = 0;
        int64_t stackedFrame = -1;
        // It lay last on the packaging tray, or among the take-out table's ingredients.
        bool isForPacking = false;
        // It is accounted for, though it may still be seen.
        bool hasEnded = false;
    };

    void Open(const Ref<Item>& item);
    void NoteStacks();
    void Note(std::span<const Ref<Item>> stack, bool isForPacking = false);
    // For an item that lies on no stack.
    void Follow(const Ref<Item>& item, Entry& entry);
    // For an item that is back in its pool.
    void Close(const Ref<Item>& item, const Entry& entry);
    void Fault(const Ref<Item>& item, const Entry& entry, std::string_view what);

    std::map<Ref<Item>, Entry> _entries;
    int64_t _frame = 0;
    double _searchedAt = 0;
};
