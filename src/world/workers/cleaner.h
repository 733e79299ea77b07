#pragma once

#include "engine/scene/transform.h"

class NavMeshAgent;

// The robot that clears tables while it has charge.
class Cleaner : public Component {
public:
    Ref<NavMeshAgent> thisAgent;

    // Takes up the current speed and restarts its pad's gauge.
    void Charge();
};
