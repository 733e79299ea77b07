#pragma once

#include "engine/engine.h"

class RectTransform;

// These rearrange the player's upgrade panels for the remote switch that takes a slot away.

class PlayerTotalUpgardeUIOffset : public Component {
public:
    std::vector<Ref<RectTransform>> item;
    Ref<RectTransform> slotParent;
    LINKS(item, slotParent)

    void Start() override;
};

class PlayerUpgradeUIOffset : public Component {
public:
    Ref<RectTransform> slotParent;
    std::vector<Ref<RectTransform>> slot;
    LINKS(slotParent, slot)

    void Start() override;
};
