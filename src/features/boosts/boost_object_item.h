#pragma once

#include <vector>

#include "engine/scene/transform.h"

// Shows one of several models: a ride, or a heap of money.
class BoostObjectItem : public Component {
public:
    std::vector<Ref<GameObject>> boostObject;
    LINKS(boostObject)

    // An index past the end shows the last.
    void SelectItem(int index);
};
