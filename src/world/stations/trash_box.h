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
    // Whether the ring at the chef's feet touches the mark, as drawn and as far as it is hidden behind him.
    bool IsOnTheMark() const;
    Routine Storage();
    void ThrowTopItem();
};
