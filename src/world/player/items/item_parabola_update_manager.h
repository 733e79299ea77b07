#pragma once

#include <vector>

#include "engine/scene/transform.h"

class Item;

// Advances every flying item in one walk a frame, and sleeps while none flies.
class ItemParabolaUpdateManager : public Component {
public:
    static void Register(Item& item);
    static void Unregister(Item& item);

    void Update() override;
    void OnDestroy() override;

private:
    static ItemParabolaUpdateManager& GetOrCreateInstance();
    void RemoveAt(int index);

    // Each item knows its index here.
    std::vector<Ref<Item>> _activeItems;
};
