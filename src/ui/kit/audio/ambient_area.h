#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/zone.h"

// On a trigger: the murmur of diners is heard while the player is inside, once the zone has a table.
class AmbientArea : public Component {
public:
    Zone zone = Zone::Zone_1;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
