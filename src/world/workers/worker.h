#pragma once

#include "world/player/character.h"

class NavMeshAgent;

// A hired worker.
class Worker : public Character {
public:
    Ref<NavMeshAgent> thisAgent;
};
