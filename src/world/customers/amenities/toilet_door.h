#pragma once

#include "world/customers/door.h"

// A door that opens one way, and not at all while someone sits behind it.
class ToiletDoor : public Door {
public:
    bool isLock = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
