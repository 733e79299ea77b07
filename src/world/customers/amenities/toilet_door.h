#pragma once

#include "world/customers/door.h"

// A door that opens one way, and not at all while someone sits behind it.
class ToiletDoor : public Door {
public:
    void SetLock(bool locked);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool _isLock = false;
};
