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
    // Takes the chef's trash, if trash is all that he carries.
    void TakeTrash();
    // Whether it is taking what the chef carries, item by item, as it comes into his hands, or takes it in the next
    // frame from a chef who has come onto its mark with trash.
    bool IsEmptyingTheHands() const;

private:
    Routine TakeWhenMeant();
    // Whether the ring at the chef's feet touches the mark, as drawn and as far as it is hidden behind him.
    bool IsOnTheMark() const;
    Routine Storage();
    void ThrowTopItem();
};

// Round the bin: a chef who comes up against it with nothing but trash in hand throws it in from whichever side he
// stands, as into any bin. On Foggy Corner a chef who came from the tables behind the bin stood against it, and it took
// nothing until he walked round to its mark. Food goes only at the mark.
class TrashBoxRim : public Component {
public:
    Ref<TrashBox> box;
    LINKS(box)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
