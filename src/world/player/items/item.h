#pragma once

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/item_type.h"

// Whether the kind is a box or bag of food.
bool IsPackage(ItemType type);

// Anything that is made, carried, stacked, sold or thrown away. It flies from holder to holder on an arc.
class Item : public Component {
public:
    using Arrival = Callback<Ref<Item>>;

    ItemType itemType = ItemType::Money;
    // The footprint, and how far above it the next item of a stack sits.
    float itemSizeX = 0.4f, itemSizeY = 0.45f, itemSizeZ = 0.4f;
    float happyMealItemSizeY = 0.8f;

    virtual float ItemSizeY() const { return itemSizeY; }
    virtual void PlayOpenAnimation() {}
    virtual void PlayCloseAnimation() {}

    // Ends a flight without calling back. An override calls it.
    void OnDisable() override { CancelParabola(); }

    // The arc is `height` times as high as the flight is long. A flying item ignores a second flight.
    void Parabola(Vec3 targetPos, float timer, float height, Arrival callback = {});
    // In its parent's space, for a holder that moves.
    void ParabolaLocal(Vec3 targetPos, float timer, float height, Arrival callback = {});
    void CancelParabola();
    bool HasActiveParabola() const { return _parabolaUpdateIndex != NOT_FLYING; }

private:
    friend class ItemParabolaUpdateManager;

    static constexpr int NOT_FLYING = -1;

    struct Flight {
        Vec3 start{0}, target{0};
        float arcHeight = 0, speed = 0, progress = 0;
        bool isLocal = false;
        Arrival callback{};
    };

    void Launch(bool isLocal, Vec3 target, float timer, float height, Arrival callback);
    void TickParabola(float deltaTime);

    Flight _flight;
    int _parabolaUpdateIndex = NOT_FLYING;
};
