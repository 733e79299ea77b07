#pragma once

#include "ui/hud/world/object_gauge.h"

// The ring of an ad pad: blue with the ad icon, or pink with a jewel while the player could pay that instead.
class ADFloorGauge : public ObjectGauge {
public:
    Ref<GameObject> adIcon, jewelIcon;
    LINKS_WITH(ObjectGauge, adIcon, jewelIcon)

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};
