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
    // What it means when an item leaves a stack and goes back to its pool.
    enum class Exit { Fault, Sale, Packing };

    struct Entry {
        Account* account = nullptr;
        uint64_t loan = 0;
        Exit exit = Exit::Fault;
        Vec3 position{0};
        int64_t stockedFrame = -1;
        double heldUntil = 0;
    };

    void NoteStock();
    void Note(std::span<const Ref<Item>> stack, Exit exit, Account* maker = nullptr);
    // For an item that lies on no stack. True when it has come to its end.
    bool Settle(const Ref<Item>& item, Entry& entry);
    void Close(const Ref<Item>& item, const Entry& entry);
    void Fault(const Ref<Item>& item, const Entry& entry, std::string_view what);

    std::map<Ref<Item>, Entry> _entries;
    int64_t _frame = 0;
};
