// The steps by which items move, one at a time, between the player, the stations and their guests.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/transform.h"

class Item;

// Bottom first.
using ItemList = std::vector<Ref<Item>>;

// The pace and the rising pitch of one transfer by the player.
class TransferPace {
public:
    // The pitch rises by an octave over `count` items, and `pacedCount` of them take half a second at most.
    TransferPace(int count, int pacedCount);
    explicit TransferPace(int count) : TransferPace(count, count) {}

    float Interval() const { return _interval; }
    // The sound and the tap of the next item.
    void Tick();
    // Waits one interval on average: on a slow frame it may not wait at all.
    Routine Step();

private:
    int _count, _moved = 0;
    float _interval, _accumulated = 0;
};

namespace Transfer {

inline constexpr float FLIGHT_SECONDS = 0.2f;
inline constexpr float ARC_HEIGHT = 1.5f;

using Landing = Callback<Ref<Item>>;

inline int Count(const ItemList& items) { return static_cast<int>(items.size()); }
float HeightOf(const ItemList& items);
// Empty when the list holds no item that still exists.
Ref<Item> TakeTop(ItemList& items);
void DropMissing(ItemList& items);

// At rest and at full size under the anchor, or under nothing.
void Hang(Item& item, const Ref<Transform>& anchor);
// Lets go of the item and throws it to a point of the world.
void Throw(Item& item, Vec3 target, Landing landed, float seconds = FLIGHT_SECONDS);
// Where to throw an item for a stack of that height: a little short, so that it slides into place.
Vec3 AimAtStack(const Item& item, const Transform& anchor, float height);
void SlideToMiddle(Item& item);
// Puts a landed item on top of a station's stack.
void LandOnStack(const Ref<Item>& item, const Ref<Transform>& anchor, ItemList& stack);
// A station's stack is drawn no taller than this, about a person's height, so that a full one stays low enough to see
// past: the rest wait, unseen, at the top of the column until those below them are taken.
inline constexpr float SHOWN_STACK_HEIGHT = 1.8f;
// How many items of this kind a station's stack shows.
int ShownInStack(const Item& item);
// Where the item at the index rests, and where one that lands on a stack of that many goes.
float StackHeight(const Item& item, int index);
// Gives the item at the index its height in the stack, and leaves a slide to end. Ignores an index without an item.
void Lay(const ItemList& stack, int index, float yaw = 0);

}  // namespace Transfer
