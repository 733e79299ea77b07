// The rubbish that workers and cleaning robots take away, as empty cups.
#pragma once

#include "engine/scene/transform.h"

class Item;
class Table;

namespace Cups {

// Sends a cup on its way. `left` is how many are still to come.
using Taker = std::function<void(const Ref<Item>& cup, int left)>;

// One by one, within half a second.
Routine Take(Ref<Transform> from, int count, Taker take);
// Takes all of a table's, and clears it as the last one leaves.
Routine ClearTable(Ref<Table> table, Taker take);
// Throws an item to where it vanishes.
void Discard(const Ref<Item>& item, Vec3 target);

// Built, with garbage on it and nobody asleep at it.
bool IsDirty(const Table& table);

}  // namespace Cups
