#pragma once

#include "world/player/character.h"

class NavMeshAgent;

// A hired worker's body.
class Worker : public Character {
public:
    Ref<NavMeshAgent> thisAgent;

    void ChangeSkin(int, bool) override {}
    void ChangeSkin(int) override {}

    // Drops what it carries and its job, and is hidden.
    void Clear();
};
