#pragma once

#include "engine/scene/component.h"

class Animator;

// Swings away from whoever walks through its trigger, and shuts behind the last of them.
class Door : public Component {
public:
    Ref<Animator> doorAnimator;
    LINKS(doorAnimator)

    int triggerEnterCount = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Shut();
};
