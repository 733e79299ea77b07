// Where food and packages are needed, and where they go.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "statics/vocabulary/item_type.h"

class Component;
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

// Of the built stations that take the item, full or not, the one nearest to `from`: a counter, a packaging table, the
// kiosk or the take-out table for a food, a drive-through window for a package. Empty where none does.
Ref<Component> NearestPlaceFor(ItemType item, Vec3 from);

}  // namespace Routing
