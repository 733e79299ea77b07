#pragma once

#include <array>

#include "engine/scene/component.h"

class Animator;
class Item;
class NavMeshAgent;

// A guest's body and hands: one stack of food, or a tray with a stack for each menu.
class FoodCarrier : public Component {
public:
    Ref<Animator> animator;
    Ref<NavMeshAgent> navAgent;
    Ref<Transform> itemParent;
    std::array<Ref<Transform>, 2> menuParentForTwo;
    std::array<Ref<Transform>, 3> menuParentForThree;
    LINKS(animator, navAgent, itemParent, menuParentForTwo, menuParentForThree)
    Ref<GameObject> tray, eatBoostParticle;

    // Units a second along a station's path.
    float speed = 3;
    std::vector<Ref<Item>> getItems;

    void OnEnable() override;
    void OnDisable() override;

    void ItemReposition(int menuKindCount);
};
