#pragma once

#include "engine/scene/transform.h"

// Takes everything that the player carries, and keeps nothing.
class TrashBox : public Component {
public:
    // Where thrown items fly.
    Ref<Transform> itemParent;
    LINKS(itemParent)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine TakeWhenMeant();
    Routine Storage();
    void ThrowTopItem();
};
