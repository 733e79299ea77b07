#pragma once

#include <functional>

#include "world/stations/item_transfer.h"

// Moves a station's stack into the player's hands, top first, until the stack is empty or the hands are full.
class PlayerPickup {
public:
    // Sends an item on its way to land that high over his hands, on the top of what is drawn of his stack, with what to
    // call when it lands.
    using Flight = std::function<void(Item& item, float carriedHeight, Transfer::Landing take)>;

    static constexpr float POLL_SECONDS = 0.1f;

    // The player does not hold an item until it lands, so a run must not begin before.
    bool IsItemInTheAir() const;
    Routine Run(ItemList* stack, Flight fly);
    // After the last run, with the items in the air.
    bool IsPlayerFull() const { return _isPlayerFull; }

private:
    Ref<Item> _lastItem;
    bool _isPlayerFull = false;
};
