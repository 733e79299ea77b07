#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/zone.h"

// On a trigger that covers a zone: makes it the player's zone, with its music, once they have left the other one.
class BGMArea : public Component {
public:
    Zone zone = Zone::Zone_1;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine ZoneChange();
};
