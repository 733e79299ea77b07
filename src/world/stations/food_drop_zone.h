#pragma once

#include "engine/scene/transform.h"

class FoodStore;

// The trigger in which the player's food goes onto a station's stacks.
class FoodDropZone : public Component {
public:
    Ref<FoodStore> store;
    LINKS(store)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

using CounterStorage = FoodDropZone;
using PackageTableStorage = FoodDropZone;
