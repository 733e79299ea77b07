#pragma once

#include "world/player/items/item.h"

class StackMeshVisual;

// A piece of money, which can also stand for a whole layer of a pile.
class CurrencyItem : public Item {
public:
    Ref<StackMeshVisual> stackMeshVisual;
    LINKS(stackMeshVisual)

    void SetLayer(bool isLayer);
};
