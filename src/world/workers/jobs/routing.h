// Where a worker's food and packages are needed.
#pragma once

#include "engine/core/ref.h"
#include "statics/vocabulary/item_type.h"

class DriveCarCounter;
class FoodStore;

namespace Routing {

// A stack that is nearly empty comes first; otherwise counters, packaging tables, the kiosk and the take-out table, in
// this order. Both are empty when every place is full or being filled.
Ref<FoodStore> StoreFor(ItemType food);
Ref<DriveCarCounter> WindowFor(ItemType package);

// How many more of these can be put down anywhere, beyond what workers already carry. Nobody fetches more: a worker
// with full hands neither sells nor cleans, so a whole crew could wait for room that only it can make.
int RoomFor(ItemType item);

}  // namespace Routing
