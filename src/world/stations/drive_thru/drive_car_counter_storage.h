#pragma once

#include "engine/scene/transform.h"

class DriveCarCounter;

// A second trigger in which the player stores packages at a drive-through, away from its till.
class DriveCarCounterStorage : public Component {
public:
    Ref<DriveCarCounter> driveCarCounter;
    LINKS(driveCarCounter)

    bool isPlayerEnter = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
