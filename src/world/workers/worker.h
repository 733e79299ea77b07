#pragma once

#include "world/player/character.h"
#include "world/stations/item_transfer.h"

class NavMeshAgent;

// A hired worker's body.
class Worker : public Character {
public:
    Ref<NavMeshAgent> thisAgent;
    ItemList getItems;

    void ChangeSkin(int, bool) override {}
    void ChangeSkin(int) override {}

    // Drops what it carries and its job, and is hidden.
    void Clear();
    void ItemReposition(float /*rotationY*/ = 0) { NotBuiltYet("Worker::ItemReposition"); }
};
