#pragma once

#include "engine/scene/transform.h"

class FoodStore;
class SalesCounter;

// The trigger in which the player's food goes onto a station's stacks. Where it takes nothing of what he carries, the
// guide's hint says why, unless he stands at the station's till, where he sells.
class FoodDropZone : public Component {
public:
    Ref<FoodStore> store;
    // Absent where the station sells at no till of its own.
    Ref<SalesCounter> till;
    LINKS(store)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Store();
};

using CounterStorage = FoodDropZone;
using PackageTableStorage = FoodDropZone;
